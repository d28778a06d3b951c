#pragma once

#include "platform/CString.h"
#include "sdk/OptionContext.h"

// The linker command file the linker uses unless the user names one: a
// ready-made file per part and memory model, or, while the system is
// configured through the option pages, the part's template file, which the
// memory symbols then fill in.
namespace linkconfig {

// Where the tool chain keeps its command files; the variable stays for the
// host to expand.
inline constexpr const char* kConfigDirectory = "$TOOLKIT_DIR$\\config\\";
inline constexpr const char* kTemplateDirectory = "$TOOLKIT_DIR$\\src\\template\\";

// The memory model as command file names spell it: 't', 's' or 'l'. The
// Generic model has no files of its own and takes the model its core variant
// implies (1, 3, 5 small; 4, 6 large; tiny otherwise).
char CommandFileModelLetter(OptionContext& context);

// For example "$TOOLKIT_DIR$\config\lnkm128s.kcl", or with dialogs on
// "$TOOLKIT_DIR$\src\template\cfgm128.kcl".
CString DefaultCommandFile(OptionContext& context);

}  // namespace linkconfig
