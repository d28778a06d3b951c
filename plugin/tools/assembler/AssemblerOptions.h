#pragma once

#include "behaviours/Declarations.h"

// The assembler's option declarations, page by page. Registration order,
// which is also argument order, is in RegisterAssemblerOptions.cpp.
namespace assembler {

// Hidden: what the general options contribute to the assembler.
extern COHConf::Check IProcessor;
extern COHConf::Check AObjPrefix;
extern COHConf::Check OAEnhancedCore;

// "ASM-CODE"
extern COHConf::Check ACaseSensitivity;
extern COHConf::Check ANoIfdefMatching;
extern COHConf::Check MakeLibrary;
extern COHConf::Check AMaxErrOn;
extern COHConf::Edit AMaxErrNum;
extern COHConf::List MacroChars;
extern COHConf::Radio AWarnEnable;
extern COHConf::Radio AWarnWhat;
// AWarnWhat's choices: which warnings "-w+" / "-w-" applies to.
enum WarnWhat : unsigned { kWarnAll = 0, kWarnOne = 1, kWarnRange = 2 };
extern COHConf::Edit AWarnOne;
extern COHConf::Edit AWarnRange1;
extern COHConf::Edit AWarnRange2;

// "ASM-OUTPUT"
extern COHConf::Check CDebug;
extern COHConf::Radio DebugInfo;

// "ASM-PREPROC"
extern COHConf::Edit AIncludes;
extern COHConf::Edit ADefines;
extern COHConf::Check UndefAsm;
extern COHConf::Check UndefFile;
extern COHConf::Check UndefLine;
extern COHConf::Check UndefTime;
extern COHConf::Check UndefDate;
extern COHConf::Check UndefTid;

// "ASM-LIST"
extern COHConf::Check AList;
extern COHConf::Check AListHeader;
extern COHConf::Check AListing;
extern COHConf::Check Includes;
extern COHConf::Check MacDefs;
extern COHConf::Check MacExps;
extern COHConf::Check MacExec;
extern COHConf::Check OnlyAssed;
extern COHConf::Check MultiLine;
extern COHConf::Check OnlyActive;
extern COHConf::Check AXRef;
extern COHConf::Check AXRefDefines;
extern COHConf::Check AXRefInternal;
extern COHConf::Check AXRefDual;
extern COHConf::Check PageLengthCheck;
extern COHConf::Edit PageLength;
extern COHConf::Edit TabSpacing;

// "COMMON-EXTRAOPTIONS"
extern COHConf::Check AExtraOptionsCheck;
extern COHConf::Edit AExtraOptions;

}  // namespace assembler
