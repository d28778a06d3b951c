#include "sdk/OptionRegistry.h"
#include "tools/Registration.h"
#include "tools/ToolNames.h"
#include "tools/assembler/AssemblerOptions.h"

// The order below is the order of the assembler's arguments. Options of a
// later revision come after a group boundary, whatever page shows them.
void RegisterAssemblerOptions(OptionRegistry& registry) {
    using namespace assembler;
    using namespace registration;
    static const Step kSteps[] = {
        Options(IProcessor, AObjPrefix),
        Page("ASM-CODE"),
        Options(ACaseSensitivity, AWarnEnable, AWarnWhat, AWarnOne, AWarnRange1, AWarnRange2),
        Page("ASM-OUTPUT"),
        Options(MakeLibrary, CDebug, DebugInfo),
        Page("ASM-PREPROC"),
        Options(AIncludes, ADefines, MacroChars, UndefAsm, UndefFile, UndefLine, UndefTime, UndefDate, UndefTid),
        Page("ASM-LIST"),
        Options(AList, AListHeader, AListing, Includes, MacDefs, MacExps, MacExec, OnlyAssed, MultiLine,
                PageLengthCheck, PageLength, TabSpacing, AXRef, AXRefDefines, AXRefInternal, AXRefDual),
        Boundary(),
        Page("COMMON-EXTRAOPTIONS"),
        Options(AExtraOptions, OAEnhancedCore),
        Boundary(),
        Options(AExtraOptionsCheck, AMaxErrOn, AMaxErrNum, ANoIfdefMatching, OnlyActive),
    };
    RegisterSteps(*registry.ToolCategory(toolnames::kAssembler, 0), kSteps);
}
