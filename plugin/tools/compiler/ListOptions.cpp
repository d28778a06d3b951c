/*
 * Declares the list page's six check boxes as namespace-scope globals. Each file box gets a
 * behaviour built from the list directory option and the addresses of its two detail boxes. Each
 * detail box gets a util::ifChecked behaviour that points back at its file box. No box here names
 * a switch of its own, so what they pass on is left to those behaviours.
 */
#include "behaviours/util/IfChecked.h"
#include "resources/controls/CcListControls.h"
#include "tools/compiler/CompilerBehaviors.h"
#include "tools/compiler/CompilerOptions.h"
#include "tools/general/DirectoryOptions.h"

// "CC-LIST": the list file and the assembler file, each with the details
// that choose its letter; both go to the list directory.
namespace compiler {

using namespace COHConf;
using namespace controls;

// The detail boxes are defined below; only their addresses are taken here, and namespace-scope
// objects allow that before their definitions.
Check CCListCFile{kVersion,
                  {.name = "CCListCFile",
                   .controls = {cclist::kCCListCFile},
                   .behaviour = new OCCCList::behavior(&general::ListPath, &CCListCMnemonics, &CCListCMessages)}};
Check CCListCMnemonics{kVersion,
                       {.name = "CCListCMnemonics",
                        .controls = {cclist::kCCListCMnemonics},
                        .behaviour = new util::ifChecked<Check>(&CCListCFile)}};
Check CCListCMessages{kVersion,
                      {.name = "CCListCMessages",
                       .controls = {cclist::kCCListCMessages},
                       .behaviour = new util::ifChecked<Check>(&CCListCFile)}};
Check CCListAssFile{
    kVersion,
    {.name = "CCListAssFile",
     .controls = {cclist::kCCListAssFile},
     .behaviour = new OCCAssList::behavior(&general::ListPath, &CCListAssSource, &CCCompilerRuntimeInfo)}};
Check CCListAssSource{kVersion,
                      {.name = "CCListAssSource",
                       .controls = {cclist::kCCListAssSource},
                       .behaviour = new util::ifChecked<Check>(&CCListAssFile)}};
// The only box here with a release default: it starts checked in release configurations.
Check CCCompilerRuntimeInfo{kVersion,
                            {.name = "CCCompilerRuntimeInfo",
                             .controls = {cclist::kCCCompilerRuntimeInfo},
                             .release = 1,
                             .behaviour = new util::ifChecked<Check>(&CCListAssFile)}};

}  // namespace compiler
