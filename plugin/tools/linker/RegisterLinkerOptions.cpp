#include "sdk/OptionRegistry.h"
#include "tools/Registration.h"
#include "tools/ToolNames.h"

void RegisterLinkerOptions(OptionRegistry& registry) {
    OptionCategory& category = *registry.LinkerCategory(toolnames::kLinker, 0);
    (void)category;
}
