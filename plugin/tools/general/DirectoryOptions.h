#pragma once

#include "behaviours/Declarations.h"

// "DIRECTORYOPTIONS": the output kind and the output directories. The host
// decides what to do with them; tools read the directories.
namespace general {
extern COHConf::Radio GOutputBinary;
extern COHConf::Edit ExePath;
extern COHConf::Edit ObjPath;
extern COHConf::Edit ListPath;
}  // namespace general
