#include "tools/general/DirectoryOptions.h"

namespace general {
using namespace COHConf;

Radio GOutputBinary("GOutputBinary", 0, 2, {1239, 1240, 1238, 1241}, {}, 0, 0, nullptr);
Edit ExePath("ExePath", 0, 1038, 1011, ArgSpec(), "Exe", "Exe", nullptr);
Edit ObjPath("ObjPath", 0, 1039, 1013, ArgSpec(), "Obj", "Obj", nullptr);
Edit ListPath("ListPath", 0, 1040, 1015, ArgSpec(), "List", "List", nullptr);
}  // namespace general
