#include "resources/DialogTemplates.h"

#include <span>

#include "resources/controls/AsmCodeControls.h"
#include "resources/controls/AsmListControls.h"
#include "resources/controls/AsmOutputControls.h"
#include "resources/controls/AsmPreprocControls.h"
#include "resources/controls/DirectoryOptionsControls.h"
#include "resources/controls/ExtraOptionsControls.h"
#include "resources/controls/LibraryConfigControls.h"
#include "resources/controls/SystemConfigControls.h"
#include "resources/controls/TargetControls.h"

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
    {targetpage::kVariantProcessorGroup, GroupBox, "&Processor configuration"},
    {targetpage::kVariantProcessor, ComboBox, ""},
    {targetpage::kGGEnhancedCore, CheckBox, "&Enhanced core."},
    {targetpage::kGG64KFlash, CheckBox, "&No RAMPZ register."},
    {targetpage::kGG64BitDoubles, CheckBox, "&Use 64-bit doubles."},
    {targetpage::kVariantMemoryGroup, GroupBox, "&Memory model"},
    {targetpage::kVariantMemory, ComboBox, ""},
    {targetpage::kGGEnableConfigGroup, GroupBox, "System Configuration"},
    {targetpage::kGGEnableConfig, CheckBox, "&Configure system using dialogs (not in .KCL file)."},
    {targetpage::kGGFPSLICCOnfigLabel, Label, "&FPSLIC partitioning"},
    {targetpage::kGGFPSLICCOnfig, ComboBox, ""},
};

// The partitions with a one-digit data size carry three blanks after the
// comma so that the columns line up; the texts are stored and shown so.
constexpr ComboRow kTargetCombo[] = {
    {targetpage::kGGFPSLICCOnfig, "20k CODE, 16k DATA"},
    {targetpage::kGGFPSLICCOnfig, "24k CODE, 12k DATA"},
    {targetpage::kGGFPSLICCOnfig, "28k CODE,   8k DATA"},
    {targetpage::kGGFPSLICCOnfig, "32k CODE,   4k DATA"},
};

constexpr ControlRow kLibraryConfig[] = {
    {libraryconfig::kLCEnableBitDefs, CheckBox, "Ena&ble bit definitions in I/O-Include files."},
    {libraryconfig::kLCLibTypeGroup, GroupBox, "&Library type"},
    {libraryconfig::kLCLibTypeStandard, RadioButton, "&C/EC++ ANSI-Library."},
    {libraryconfig::kLCLibTypeVire, RadioButton, "Oxu Sys&tems VIre C-Library."},
    {libraryconfig::kLCHeapSizeGroup, GroupBox, "Dynamic memory allocatio&n"},
    {libraryconfig::kLCHeapSizeLabel, Label, "&Heap size:"},
    {libraryconfig::kLCHeapSize, Edit, ""},
    {libraryconfig::kLCHeapSizeNoteLabel, Label, "Note:"},
    {libraryconfig::kLCHeapSizeNote, Label, "The heap will only be included if needed."},
    {libraryconfig::kLCPrintfSizeGroup, GroupBox, "&Printf formater"},
    {libraryconfig::kLCPrintfSizeFull, RadioButton, "&Full (or custom)"},
    {libraryconfig::kLCPrintfSizeNoFloat, RadioButton, "No floating &point support"},
    {libraryconfig::kLCPrintfSizeReduced, RadioButton, "&Reduced formating"},
    {libraryconfig::kLCPrintfSizeMinimal, RadioButton, "&Minimal"},
    {libraryconfig::kLCScanfSizeGroup, GroupBox, "&Scanf parser"},
    {libraryconfig::kLCScanfSizeFull, RadioButton, "F&ull (or custom)"},
    {libraryconfig::kLCScanfSizeNoFloat, RadioButton, "No fl&oating point support"},
    {libraryconfig::kLCScanfSizeReduced, RadioButton, "Re&duced formating"},
    {libraryconfig::kLCScanfSizeMinimal, RadioButton, "M&inimal"},
};

