#include "resources/DialogTemplates.h"

#include <span>

#include "resources/controls/AsmCodeControls.h"
#include "resources/controls/AsmListControls.h"
#include "resources/controls/AsmOutputControls.h"
#include "resources/controls/AsmPreprocControls.h"
#include "resources/controls/ExtraOptionsControls.h"
#include "resources/controls/KluneDefineControls.h"
#include "resources/controls/KluneErrorControls.h"
#include "resources/controls/KluneExtraOutputControls.h"
#include "resources/controls/KluneIncludeControls.h"
#include "resources/controls/KluneListControls.h"
#include "resources/controls/KluneOutputControls.h"
#include "resources/controls/KluneProcessingControls.h"

namespace {

using enum ControlKind;
using namespace controls;

struct ControlRow {
    int id;
    ControlKind kind;
    const char* text;
};

struct ComboRow {
    int controlId;
    const char* text;
};

struct TemplateRow {
    const char* name;  // empty for a numbered template
    int number;
    const char* title;
    int width;
    int height;
    std::span<const ControlRow> controls;
    std::span<const ComboRow> comboData = {};
};

// Pages are 251 x 158 dialog units unless a row says otherwise.
constexpr int kPageWidth = 251;
constexpr int kPageHeight = 158;

// ---- General options --------------------------------------------------

constexpr ControlRow kTarget[] = {
    {1048, GroupBox, "&Processor configuration"},
    {1105, ComboBox, ""},
    {1023, CheckBox, "&Enhanced core."},
    {1027, CheckBox, "&No RAMPZ register."},
    {1026, CheckBox, "&Use 64-bit doubles."},
    {1049, GroupBox, "&Memory model"},
    {1106, ComboBox, ""},
    {1191, GroupBox, "System Configuration"},
    {1170, CheckBox, "&Configure system using dialogs (not in .KCL file)."},
    {1193, Label, "&FPSLIC partitioning"},
    {1192, ComboBox, ""},
};

// The partitions with a one-digit data size carry three blanks after the
// comma so that the columns line up; the texts are stored and shown so.
constexpr ComboRow kTargetCombo[] = {
    {1192, "20k CODE, 16k DATA"},
    {1192, "24k CODE, 12k DATA"},
    {1192, "28k CODE,   8k DATA"},
    {1192, "32k CODE,   4k DATA"},
};

constexpr ControlRow kLibraryConfig[] = {
    {1174, CheckBox, "Ena&ble bit definitions in I/O-Include files."},
    {1171, GroupBox, "&Library type"},
    {1164, RadioButton, "&C/EC++ ANSI-Library."},
    {1165, RadioButton, "Oxu Sys&tems VIre C-Library."},
    {1172, GroupBox, "Dynamic memory allocatio&n"},
    {1183, Label, "&Heap size:"},
    {1144, Edit, ""},
    {1184, Label, "Note:"},
    {1185, Label, "The heap will only be included if needed."},
    {1178, GroupBox, "&Printf formater"},
    {1145, RadioButton, "&Full (or custom)"},
    {1146, RadioButton, "No floating &point support"},
    {1147, RadioButton, "&Reduced formating"},
    {1148, RadioButton, "&Minimal"},
    {1179, GroupBox, "&Scanf parser"},
    {1149, RadioButton, "F&ull (or custom)"},
    {1150, RadioButton, "No fl&oating point support"},
    {1151, RadioButton, "Re&duced formating"},
    {1152, RadioButton, "M&inimal"},
};

constexpr ControlRow kSystemConfig[] = {
    {1175, GroupBox, "&Data stack (CSTACK)"},
    {1186, Label, "&Size (bytes):"},
    {1142, Edit, ""},
    {1160, CheckBox, "&Place in external memory"},
    {1176, GroupBox, "&Return address stack (RSTACK)"},
    {1189, Label, "S&ize (levels):"},
    {1143, Edit, ""},
    {1161, CheckBox, "P&lace in external memory"},
    {1177, GroupBox, "E&xternal Memory Configuration"},
    {1162, CheckBox, "&Enable external memory bus."},
    {1163, CheckBox, "Add one &wait-state to external memory accesses."},
    // A grid: row captions, then one column per region with base and size.
    {1187, Label, "&Base address"},
    {1188, Label, "Memory si&ze"},
    {1180, Label, "R&AM"},
    {1153, Edit, ""},
    {1154, Edit, ""},
    {1181, Label, "R&OM"},
    {1155, Edit, ""},
    {1156, Edit, ""},
    {1182, Label, "&Non-Volatile"},
    {1157, Edit, ""},
    {1158, Edit, ""},
    {1190, CheckBox, "Initialize unused interrupt &vectors with RETI instructions."},
};

constexpr ControlRow kDirectoryOptions[] = {
    {1238, GroupBox, "&Output file"},
    {1239, RadioButton, "&Executable"},
    {1240, RadioButton, "&Library"},
    {1241, GroupBox, "Output &directories"},
    {1011, Label, "E&xecutables/libraries:"},
    {1038, Edit, ""},
    {1013, Label, "O&bject files:"},
    {1039, Edit, ""},
    {1015, Label, "Li&st files:"},
    {1040, Edit, ""},
};

// ---- Compiler -----------------------------------------------------------

constexpr ControlRow kCcLanguage[] = {
    {1603, CheckBox, "&Enable Embedded C++ syntax"},
    {1246, CheckBox, "&Require prototypes"},
    {1247, CheckBox, "Enable &multibyte support"},
    {1242, GroupBox, "&Language conformance"},
    {1243, RadioButton, "&Allow Oxu extensions "},
    {1244, RadioButton, "Rela&xed ISO/ANSI"},
    {1245, RadioButton, "S&trict ISO/ANSI"},
    {1248, GroupBox, "&Plain 'char' is "},
    {1249, RadioButton, "&Signed"},
    {1250, RadioButton, "&Unsigned"},
};

constexpr ControlRow kCcCode[] = {
    {1009, GroupBox, "&Memory utilization"},
    {1014, CheckBox, "&Place string literals and constants in initialized RAM"},
    {1012, CheckBox, "P&lace aggregate initializers in flash memory"},
    {1018, CheckBox, "&Utilize inbuilt EEPROM. Size (no. of bytes):"},
    {1020, Edit, ""},
    {1031, CheckBox, "&Force generation of all global and static variables"},
    {1022, GroupBox, "&Register utilization"},
    {1029, Label, "&Number of registers to lock for global variables:"},
    {1598, ComboBox, ""},
    {1016, CheckBox, "U&se VEDO90 1.x calling convention"},
};

constexpr ControlRow kCcOpt[] = {
    // Frames the size/speed choice and the level list; it has no caption.
    {1610, GroupBox, ""},
    {1611, RadioButton, "Si&ze"},
    {1612, RadioButton, "S&peed"},
    {1614, ComboBox, ""},
    {1036, GroupBox, "&Enabled optimizations"},
    {1613, ListBox, ""},
    {1030, Label, "&Number of cross-call passes:"},
    {1044, ComboBox, ""},
    {1194, CheckBox, "&Always do cross call optimization"},
};

constexpr ComboRow kCcOptCombo[] = {
    {1044, "0"}, {1044, "1"}, {1044, "2"}, {1044, "3"}, {1044, "4"}, {1044, "5"},
};

constexpr ControlRow kCcOutput[] = {
    {1621, CheckBox, "&Make library module"},
    {1622, CheckBox, "&Object module name:"},
    {1623, Edit, ""},
    {1624, CheckBox, "&Generate debug information"},
    {1008, CheckBox, "&No error messages in output files"},
};

constexpr ControlRow kCcList[] = {
    {1640, CheckBox, "&Output list file"}, {1641, CheckBox, "&Assembler mnemonics"},
    {1642, CheckBox, "&Diagnostics"},      {1643, CheckBox, "O&utput assembler file"},
    {1644, CheckBox, "&Include source"},   {1254, CheckBox, "I&nclude compiler runtime information"},
};

constexpr ControlRow kCcPreprocessor[] = {
    {1631, Label, "&Include paths: (one per line)"},   {1630, MultiLineEdit, ""},
    {1633, Label, "&Defined symbols: (one per line)"}, {1632, MultiLineEdit, ""},
    {1634, CheckBox, "&Preprocessor output to file"},  {1635, CheckBox, "Preserve comments"},
    {1636, CheckBox, "&Generate #line directives"},
};

constexpr ControlRow kCcDiagnostics[] = {
    {1650, CheckBox, "E&nable remarks"},
    {1651, Label, "&Suppress these diagnostics:"},
    {1652, Edit, ""},
    {1653, Label, "Treat these as &remarks:"},
    {1654, Edit, ""},
    {1655, Label, "Treat these as &warnings:"},
    {1656, Edit, ""},
    {1657, Label, "Treat these as &errors:"},
    {1658, Edit, ""},
    {1046, CheckBox, "&Treat warnings as errors"},
    {1010, CheckBox, "Warnings affect the exit code"},
};

// ---- Assembler ----------------------------------------------------------

constexpr ControlRow kAsmCode[] = {
    {asmcode::kACaseSensitivity, CheckBox, "&Case sensitive user symbols"},
    {asmcode::kANoIfdefMatching, CheckBox, "&Disable #ifdef/#endif matching"},
    {asmcode::kMakeLibrary, CheckBox, "Make a &LIBRARY module"},
    {asmcode::kAMaxErrOn, CheckBox, "&Max number of errors:"},
    {asmcode::kAMaxErrNum, Edit, ""},
    {asmcode::kMacroCharsLabel, Label, "Macro &quote chars:"},
    {asmcode::kMacroChars, ComboBox, ""},
    {asmcode::kAWarnEnableGroup, GroupBox, "&Warnings"},
    {asmcode::kAWarnEnableOn, RadioButton, "&Enable"},
    {asmcode::kAWarnEnableOff, RadioButton, "D&isable"},
    {asmcode::kAWarnWhatAll, RadioButton, "&All warnings"},
    {asmcode::kAWarnWhatOne, RadioButton, "&Just warning:"},
    {asmcode::kAWarnWhatRange, RadioButton, "Warnings &from:"},
    {asmcode::kAWarnOne, Edit, ""},     // the warning after 'Just warning:'
    {asmcode::kAWarnRange1, Edit, ""},  // the range start after 'Warnings from:'
    {asmcode::kAWarnRange2Label, Label, "&to:"},
    {asmcode::kAWarnRange2, Edit, ""},
};

constexpr ControlRow kAsmList[] = {
    {asmlist::kListingGroup, GroupBox, "Listing"},
    {asmlist::kAList, CheckBox, "G&enerate list file"},
    {asmlist::kAListHeader, CheckBox, "Include &header"},
    {asmlist::kAListing, CheckBox, "Co&nditional listing of..."},
    {asmlist::kIncludes, CheckBox, "#included &text"},
    {asmlist::kMacDefs, CheckBox, "Macro &definitions"},
    {asmlist::kMacExps, CheckBox, "Macro e&xpansions"},
    {asmlist::kMacExec, CheckBox, "Macro execution &info"},
    {asmlist::kOnlyAssed, CheckBox, "A&ssembled lines only"},
    {asmlist::kMultiLine, CheckBox, "M&ultiline code"},
    {asmlist::kOnlyActive, CheckBox, "Active lines &only"},
    {asmlist::kCrossReferenceGroup, GroupBox, "Cross-reference"},
    {asmlist::kAXRef, CheckBox, "Include &cross reference"},
    {asmlist::kAXRefDefines, CheckBox, "#de&fines"},
    {asmlist::kAXRefInternal, CheckBox, "Internal s&ymbols"},
    {asmlist::kAXRefDual, CheckBox, "Dual line s&pacing"},
    {asmlist::kListFormatGroup, GroupBox, "List format"},
    {asmlist::kPageLengthCheck, CheckBox, "Lines/pa&ge:"},
    {asmlist::kPageLength, Edit, ""},
    {asmlist::kTabSpacingLabel, Label, "Ta&b spacing:"},
    {asmlist::kTabSpacing, Edit, ""},
};

constexpr ControlRow kAsmOutput[] = {
    {asmoutput::kCDebug, CheckBox, "&Generate debug information"},
    // Choice order, not id order.
    {asmoutput::kDebugInfoReferences, RadioButton, "Source file &references in object file"},
    {asmoutput::kDebugInfoEmbedded, RadioButton, "Source files &embedded into object file"},
    {asmoutput::kDebugInfoSuppressed, RadioButton, "&Suppress source references in object file"},
};

constexpr ControlRow kAsmPreproc[] = {
    {asmpreproc::kAIncludesLabel, Label, "Include &paths:  (one per line)"},
    {asmpreproc::kAIncludes, MultiLineEdit, ""},
    {asmpreproc::kADefinesLabel, Label, "D&efined symbols:  (one per line)"},
    {asmpreproc::kADefines, MultiLineEdit, ""},
    {asmpreproc::kPredefinedGroup, GroupBox, "Predefined symbols"},
    {asmpreproc::kUndefAsm, CheckBox, "__OXU_SYSTEMS_ASM__"},
    {asmpreproc::kUndefFile, CheckBox, "__FILE__"},
    {asmpreproc::kUndefLine, CheckBox, "__LINE__"},
    {asmpreproc::kUndefTime, CheckBox, "__TIME__"},
    {asmpreproc::kUndefDate, CheckBox, "__DATE__"},
    {asmpreproc::kUndefTid, CheckBox, "__TID__"},
};

// ---- Linker -------------------------------------------------------------

constexpr ControlRow kKluneOutput[] = {
    {kluneoutput::kXOutOverrideGroup, GroupBox, "&Output file"},
    {kluneoutput::kXOutOverride, CheckBox, "O&verride default"},
    {kluneoutput::kOutputFile, Edit, ""},
    {kluneoutput::kSecondaryOutputFileLabel, Label, "Secondary output file:"},
    {kluneoutput::kSecondaryOutputFile, Label, ""},  // the derived secondary file name, set by its option
    {kluneoutput::kDebugInformationGroup, GroupBox, "&Format"},
    {kluneoutput::kDebugInformationKorvid, RadioButton, "&Debug information for Korvid"},
    {kluneoutput::kDebugInformationOther, RadioButton, "O&ther"},
    {kluneoutput::kRuntimeControl, CheckBox, "With &runtime control modules"},
    {kluneoutput::kIoEmulation, CheckBox, "With &I/O emulation modules"},
    {kluneoutput::kBufferedTermOutput, CheckBox, "&Buffered terminal output"},
    {kluneoutput::kAllowExtraOutput, CheckBox, "Allow &Korvid-specific extra output file"},
    {kluneoutput::kOutputFormatLabel, Label, "O&utput format:"},
    {kluneoutput::kOutputFormat, ComboBox, ""},
    {kluneoutput::kFormatVariantLabel, Label, "Format varia&nt:"},
    {kluneoutput::kFormatVariant, ComboBox, ""},
    {kluneoutput::kModuleLocalSymLabel, Label, "&Module-local symbols:"},
    {kluneoutput::kModuleLocalSym, ComboBox, ""},
};

constexpr ControlRow kKluneExtraOutput[] = {
    {kluneextraoutput::kGenerateExtraOutput, CheckBox, "Generate extra output file"},
    {kluneextraoutput::kXExtraOutOverrideGroup, GroupBox, "&Output file"},
    {kluneextraoutput::kXExtraOutOverride, CheckBox, "O&verride default"},
    {kluneextraoutput::kExtraOutputFile, Edit, ""},
    {kluneextraoutput::kExtraOutputFormatGroup, GroupBox, "&Format"},
    {kluneextraoutput::kExtraOutputFormatLabel, Label, "O&utput format:"},
    {kluneextraoutput::kExtraOutputFormat, ComboBox, ""},
    {kluneextraoutput::kExtraFormatVariantLabel, Label, "Fo&rmat variant:"},
    {kluneextraoutput::kExtraFormatVariant, ComboBox, ""},
};

constexpr ControlRow kKluneDefine[] = {
    {klunedefine::kXDefinesLabel, Label, "&Defined symbols:  (one per line)"},
    {klunedefine::kXDefines, MultiLineEdit, ""},
};

constexpr ControlRow kKluneError[] = {
    {kluneerror::kAlwaysOutput, CheckBox, "Always generate &output"},
    {kluneerror::kOverlapWarnings, CheckBox, "&Segment overlap warnings"},
    {kluneerror::kNoGlobalCheck, CheckBox, "&No global type checking"},
    {kluneerror::kRangeCheckAlternativesGroup, GroupBox, "&Range checks"},
    {kluneerror::kRangeCheckErrors, RadioButton, "&Generate errors"},
    {kluneerror::kRangeCheckWarnings, RadioButton, "Generate w&arnings"},
    {kluneerror::kRangeCheckDisabled, RadioButton, "D&isabled"},
    {kluneerror::kSuppressAllWarnGroup, GroupBox, "Warnings/Errors"},
    {kluneerror::kSuppressAllWarn, CheckBox, "S&uppress all warnings"},
    {kluneerror::kSuppressDiagsLabel, Label, "Suppress these &diagnostics:"},
    {kluneerror::kSuppressDiags, Edit, ""},
    {kluneerror::kTreatAsWarnLabel, Label, "Treat these as &warnings:"},
    {kluneerror::kTreatAsWarn, Edit, ""},
    {kluneerror::kTreatAsErrLabel, Label, "Treat these as &errors:"},
    {kluneerror::kTreatAsErr, Edit, ""},
};

constexpr ControlRow kKluneList[] = {
    {klunelist::kXList, CheckBox, "&Generate linker listing"},
    {klunelist::kSegmentMap, CheckBox, "S&egment map"},
    {klunelist::kListSymbolsGroup, GroupBox, "&Symbols"},
    {klunelist::kListSymbolsNone, RadioButton, "&None"},
    {klunelist::kListSymbolsSymbolListing, RadioButton, "S&ymbol listing"},
    {klunelist::kListSymbolsModuleMap, RadioButton, "&Module map"},
    {klunelist::kModuleSummary, CheckBox, "M&odule summary"},
    {klunelist::kIncludeSuppressed, CheckBox, "&Include suppressed entries"},
    {klunelist::kOverlaySystemMap, CheckBox, "Stati&c overlay map"},
    {klunelist::kListOutputFormatGroup, GroupBox, "&File format"},
    {klunelist::kListOutputFormatText, RadioButton, "&Text"},
    {klunelist::kListOutputFormatHtml, RadioButton, "&HTML"},
    {klunelist::kPageLengthCheck, CheckBox, "&Lines/page:"},
    {klunelist::kPageLength, Edit, ""},
};

// Both layouts of the configuration page hold the same controls.
constexpr ControlRow kKluneInclude[] = {
    {kluneinclude::kKclOverrideGroup, GroupBox, "&Linker command file"},
    {kluneinclude::kKclOverride, CheckBox, "&Override default"},
    {kluneinclude::kKclFile, Edit, ""},
    {kluneinclude::kKclFileBrowse, Button, "..."},
    {kluneinclude::kKclFileTool, Button, ""},  // starts the command file configuration tool
    {kluneinclude::kKclFileToolLabel, Label, "&Command file configuration tool"},
    {kluneinclude::kXcOverrideProgramEntryLabel, CheckBox, "Override default &program entry"},
    {kluneinclude::kXcProgramEntryLabelSelectLabel, RadioButton, "&Entry label"},
    {kluneinclude::kXcProgramEntryLabelSelectApplication, RadioButton, "&Defined by application"},
    {kluneinclude::kXcProgramEntryLabel, Edit, ""},
    {kluneinclude::kXIncludesLabel, Label, "&Search paths:  (one per line)"},
    {kluneinclude::kXIncludes, MultiLineEdit, ""},
    {kluneinclude::kRawBinaryFileGroup, GroupBox, "&Raw binary image"},
    {kluneinclude::kRawBinaryFileLabel, Label, "&File:"},
    {kluneinclude::kRawBinaryFile, Edit, ""},
    {kluneinclude::kRawBinaryFileBrowse, Button, "..."},
    {kluneinclude::kRawBinarySymbolLabel, Label, "S&ymbol:"},
    {kluneinclude::kRawBinarySymbol, Edit, ""},
    {kluneinclude::kRawBinarySegmentLabel, Label, "Se&gment:"},
    {kluneinclude::kRawBinarySegment, Edit, ""},
    {kluneinclude::kRawBinaryAlignLabel, Label, "&Align:"},
    {kluneinclude::kRawBinaryAlign, Edit, ""},
};

constexpr ControlRow kKluneProcessing[] = {
    {kluneprocessing::kDoFill, CheckBox, "&Fill unused code memory"},
    {kluneprocessing::kFillerByteLabel, Label, "Fill &pattern:"},
    {kluneprocessing::kFillerByte, Edit, ""},
    {kluneprocessing::kDoCrc, CheckBox, "&Generate checksum"},
    {kluneprocessing::kCrcSizeLabel, Label, "Si&ze:"},
    {kluneprocessing::kCrcSize, ComboBox, ""},
    {kluneprocessing::kCrcAlgoSum, RadioButton, "Arithmetic &sum"},
    {kluneprocessing::kCrcAlgoCrc16, RadioButton, "CRC&16 (0x11021)"},
    {kluneprocessing::kCrcAlgoCrc32, RadioButton, "CRC&32 (0x4C11DB7)"},
    {kluneprocessing::kCrcAlgoPolynomial, RadioButton, "C&rc polynomial:"},
    {kluneprocessing::kCrcPoly, Edit, ""},
    {kluneprocessing::kCrcComplLabel, Label, "&Complement:"},
    {kluneprocessing::kCrcCompl, ComboBox, ""},
    {kluneprocessing::kCrcBitOrderLabel, Label, "&Bit order:"},
    {kluneprocessing::kCrcBitOrder, ComboBox, ""},
    {kluneprocessing::kCrcAlignLabel, Label, "&Alignment:"},
    {kluneprocessing::kCrcAlign, Edit, ""},
    {kluneprocessing::kCrcInitialValueLabel, Label, "&Initial value:"},
    {kluneprocessing::kCrcInitialValue, Edit, ""},
};

// ---- Debugger -----------------------------------------------------------

constexpr ControlRow kKorvidSetup[] = {
    {1107, GroupBox, "Dri&ver"},
    {1041, ComboBox, ""},
    {1666, CheckBox, "&Run to"},
    {1667, Edit, ""},
    {1089, GroupBox, "S&etup file"},
    {1090, CheckBox, "U&se setup file"},
    {1091, Edit, ""},
    {1092, Button, "..."},
    {1093, GroupBox, "Devi&ce description file"},
    {1095, CheckBox, "Use device description &file"},
    {1097, Edit, ""},
    {1099, Button, "..."},
};

constexpr ControlRow kKorvidCommunication[] = {
    {1108, Label, "&Port"},
    {1114, ComboBox, ""},
    {1109, Label, "&Baud"},
    {1115, ComboBox, ""},
    {1110, Label, "P&arity"},
    {1024, ComboBox, ""},
    {1111, Label, "&Data bits"},
    {1102, ComboBox, ""},
    {1112, Label, "&Stop bits"},
    {1019, ComboBox, ""},
    {1113, Label, "&Handshaking"},
    {1017, ComboBox, ""},
    {1127, CheckBox, "&Log communication"},
    {1007, Edit, ""},
    {1129, Button, "..."},
};

constexpr ControlRow kKorvidRomMonitor[] = {
    {1137, GroupBox, "&Code"},          {1138, CheckBox, "&Suppress Download"},
    {1139, CheckBox, "&Fast Download"}, {1001, GroupBox, "&Target Consistency Check"},
    {1130, RadioButton, "&None"},       {1131, RadioButton, "&Verify Boundaries"},
    {1132, RadioButton, "V&erify All"},
};

constexpr ControlRow kKorvidIce200[] = {
    {1196, CheckBox, "&High speed \n\r(disables serial communication setup)"},
    {1199, ComboBox, ""},
    {1198, CheckBox, "&Restore EEPROM"},
    {1197, CheckBox, "&Single step timers"},
    {1205, GroupBox, "&Download control"},
    {1128, CheckBox, "S&uppress Download"},
    {1206, GroupBox, "&Target Consistency Check"},
    {1207, RadioButton, "&None"},
    {1208, RadioButton, "&Verify Boundaries"},
    {1209, RadioButton, "V&erify All"},
};

constexpr ControlRow kKorvidJtagIce[] = {
    {1210, CheckBox, "&Default communication \n\r(disables serial communication setup)"},
    {1211, ComboBox, ""},
    {1212, GroupBox, "D&ownload control"},
    {1213, CheckBox, "&Suppress Download"},
    {1214, GroupBox, "&Target Consistency Check"},
    {1215, RadioButton, "&None"},
    {1216, RadioButton, "&Verify Boundaries"},
    {1217, RadioButton, "V&erify All"},
    {1219, GroupBox, "&JTAG Port"},
    {1218, Label, ""},  // enabled and disabled with the clock choice
    // The clock is chosen from the list (first button) or typed in Hz.
    {1234, RadioButton, ""},
    {1235, RadioButton, ""},
    {1236, ComboBox, ""},
    {1221, Label, "Fre&quency in Hz:"},
    {1220, Edit, ""},
    {1225, CheckBox, "Tar&get device is part of a\nJTAG daisy chain"},
    // A grid: the columns devices and instruction bits, the rows before and
    // after the target device.
    {1230, Label, "Dev&ices:"},
    {1231, Label, "Instruction &bits:"},
    {1232, Label, "Be&fore:"},
    {1227, Edit, ""},
    {1229, Edit, ""},
    {1233, Label, "&After:"},
    {1226, Edit, ""},
    {1228, Edit, ""},
};

constexpr ControlRow kKorvidJtagDebug[] = {
    {1222, CheckBox, "&Run Timers in Stopped Mode"},
    {1223, CheckBox, "&Preserve EEPROM contents even if device is reprogrammed"},
    {1224, CheckBox, "&Hardware reset on Korvid reset"},
    {1237, CheckBox, "R&estore fuses when ending debug session"},
};

// ---- Shared and dialog templates -----------------------------------------

constexpr ControlRow kExtraOptions[] = {
    {commonextra::kExtraOptionsCheck, CheckBox, "&Use command line options"},
    {commonextra::kExtraOptionsLabel, Label, "&Command line options:  (one per line)"},
    {commonextra::kExtraOptions, MultiLineEdit, ""},
};

constexpr ControlRow kOverride[] = {
    {1042, CheckBox, "&Override inherited settings"},
};

constexpr ControlRow kOptionsDialog[] = {
    {1000, TabControl, ""},
};

// OK is the default button.
constexpr ControlRow kOkCancel[] = {
    {1, Button, "OK"},
    {2, Button, "Cancel"},
};

constexpr std::span<const ControlRow> kNoControls;

constexpr TemplateRow kTemplates[] = {
    {"TARGET", 0, "Target", kPageWidth, kPageHeight, kTarget, kTargetCombo},
    {"DIRECTORYOPTIONS", 0, "Output Directories", kPageWidth, kPageHeight, kDirectoryOptions},
    {"LIBRARYCONFIG", 0, "Library Configuration", kPageWidth, kPageHeight, kLibraryConfig},
    {"SYSTEMCONFIG", 0, "System", 251, 172, kSystemConfig},

    {"CC-LANGUAGE", 0, "Language", kPageWidth, kPageHeight, kCcLanguage},
    {"CC-CODE", 0, "Code", 250, 135, kCcCode},
    {"CC-OPT", 0, "Optimizations", 252, 158, kCcOpt, kCcOptCombo},
    {"CC-OUTPUT", 0, "Output", kPageWidth, kPageHeight, kCcOutput},
    {"CC-LIST", 0, "List", kPageWidth, kPageHeight, kCcList},
    {"CC-PREPROCESSOR", 0, "Preprocessor", kPageWidth, kPageHeight, kCcPreprocessor},
    {"CC-DIAGNOSTICS", 0, "Diagnostics", kPageWidth, kPageHeight, kCcDiagnostics},

    {"ASM-CODE", 0, "Code generation", kPageWidth, kPageHeight, kAsmCode},
    {"ASM-LIST", 0, "List", kPageWidth, kPageHeight, kAsmList},
    {"ASM-OUTPUT", 0, "Debug", kPageWidth, kPageHeight, kAsmOutput},
    {"ASM-PREPROC", 0, "Preprocessor", kPageWidth, kPageHeight, kAsmPreproc},

    {"KLUNE-OUTPUT", 0, "Output", kPageWidth, kPageHeight, kKluneOutput},
    {"KLUNE-EXTRA-OUTPUT", 0, "Extra Output", kPageWidth, kPageHeight, kKluneExtraOutput},
    {"KLUNE-DEFINE", 0, "#define", kPageWidth, kPageHeight, kKluneDefine},
    {"KLUNE-ERROR", 0, "Diagnostics", kPageWidth, kPageHeight, kKluneError},
    {"KLUNE-LIST", 0, "List", kPageWidth, kPageHeight, kKluneList},
    {"KLUNE-INCLUDE", 0, "Config", kPageWidth, kPageHeight, kKluneInclude},
    {"KLUNE-INCLUDE-NEW-LAYOUT", 0, "Config", kPageWidth, kPageHeight, kKluneInclude},
    {"KLUNE-PROCESSING", 0, "Processing", kPageWidth, kPageHeight, kKluneProcessing},

    {"KORVID-SETUP", 0, "Setup", kPageWidth, kPageHeight, kKorvidSetup},
    {"KORVID-PLUGIN", 0, "Plugin", kPageWidth, kPageHeight, kNoControls},
    {"KORVID-COMMUNICATION", 0, "Serial Port", kPageWidth, kPageHeight, kKorvidCommunication},
    {"KORVID-EMULATOR_ICE200", 0, "ICE200", kPageWidth, kPageHeight, kKorvidIce200},
    {"KORVID-EMULATOR_JTAGICE", 0, "JTAG ICE 1", 251, 151, kKorvidJtagIce},
    {"KORVID-JTAG-DEBUG", 0, "JTAG ICE 2", kPageWidth, kPageHeight, kKorvidJtagDebug},
    {"KORVID-ROMMONITOR", 0, "ROM monitor", kPageWidth, kPageHeight, kKorvidRomMonitor},

    {"IDD_MOLT_OUTPUT", 0, "Output", kPageWidth, kPageHeight, kNoControls},
    {"COMMON-EXTRAOPTIONS", 0, "Extra Options", kPageWidth, kPageHeight, kExtraOptions},

    // The "Override inherited settings" strip shown above a page.
    {"OVERRIDE", 0, "", 97, 10, kOverride},
    // The options dialog: its tab control, and the button bar below it.
    {"", 130, "VEK options", 183, 92, kOptionsDialog},
    {"", 140, "", 183, 92, kOkCancel},
    // An empty page of the taller size.
    {"", 1540, "", 251, 172, kNoControls},
};

DialogTemplate ToTemplate(const TemplateRow& row) {
    DialogTemplate dialog;
    dialog.name = row.name;
    dialog.number = row.number;
    dialog.title = row.title;
    dialog.width = row.width;
    dialog.height = row.height;
    for (const ControlRow& control : row.controls) dialog.controls.push_back({control.id, control.kind, control.text});
    for (const ComboRow& entry : row.comboData) dialog.comboData.push_back({entry.controlId, entry.text});
    return dialog;
}

}  // namespace

std::vector<DialogTemplate> PluginDialogTemplates() {
    std::vector<DialogTemplate> dialogs;
    dialogs.reserve(std::size(kTemplates));
    for (const TemplateRow& row : kTemplates) dialogs.push_back(ToTemplate(row));
    return dialogs;
}
