/*
 * Declares the output kind radio and the three output directory edits; none has a behaviour or an
 * argument.
 */
#include "tools/general/DirectoryOptions.h"

#include "resources/controls/DirectoryOptionsControls.h"
#include "target/TargetOptions.h"

namespace general {

using namespace COHConf;
using namespace controls::directoryoptions;

// Two buttons, then two group boxes; starts on the executable.
Radio GOutputBinary{
    kVersion,
    {.name = "GOutputBinary",
     .choices = 2,
     .controls = {kGOutputBinaryExecutable, kGOutputBinaryLibrary, kOutputFileGroup, kOutputDirectoriesGroup},
     .release = kExecutableOutput}};
// The three defaults are "Exe", "Obj" and "List".
Edit ExePath{kVersion, {.name = "ExePath", .controls = {kExePath, kExePathLabel}, .release = "Exe"}};
Edit ObjPath{kVersion, {.name = "ObjPath", .controls = {kObjPath, kObjPathLabel}, .release = "Obj"}};
Edit ListPath{kVersion, {.name = "ListPath", .controls = {kListPath, kListPathLabel}, .release = "List"}};

}  // namespace general
