#pragma once

#include "sdk/ArgumentList.h"
#include "sdk/OptionContext.h"

// While the system is configured through the option pages, the part's
// template command file learns the heap, the stacks, the interrupt vectors
// and the external memory regions from "-D" symbols on the linker's command
// line ("-D_..X_HEAP_SIZE=10"), all written in upper-case hexadecimal.
namespace linkconfig {

// The prefix of every memory symbol's name.
inline constexpr const char* kSymbolPrefix = "_..X_";

// Appends the symbol list, with the formatter redirections and the core
// variant's template command file among them; nothing unless the dialog
// configuration is active. commandFileOverridden: the user names the linker
// command file, so no template file is added.
void AppendMemorySymbols(OptionContext& context, bool commandFileOverridden, ArgumentList& arguments);

}  // namespace linkconfig
