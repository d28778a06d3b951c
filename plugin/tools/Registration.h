#pragma once

class OptionRegistry;

// One registration routine per option category. Each fetches its category
// and registers pages and options in the order that is also the argument
// order of the tool.
void RegisterGeneralOptions(OptionRegistry& registry);
void RegisterLinkerOptions(OptionRegistry& registry);
void RegisterCompilerOptions(OptionRegistry& registry);
void RegisterAssemblerOptions(OptionRegistry& registry);
void RegisterDebuggerOptions(OptionRegistry& registry);

#include "sdk/OptionRegistry.h"

// Adds the declarations' descriptors in the order given.
template <class... Declarations>
void AddOptions(OptionCategory& category, const Declarations&... declarations) {
    (category.AddOption(declarations.descriptor()), ...);
}