constexpr ControlRow kSystemConfig[] = {
    {systemconfig::kSCCStackSizeGroup, GroupBox, "&Data stack (CSTACK)"},
    {systemconfig::kSCCStackSizeLabel, Label, "&Size (bytes):"},
    {systemconfig::kSCCStackSize, Edit, ""},
    {systemconfig::kSCExtCStack, CheckBox, "&Place in external memory"},
    {systemconfig::kSCRStackSizeGroup, GroupBox, "&Return address stack (RSTACK)"},
    {systemconfig::kSCRStackSizeLabel, Label, "S&ize (levels):"},
    {systemconfig::kSCRStackSize, Edit, ""},
    {systemconfig::kSCExtRStack, CheckBox, "P&lace in external memory"},
    {systemconfig::kExternalMemoryGroup, GroupBox, "E&xternal Memory Configuration"},
    {systemconfig::kSCEnableBus, CheckBox, "&Enable external memory bus."},
    {systemconfig::kSCAddWaitstate, CheckBox, "Add one &wait-state to external memory accesses."},
    // A grid: row captions, then one column per region with base and size.
    {systemconfig::kBaseAddressCaption, Label, "&Base address"},
    {systemconfig::kMemorySizeCaption, Label, "Memory si&ze"},
    {systemconfig::kSCRamBaseLabel, Label, "R&AM"},
    {systemconfig::kSCRamBase, Edit, ""},
    {systemconfig::kSCRamSize, Edit, ""},
    {systemconfig::kSCRomBaseLabel, Label, "R&OM"},
    {systemconfig::kSCRomBase, Edit, ""},
    {systemconfig::kSCRomSize, Edit, ""},
    {systemconfig::kSCNVBaseLabel, Label, "&Non-Volatile"},
    {systemconfig::kSCNVBase, Edit, ""},
    {systemconfig::kSCNVSize, Edit, ""},
    {systemconfig::kSCInitWithReti, CheckBox, "Initialize unused interrupt &vectors with RETI instructions."},
};

constexpr ControlRow kDirectoryOptions[] = {
    {directoryoptions::kOutputFileGroup, GroupBox, "&Output file"},
    {directoryoptions::kGOutputBinaryExecutable, RadioButton, "&Executable"},
    {directoryoptions::kGOutputBinaryLibrary, RadioButton, "&Library"},
    {directoryoptions::kOutputDirectoriesGroup, GroupBox, "Output &directories"},
    {directoryoptions::kExePathLabel, Label, "E&xecutables/libraries:"},
    {directoryoptions::kExePath, Edit, ""},
    {directoryoptions::kObjPathLabel, Label, "O&bject files:"},
    {directoryoptions::kObjPath, Edit, ""},
    {directoryoptions::kListPathLabel, Label, "Li&st files:"},
    {directoryoptions::kListPath, Edit, ""},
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
    {6860, GroupBox, "&Output file"},
    {6856, CheckBox, "O&verride default"},
    {6857, Edit, ""},
    {6858, Label, "Secondary output file:"},
    {6859, Label, ""},  // the derived secondary file name, set by its option
    {6861, GroupBox, "&Format"},
    {6931, RadioButton, "&Debug information for Korvid"},
    {6932, RadioButton, "O&ther"},
    {6933, CheckBox, "With &runtime control modules"},
    {6934, CheckBox, "With &I/O emulation modules"},
    {6954, CheckBox, "&Buffered terminal output"},
    {6946, CheckBox, "Allow &Korvid-specific extra output file"},
    {6848, Label, "O&utput format:"},
    {6851, ComboBox, ""},
    {6850, Label, "Format varia&nt:"},
    {6855, ComboBox, ""},
    {6915, Label, "&Module-local symbols:"},
    {6909, ComboBox, ""},
};

constexpr ControlRow kKluneExtraOutput[] = {
    {6938, CheckBox, "Generate extra output file"},
    {6942, GroupBox, "&Output file"},
    {6939, CheckBox, "O&verride default"},
    {6937, Edit, ""},
    {6943, GroupBox, "&Format"},
    {6944, Label, "O&utput format:"},
    {6940, ComboBox, ""},
    {6945, Label, "Fo&rmat variant:"},
    {6941, ComboBox, ""},
};

