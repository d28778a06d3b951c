/*
 * Declares the output page: three boxes with fixed switches, and a module name edit. The edit's
 * text goes with "--module_name=" under util::ifChecked on a box that has no switch of its own.
 */
#include "behaviours/util/IfChecked.h"
#include "resources/controls/CcOutputControls.h"
#include "tools/compiler/CompilerOptions.h"

// "CC-OUTPUT": the kind of object module and what it carries.
namespace compiler {

using namespace COHConf;
using namespace controls;

Check CCMakeLibraryModule{
    kVersion,
    {.name = "CCMakeLibraryModule", .controls = {ccoutput::kCCMakeLibraryModule}, .checked = "--library_module"}};
// No template: it only gates CCObjModuleName.
Check CCObjUseModuleName{kVersion, {.name = "CCObjUseModuleName", .controls = {ccoutput::kCCObjUseModuleName}}};
Edit CCObjModuleName{kVersion,
                     {.name = "CCObjModuleName",
                      .controls = {ccoutput::kCCObjModuleName},
                      .args = "--module_name=",
                      .behaviour = new util::ifChecked<Edit>(&CCObjUseModuleName)}};
// Checked by default only in debug configurations.
Check CCDebugInfo{
    kVersion,
    {.name = "CCDebugInfo", .controls = {ccoutput::kCCDebugInfo}, .checked = "--debug", .release = 0, .debug = 1}};
Check CCNoErrorMsg{kVersion,
                   {.name = "CCNoErrorMsg", .controls = {ccoutput::kCCNoErrorMsg}, .checked = "--no_voltra_messages"}};

}  // namespace compiler
