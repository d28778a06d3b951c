#include "sdk/OptionRegistry.h"
#include "tools/Registration.h"
#include "tools/ToolNames.h"

void RegisterCompilerOptions(OptionRegistry& registry) {
    OptionCategory& category = *registry.ToolCategory(toolnames::kCompiler, 0);
    (void)category;
}
