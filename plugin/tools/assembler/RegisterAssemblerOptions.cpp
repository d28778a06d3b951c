#include "sdk/OptionRegistry.h"
#include "tools/Registration.h"
#include "tools/ToolNames.h"
#include "tools/assembler/AssemblerOptions.h"

using namespace assembler;

// The order below is the order of the assembler's arguments. Options of a
// later revision come after a group boundary, whatever page shows them.
void RegisterAssemblerOptions(OptionRegistry& registry) {
    OptionCategory& category = *registry.ToolCategory(toolnames::kAssembler, 0);

    AddOptions(category, IProcessor, AObjPrefix);
    category.AddPage("ASM-CODE");
    AddOptions(category, ACaseSensitivity, AWarnEnable, AWarnWhat, AWarnOne, AWarnRange1, AWarnRange2);
    category.AddPage("ASM-OUTPUT");
    AddOptions(category, MakeLibrary, CDebug, DebugInfo);
    category.AddPage("ASM-PREPROC");
    AddOptions(category, AIncludes, ADefines, MacroChars, UndefAsm, UndefFile, UndefLine, UndefTime, UndefDate,
               UndefTid);
    category.AddPage("ASM-LIST");
    AddOptions(category, AList, AListHeader, AListing, Includes, MacDefs, MacExps, MacExec, OnlyAssed, MultiLine,
               PageLengthCheck, PageLength, TabSpacing, AXRef, AXRefDefines, AXRefInternal, AXRefDual);
    category.MarkGroupBoundary();
    category.AddPage("COMMON-EXTRAOPTIONS");
    AddOptions(category, AExtraOptions, OAEnhancedCore);
    category.MarkGroupBoundary();
    AddOptions(category, AExtraOptionsCheck, AMaxErrOn, AMaxErrNum, ANoIfdefMatching, OnlyActive);
}
