#pragma once

#include "behaviours/Declarations.h"

// The linker's option declarations, page by page. Registration order, which
// is also argument order, is in RegisterLinkerOptions.cpp.
namespace linker {

// Every linker declaration is version 0 unless its row says otherwise.
inline constexpr COHConf::ToolVersion kVersion{0};

// The page layout of the configuration page: the older "KLUNE-INCLUDE" for
// this target. A few enabling rules depend on it too.
inline constexpr bool kNewLayout = false;

// The runtime library (registered first, retired later; the IDE's own
// library page shows them).
extern COHConf::Check LibOverride;
extern COHConf::Check LibIgnore;
extern COHConf::EditB LibFile;
extern COHConf::EditB LibFileSlave;  // hidden: the library path argument

// "KLUNE-OUTPUT"
extern COHConf::Check XOutOverride;
extern COHConf::Edit OutputFile;
extern COHConf::Edit SecondaryOutputFile;
extern COHConf::Radio DebugInformation;
// DebugInformation's choices.
enum DebugInformationChoice : unsigned { kDebugForKorvid = 0, kOtherFormat = 1 };
extern COHConf::Check RuntimeControl;
extern COHConf::Check IoEmulation;
extern COHConf::Check BufferedTermOutput;
extern COHConf::Check AllowExtraOutput;
extern COHConf::List OutputFormat;
extern COHConf::List FormatVariant;
extern COHConf::List ModuleLocalSym;
// Hidden
extern COHConf::Radio DebugInfo;  // retired: "-r", "-rt" or nothing
extern COHConf::Radio ModuleStatus;

// "KLUNE-EXTRA-OUTPUT"
extern COHConf::Check GenerateExtraOutput;
extern COHConf::Check XExtraOutOverride;
extern COHConf::Edit ExtraOutputFile;
extern COHConf::List ExtraOutputFormat;
extern COHConf::List ExtraFormatVariant;

// "KLUNE-DEFINE"
extern COHConf::Edit XDefines;

// "KLUNE-ERROR"
extern COHConf::Check AlwaysOutput;
extern COHConf::Check OverlapWarnings;
extern COHConf::Check NoGlobalCheck;
extern COHConf::Radio RangeCheckAlternatives;
// RangeCheckAlternatives' choices.
enum RangeCheckChoice : unsigned { kRangeErrors = 0, kRangeWarnings = 1, kRangeDisabled = 2 };
extern COHConf::Check SuppressAllWarn;
extern COHConf::Edit SuppressDiags;
extern COHConf::Edit TreatAsWarn;
extern COHConf::Edit TreatAsErr;

// "KLUNE-LIST"
extern COHConf::Check XList;
extern COHConf::Check SegmentMap;
extern COHConf::Radio ListSymbols;
// ListSymbols' choices.
enum ListSymbolsChoice : unsigned { kSymbolsNone = 0, kSymbolListing = 1, kModuleMap = 2 };
extern COHConf::Check ModuleSummary;
extern COHConf::Check IncludeSuppressed;
extern COHConf::Check OverlaySystemMap;
extern COHConf::Radio ListOutputFormat;
// ListOutputFormat's choices.
enum ListOutputFormatChoice : unsigned { kListText = 0, kListHtml = 1 };
extern COHConf::Check PageLengthCheck;
extern COHConf::Edit PageLength;

// "KLUNE-INCLUDE"
extern COHConf::Check KclOverride;
extern COHConf::EditButton KclFile;
extern COHConf::EditB KclFileSlave;  // hidden: "-f" and the command file
extern COHConf::Check xcOverrideProgramEntryLabel;
extern COHConf::Radio xcProgramEntryLabelSelect;
// xcProgramEntryLabelSelect's choices.
enum ProgramEntryChoice : unsigned { kEntryLabel = 0, kDefinedByApplication = 1 };
extern COHConf::Edit xcProgramEntryLabel;
extern COHConf::Edit XIncludes;
extern COHConf::EditB RawBinaryFile;
extern COHConf::Edit RawBinarySymbol;
extern COHConf::Edit RawBinarySegment;
extern COHConf::Edit RawBinaryAlign;

// "KLUNE-PROCESSING"
extern COHConf::Check DoFill;
extern COHConf::Edit FillerByte;
extern COHConf::Check DoCrc;
extern COHConf::List CrcSize;
extern COHConf::Radio CrcAlgo;
// CrcAlgo's choices.
enum CrcAlgoChoice : unsigned { kCrcSum = 0, kCrc16 = 1, kCrc32 = 2, kCrcPolynomial = 3 };
extern COHConf::Edit CrcPoly;
extern COHConf::List CrcCompl;
extern COHConf::List CrcBitOrder;
extern COHConf::Edit CrcAlign;
extern COHConf::Edit CrcInitialValue;

// Hidden: the memory symbols of a system configured through the pages.
extern COHConf::Check OXSysConfig;

// "COMMON-EXTRAOPTIONS"
extern COHConf::Check XExtraOptionsCheck;
extern COHConf::Edit XExtraOptions;

// Retired: read from older projects so that their successors can be
// derived from them; they produce no arguments.
extern COHConf::Check NoWarnings;
extern COHConf::Check NoRangeCheck;
extern COHConf::Radio WarningAlternatives;
// WarningAlternatives' choices.
enum WarningChoice : unsigned { kWarningsOn = 0, kSuppressListed = 1, kWarningsOff = 2 };
extern COHConf::Edit WarningData;
extern COHConf::Check xcLibOverride;
extern COHConf::EditB xcLibFile;
extern COHConf::Check xcLibIgnore;
extern COHConf::Check xcUseProgramEntryLabel;

}  // namespace linker
