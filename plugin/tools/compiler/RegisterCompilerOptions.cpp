#include "sdk/OptionRegistry.h"
#include "tools/Registration.h"
#include "tools/ToolNames.h"
#include "tools/compiler/CompilerOptions.h"

// The order below is the order of the compiler's arguments. All pages come
// first; options of a later revision come after a group boundary, whatever
// page shows them. A retired option stays where its revision put it and is
// marked retired where the revision that replaced it begins.
void RegisterCompilerOptions(OptionRegistry& registry) {
    using namespace compiler;
    using namespace registration;
    static const Step kSteps[] = {
        Options(CCVariantProcessor, CCEnhancedCore, CCVariantMemory, CCObjPrefix),
        Page("CC-LANGUAGE"),
        Page("CC-CODE"),
        Page("CC-OPT"),
        Page("CC-OUTPUT"),
        Page("CC-LIST"),
        Page("CC-PREPROCESSOR"),
        Page("CC-DIAGNOSTICS"),
        Options(CCIncludePaths, CCDefines, CCPreprocFile, CCPreprocComments, CCPreprocLine, CCOtherOptions, CCListCFile,
                CCListCMnemonics, CCListCMessages, CCListAssFile, CCListAssSource, CCEnableRemarks, CCDiagSuppress,
                CCDiagRemark, CCDiagWarning, CCDiagError, CCWarnAsError, CCWarnToExitCode, CCDisableECPPSyntax,
                CCDisableExtensions, CCStrictIsoAnsi, CCSignedChar, CCConstInRAM, CCInitInFlash, CCEepromUtil,
                CCEepromUtilSize, CCForceVariables, CCOldCallConv, CCLockRegs, CCOptSizeSpeed, CCOptimization,
                CCAllowList, CCCrossCallPassesList, CCMakeLibraryModule, CCObjUseModuleName, CCObjModuleName,
                CCDebugInfo, CCNoErrorMsg),
        Boundary(),
        Options(CC64BitDoubles, CC64KFlash, CCEnableExtBus, CCEnableBitDefs),
        Boundary(),
        Options(CCOptForceCrossCall),
        Boundary(),
        Boundary(),
        Retire(CCSignedChar),
        Options(CCCharIs),
        Retire(CCDisableExtensions),
        Retire(CCStrictIsoAnsi),
        Options(CCExt),
        Retire(CCOtherOptions),
        Page("COMMON-EXTRAOPTIONS"),
        Options(IExtraOptions, IExtraOptionsCheck, CCMultibyteSupport, CCRequirePrototypes),
        Retire(CCDisableECPPSyntax),
        Options(CCEnableECPPSyntax, CCCompilerRuntimeInfo),
    };
    RegisterSteps(*registry.ToolCategory(toolnames::kCompiler, 0), kSteps);
}
