#include "sdk/OptionRegistry.h"
#include "tools/Registration.h"
#include "tools/ToolNames.h"

void RegisterGeneralOptions(OptionRegistry& registry) {
    OptionCategory& category = *registry.GeneralCategory(0);
    (void)category;
}
