#pragma once

#include "behaviours/Declarations.h"

// "DIRECTORYOPTIONS": the output kind and the output directories. The host
// decides what to do with them; tools read the directories.
namespace general {
extern COHConf::Radio GOutputBinary;
// GOutputBinary's choices.
enum OutputKind : unsigned { kExecutableOutput = 0, kLibraryOutput = 1 };
extern COHConf::Edit ExePath;
extern COHConf::Edit ObjPath;
extern COHConf::Edit ListPath;
}  // namespace general