constexpr ControlRow kKluneDefine[] = {
    {6903, Label, "&Defined symbols:  (one per line)"},
    {6904, MultiLineEdit, ""},
};

constexpr ControlRow kKluneError[] = {
    {6862, CheckBox, "Always generate &output"},
    {6864, CheckBox, "&Segment overlap warnings"},
    {6865, CheckBox, "&No global type checking"},
    {6905, GroupBox, "&Range checks"},
    {6908, RadioButton, "&Generate errors"},
    {6907, RadioButton, "Generate w&arnings"},
    {6906, RadioButton, "D&isabled"},
    {6886, GroupBox, "Warnings/Errors"},
    {6910, CheckBox, "S&uppress all warnings"},
    {6916, Label, "Suppress these &diagnostics:"},
    {6911, Edit, ""},
    {6917, Label, "Treat these as &warnings:"},
    {6912, Edit, ""},
    {6918, Label, "Treat these as &errors:"},
    {6913, Edit, ""},
};

constexpr ControlRow kKluneList[] = {
    {6866, CheckBox, "&Generate linker listing"},
    {6871, CheckBox, "S&egment map"},
    {6867, GroupBox, "&Symbols"},
    {6868, RadioButton, "&None"},
    {6869, RadioButton, "S&ymbol listing"},
    {6870, RadioButton, "&Module map"},
    {6930, CheckBox, "M&odule summary"},
    {6929, CheckBox, "&Include suppressed entries"},
    {6955, CheckBox, "Stati&c overlay map"},
    {6953, GroupBox, "&File format"},
    {6951, RadioButton, "&Text"},
    {6952, RadioButton, "&HTML"},
    {6878, CheckBox, "&Lines/page:"},
    {6872, Edit, ""},
};

// Both layouts of the configuration page hold the same controls.
constexpr ControlRow kKluneInclude[] = {
    {6882, GroupBox, "&Linker command file"},
    {6879, CheckBox, "&Override default"},
    {6881, Edit, ""},
    {6880, Button, "..."},
    {6922, Button, ""},  // starts the command file configuration tool
    {6923, Label, "&Command file configuration tool"},
    {6949, CheckBox, "Override default &program entry"},
    {6947, RadioButton, "&Entry label"},
    {6948, RadioButton, "&Defined by application"},
    {6950, Edit, ""},
    {6883, Label, "&Search paths:  (one per line)"},
    {6884, MultiLineEdit, ""},
    {6965, GroupBox, "&Raw binary image"},
    {6961, Label, "&File:"},
    {6956, Edit, ""},
    {6957, Button, "..."},
    {6962, Label, "S&ymbol:"},
    {6958, Edit, ""},
    {6963, Label, "Se&gment:"},
    {6959, Edit, ""},
    {6964, Label, "&Align:"},
    {6960, Edit, ""},
};

constexpr ControlRow kKluneProcessing[] = {
    {6890, CheckBox, "&Fill unused code memory"},
    {6891, Label, "Fill &pattern:"},
    {6892, Edit, ""},
    {6893, CheckBox, "&Generate checksum"},
    {6896, Label, "Si&ze:"},
    {6895, ComboBox, ""},
    {6897, RadioButton, "Arithmetic &sum"},
    {6898, RadioButton, "CRC&16 (0x11021)"},
    {6899, RadioButton, "CRC&32 (0x4C11DB7)"},
    {6900, RadioButton, "C&rc polynomial:"},
    {6901, Edit, ""},
    {6920, Label, "&Complement:"},
    {6902, ComboBox, ""},
    {6921, Label, "&Bit order:"},
    {6919, ComboBox, ""},
    {6968, Label, "&Alignment:"},
    {6966, Edit, ""},
    {6969, Label, "&Initial value:"},
    {6967, Edit, ""},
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
