#pragma once

#include "platform/Resources.h"

// Option pages the IDE holds itself rather than a plug-in: the linker's
// runtime library page. Its controls are the IDE's contract with the
// plug-ins: 1 override box, 2 its group box, 3 the library file with the
// browse button 4, 5 "ignore". The host joins the module to the resource
// chain behind the plug-in's.
const ResourceModule& IdePageModule();

// The template name of the linker's runtime library page.
inline constexpr const char* kIdeLibraryPage = "LIBRARY";
