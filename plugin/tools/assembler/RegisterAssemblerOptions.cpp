#include "sdk/OptionRegistry.h"
#include "tools/Registration.h"
#include "tools/ToolNames.h"

void RegisterAssemblerOptions(OptionRegistry& registry) {
    OptionCategory& category = *registry.ToolCategory(toolnames::kAssembler, 0);
    (void)category;
}
