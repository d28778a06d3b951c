#pragma once

#include <vector>

#include "platform/CString.h"
#include "sdk/OptionContext.h"

// The prebuilt runtime library the linker links the application with, and
// the formatter substitutions that make printf and scanf as small as the
// user asked on the library page.
namespace linkconfig {

// "$TOOLKIT_DIR$\lib\" and the library named after the family ("cl" VIre,
// "dl" C/EC++), the core variant, the memory model ('g' for Generic) and the
// code-generation suffixes "-ec" (enhanced core), "-sf" (small flash) and
// "-64" (64-bit doubles), for example "$TOOLKIT_DIR$\lib\cl3s-ec.r90".
CString DefaultRuntimeLibrary(OptionContext& context);

// The "-e" redirections for printf, then for scanf; none for a full-size
// formatter.
std::vector<CString> FormatterRedirections(OptionContext& context);

}  // namespace linkconfig
