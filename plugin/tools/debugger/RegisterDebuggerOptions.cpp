#include "sdk/OptionRegistry.h"
#include "tools/Registration.h"
#include "tools/ToolNames.h"

void RegisterDebuggerOptions(OptionRegistry& registry) {
    OptionCategory& category = *registry.DebuggerCategory(toolnames::kDebugger, 0);
    (void)category;
}
