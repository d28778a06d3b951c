#pragma once

#include <cstddef>

#include "behaviours/Declarations.h"

// The compiler's option declarations, page by page (one source file per
// page). Registration order, which is also argument order, is in
// RegisterCompilerOptions.cpp.
namespace compiler {

// Every compiler declaration is version 1 unless its row says otherwise.
inline constexpr COHConf::ToolVersion kVersion{1};

// Hidden: what the general options contribute to the compiler.
extern COHConf::Check CCVariantProcessor;
extern COHConf::Check CCEnhancedCore;
extern COHConf::Check CCVariantMemory;
extern COHConf::Check CCObjPrefix;
extern COHConf::Check CC64BitDoubles;
extern COHConf::Check CC64KFlash;
extern COHConf::Check CCEnableExtBus;
extern COHConf::Check CCEnableBitDefs;

// "CC-LANGUAGE"
extern COHConf::Check CCEnableECPPSyntax;
extern COHConf::Check CCRequirePrototypes;
extern COHConf::Check CCMultibyteSupport;
extern COHConf::Radio CCExt;
// CCExt's choices: how closely the source must follow the standard.
enum LanguageConformance : unsigned { kAllowExtensions = 0, kRelaxedIsoAnsi = 1, kStrictIsoAnsi = 2 };
extern COHConf::Radio CCCharIs;
// CCCharIs's choices.
enum PlainChar : unsigned { kPlainCharSigned = 0, kPlainCharUnsigned = 1 };
// Retired; only read from older projects.
extern COHConf::Check CCDisableECPPSyntax;
extern COHConf::Check CCDisableExtensions;
extern COHConf::Check CCStrictIsoAnsi;
extern COHConf::Check CCSignedChar;

// "CC-CODE"
extern COHConf::Check CCConstInRAM;
extern COHConf::Check CCInitInFlash;
extern COHConf::Check CCEepromUtil;
extern COHConf::Edit CCEepromUtilSize;
extern COHConf::Check CCForceVariables;
extern COHConf::List CCLockRegs;
extern COHConf::Check CCOldCallConv;

// "CC-OPT"
extern COHConf::Radio CCOptSizeSpeed;
// CCOptSizeSpeed's choices: what the optimisations aim at.
enum OptimizationGoal : unsigned { kOptimizeSize = 0, kOptimizeSpeed = 1 };
extern COHConf::List CCOptimization;
// CCOptimization's item ids. "None (Best debug support)" came last, with
// option version 1, so it has the highest id though it is shown second.
enum OptimizationLevel : int { kLevelNone = 0, kLevelLow = 1, kLevelMedium = 2, kLevelHigh = 3, kLevelNoneDebug = 4 };
extern COHConf::CheckList CCAllowList;
// The position of "Cross Call" in CCAllowList.
inline constexpr size_t kCrossCallItem = 3;
extern COHConf::List CCCrossCallPassesList;
extern COHConf::Check CCOptForceCrossCall;

// "CC-OUTPUT"
extern COHConf::Check CCMakeLibraryModule;
extern COHConf::Check CCObjUseModuleName;
extern COHConf::Edit CCObjModuleName;
extern COHConf::Check CCDebugInfo;
extern COHConf::Check CCNoErrorMsg;

// "CC-LIST"
extern COHConf::Check CCListCFile;
extern COHConf::Check CCListCMnemonics;
extern COHConf::Check CCListCMessages;
extern COHConf::Check CCListAssFile;
extern COHConf::Check CCListAssSource;
extern COHConf::Check CCCompilerRuntimeInfo;

// "CC-PREPROCESSOR"
extern COHConf::Edit CCIncludePaths;
extern COHConf::Edit CCDefines;
extern COHConf::Check CCPreprocFile;
extern COHConf::Check CCPreprocComments;
extern COHConf::Check CCPreprocLine;

// "CC-DIAGNOSTICS"
extern COHConf::Check CCEnableRemarks;
extern COHConf::Edit CCDiagSuppress;
extern COHConf::Edit CCDiagRemark;
extern COHConf::Edit CCDiagWarning;
extern COHConf::Edit CCDiagError;
extern COHConf::Check CCWarnAsError;
extern COHConf::Check CCWarnToExitCode;

// "COMMON-EXTRAOPTIONS"
extern COHConf::Check IExtraOptionsCheck;
extern COHConf::Edit IExtraOptions;
// Retired: the former holder of such lines; only read from older projects.
extern COHConf::Edit CCOtherOptions;

}  // namespace compiler
