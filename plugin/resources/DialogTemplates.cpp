/*
 * Builds the plug-in's dialog templates from constant tables. Each page is a list of controls,
 * each with an id from its page's controls header, a kind and a caption, and two pages add fixed
 * combo box entries. kTemplates ties each table to a name or number, a title and a size in dialog
 * units. PluginDialogTemplates turns the rows, in table order, into DialogTemplate values for the
 * caller. The tables are constexpr and nothing here changes at run time, so the only order that
 * matters is the order of rows within each table.
 */
#include "resources/DialogTemplates.h"

#include <span>

#include "resources/controls/AsmCodeControls.h"
#include "resources/controls/AsmListControls.h"
#include "resources/controls/AsmOutputControls.h"
#include "resources/controls/AsmPreprocControls.h"
#include "resources/controls/CcCodeControls.h"
#include "resources/controls/CcDiagnosticsControls.h"
#include "resources/controls/CcLanguageControls.h"
#include "resources/controls/CcListControls.h"
#include "resources/controls/CcOptControls.h"
#include "resources/controls/CcOutputControls.h"
#include "resources/controls/CcPreprocessorControls.h"
#include "resources/controls/DirectoryOptionsControls.h"
#include "resources/controls/ExtraOptionsControls.h"
#include "resources/controls/KluneDefineControls.h"
#include "resources/controls/KluneErrorControls.h"
#include "resources/controls/KluneExtraOutputControls.h"
#include "resources/controls/KluneIncludeControls.h"
#include "resources/controls/KluneListControls.h"
#include "resources/controls/KluneOutputControls.h"
#include "resources/controls/KluneProcessingControls.h"
#include "resources/controls/KorvidCommunicationControls.h"
#include "resources/controls/KorvidIce200Controls.h"
#include "resources/controls/KorvidJtagDebugControls.h"
#include "resources/controls/KorvidJtagIceControls.h"
#include "resources/controls/KorvidRomMonitorControls.h"
#include "resources/controls/KorvidSetupControls.h"
#include "resources/controls/LibraryConfigControls.h"
#include "resources/controls/SystemConfigControls.h"
#include "resources/controls/TargetControls.h"

namespace {

using enum ControlKind;
using namespace controls;

// One control of a page. ToTemplate hands the rows on in table order, so the order of a table is
// the order its controls reach the DialogTemplate.
struct ControlRow {
    // Taken from the page's namespace in controls for every page table; the override strip, the
    // options dialog and the button bar use literal numbers instead.
    int id;
    // Decides what sort of control is made. A Label row may carry an empty text, as the secondary
    // file name on the linker output page does.
    ControlKind kind;
    // A string literal in every row. It is empty for edits, combo boxes and the list box, and for
    // the few labels, radio buttons and buttons that show no caption from this table.
    const char* text;
};

// One fixed entry of a combo box, tied to its control by id rather than by position; ToTemplate
// keeps the entries in the order they are listed.
struct ComboRow {
    // Matches the id of a ComboBox row in the same template in both combo tables here, so each
    // entry belongs to a control on its own page.
    int controlId;
    const char* text;
};

// One dialog template: a named page or a numbered dialog, its title, its size in dialog units, and
// spans over its control table and optional combo table.
struct TemplateRow {
    const char* name;  // empty for a numbered template
    // Zero for each named row; only the three rows with an empty name use a number (130, 140 and
    // 1540).
    int number;
    // Empty for the override strip, the button bar and the tall blank page, which have no title.
    const char* title;
    // Width and height in dialog units; most rows pass kPageWidth and kPageHeight, and the rows
    // that differ write their own numbers.
    int width;
    int height;
    // A span over one of the constexpr arrays of this file, which have static storage, so the span
    // stays valid for every call of PluginDialogTemplates; kNoControls stands for a page with no
    // controls.
    std::span<const ControlRow> controls;
    // Defaults to empty, so only the target page and the optimizations page, which name a combo
    // table, get fixed entries.
    std::span<const ComboRow> comboData = {};
};

// Pages are 251 x 158 dialog units unless a row says otherwise.
constexpr int kPageWidth = 251;
// Used by most rows of kTemplates. The system page, the compiler code and optimizations pages, the
// JTAG page, the override strip, both numbered dialogs and the tall blank page give their own size
// instead.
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

// Three radio groups: library type with two buttons, then printf and scanf with four sizes each in
// the same order (full, no floating point, reduced, minimal). Each group box row sits right before
// the controls it frames.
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

// This page's row in kTemplates gives it the taller height of 172 units. Within the grid each
// region appears as its label, then its base edit, then its size edit, for RAM, ROM and
// non-volatile memory in that order.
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

// The output kind is a pair of radio buttons, executable or library. Each of the three path edits
// comes right after the label that names it, so the label captions, not the edits, carry the text.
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
    {cclanguage::kCCEnableECPPSyntax, CheckBox, "&Enable Embedded C++ syntax"},
    {cclanguage::kCCRequirePrototypes, CheckBox, "&Require prototypes"},
    {cclanguage::kCCMultibyteSupport, CheckBox, "Enable &multibyte support"},
    {cclanguage::kCCExtGroup, GroupBox, "&Language conformance"},
    {cclanguage::kCCExtAllowExtensions, RadioButton, "&Allow Oxu extensions "},
    {cclanguage::kCCExtRelaxed, RadioButton, "Rela&xed ISO/ANSI"},
    {cclanguage::kCCExtStrict, RadioButton, "S&trict ISO/ANSI"},
    {cclanguage::kCCCharIsGroup, GroupBox, "&Plain 'char' is "},
    {cclanguage::kCCCharIsSigned, RadioButton, "&Signed"},
    {cclanguage::kCCCharIsUnsigned, RadioButton, "&Unsigned"},
};

// The EEPROM size edit follows its check box and the register lock combo follows its label. The
// page's row in kTemplates makes it 250 by 135 units, smaller than the default page.
constexpr ControlRow kCcCode[] = {
    {cccode::kMemoryUtilizationGroup, GroupBox, "&Memory utilization"},
    {cccode::kCCConstInRAM, CheckBox, "&Place string literals and constants in initialized RAM"},
    {cccode::kCCInitInFlash, CheckBox, "P&lace aggregate initializers in flash memory"},
    {cccode::kCCEepromUtil, CheckBox, "&Utilize inbuilt EEPROM. Size (no. of bytes):"},
    {cccode::kCCEepromUtilSize, Edit, ""},  // the size after 'Utilize inbuilt EEPROM'
    {cccode::kCCForceVariables, CheckBox, "&Force generation of all global and static variables"},
    {cccode::kRegisterUtilizationGroup, GroupBox, "&Register utilization"},
    {cccode::kCCLockRegsLabel, Label, "&Number of registers to lock for global variables:"},
    {cccode::kCCLockRegs, ComboBox, ""},
    {cccode::kCCOldCallConv, CheckBox, "U&se VEDO90 1.x calling convention"},
};

// The size/speed pair and the level combo sit in the group box with no caption. The cross-call
// pass combo gets the entries 0 to 5 from kCcOptCombo. Its row in kTemplates is 252 units wide,
// one more than the default.
constexpr ControlRow kCcOpt[] = {
    // Frames the size/speed choice and the level list; it has no caption.
    {ccopt::kCCOptimizationGroup, GroupBox, ""},
    {ccopt::kCCOptSizeSpeedSize, RadioButton, "Si&ze"},
    {ccopt::kCCOptSizeSpeedSpeed, RadioButton, "S&peed"},
    {ccopt::kCCOptimization, ComboBox, ""},
    {ccopt::kCCAllowListGroup, GroupBox, "&Enabled optimizations"},
    {ccopt::kCCAllowList, ListBox, ""},
    {ccopt::kCCCrossCallPassesListLabel, Label, "&Number of cross-call passes:"},
    {ccopt::kCCCrossCallPassesList, ComboBox, ""},
    {ccopt::kCCOptForceCrossCall, CheckBox, "&Always do cross call optimization"},
};

// The template's own entries; the pass list refills the box from its items.
constexpr ComboRow kCcOptCombo[] = {
    {ccopt::kCCCrossCallPassesList, "0"}, {ccopt::kCCCrossCallPassesList, "1"}, {ccopt::kCCCrossCallPassesList, "2"},
    {ccopt::kCCCrossCallPassesList, "3"}, {ccopt::kCCCrossCallPassesList, "4"}, {ccopt::kCCCrossCallPassesList, "5"},
};

// Four check boxes and one edit; the module name edit comes right after the check box whose
// caption ends in a colon.
constexpr ControlRow kCcOutput[] = {
    {ccoutput::kCCMakeLibraryModule, CheckBox, "&Make library module"},
    {ccoutput::kCCObjUseModuleName, CheckBox, "&Object module name:"},
    {ccoutput::kCCObjModuleName, Edit, ""},  // the name after 'Object module name:'
    {ccoutput::kCCDebugInfo, CheckBox, "&Generate debug information"},
    {ccoutput::kCCNoErrorMsg, CheckBox, "&No error messages in output files"},
};

// Only check boxes and no group box, so ToTemplate passes on six controls of a single kind in the
// order listed.
constexpr ControlRow kCcList[] = {
    {cclist::kCCListCFile, CheckBox, "&Output list file"},
    {cclist::kCCListCMnemonics, CheckBox, "&Assembler mnemonics"},
    {cclist::kCCListCMessages, CheckBox, "&Diagnostics"},
    {cclist::kCCListAssFile, CheckBox, "O&utput assembler file"},
    {cclist::kCCListAssSource, CheckBox, "&Include source"},
    {cclist::kCCCompilerRuntimeInfo, CheckBox, "I&nclude compiler runtime information"},
};

// The paths and the symbols go into the two multi-line edits, each right after the label that
// captions it; the three preprocessor output check boxes come last.
constexpr ControlRow kCcPreprocessor[] = {
    {ccpreprocessor::kCCIncludePathsLabel, Label, "&Include paths: (one per line)"},
    {ccpreprocessor::kCCIncludePaths, MultiLineEdit, ""},
    {ccpreprocessor::kCCDefinesLabel, Label, "&Defined symbols: (one per line)"},
    {ccpreprocessor::kCCDefines, MultiLineEdit, ""},
    {ccpreprocessor::kCCPreprocFile, CheckBox, "&Preprocessor output to file"},
    {ccpreprocessor::kCCPreprocComments, CheckBox, "Preserve comments"},
    {ccpreprocessor::kCCPreprocLine, CheckBox, "&Generate #line directives"},
};

// Four label and edit pairs in a fixed order (suppress, remark, warning, error) sit between the
// remarks check box and the two check boxes about warnings.
constexpr ControlRow kCcDiagnostics[] = {
    {ccdiagnostics::kCCEnableRemarks, CheckBox, "E&nable remarks"},
    {ccdiagnostics::kCCDiagSuppressLabel, Label, "&Suppress these diagnostics:"},
    {ccdiagnostics::kCCDiagSuppress, Edit, ""},
    {ccdiagnostics::kCCDiagRemarkLabel, Label, "Treat these as &remarks:"},
    {ccdiagnostics::kCCDiagRemark, Edit, ""},
    {ccdiagnostics::kCCDiagWarningLabel, Label, "Treat these as &warnings:"},
    {ccdiagnostics::kCCDiagWarning, Edit, ""},
    {ccdiagnostics::kCCDiagErrorLabel, Label, "Treat these as &errors:"},
    {ccdiagnostics::kCCDiagError, Edit, ""},
    {ccdiagnostics::kCCWarnAsError, CheckBox, "&Treat warnings as errors"},
    {ccdiagnostics::kCCWarnToExitCode, CheckBox, "Warnings affect the exit code"},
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

// Three group boxes, listing, cross-reference and list format, each followed by the controls it
// frames. The lines-per-page check box precedes its edit, and the tab spacing label precedes its
// own.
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

// One check box and three radio buttons with no group box row of their own.
constexpr ControlRow kAsmOutput[] = {
    {asmoutput::kCDebug, CheckBox, "&Generate debug information"},
    // Choice order, not id order.
    {asmoutput::kDebugInfoReferences, RadioButton, "Source file &references in object file"},
    {asmoutput::kDebugInfoEmbedded, RadioButton, "Source files &embedded into object file"},
    {asmoutput::kDebugInfoSuppressed, RadioButton, "&Suppress source references in object file"},
};

// The six predefined-symbol check boxes use the symbol names themselves as captions, with no '&',
// and are passed on exactly as written, underscores included.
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

// Follows the output file and format rows of the linker output page, with a generate check box
// first: an override check box and file edit in the file group, then the format and variant
// combos, each after its label.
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

// Just a label and the one multi-line edit for the linker's symbols.
constexpr ControlRow kKluneDefine[] = {
    {klunedefine::kXDefinesLabel, Label, "&Defined symbols:  (one per line)"},
    {klunedefine::kXDefines, MultiLineEdit, ""},
};

// The range check radio buttons sit in their group before the warnings group. The three label and
// edit pairs follow the suppress-all check box in the order suppress, warnings, errors.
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

// Two radio groups: symbols (none, symbol listing, module map) and file format (text, HTML). The
// page-length check box and its edit come last.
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

// The four checksum algorithms are radio buttons with no group box row, and only the last, the
// polynomial choice, is followed by an edit. The complement and bit order settings are combo
// boxes; alignment and initial value are edits.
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
    {korvidsetup::kDriverGroup, GroupBox, "Dri&ver"},
    {korvidsetup::kDriver, ComboBox, ""},
    {korvidsetup::kRunToEnable, CheckBox, "&Run to"},
    {korvidsetup::kRunToName, Edit, ""},
    {korvidsetup::kMacOverrideGroup, GroupBox, "S&etup file"},
    {korvidsetup::kMacOverride, CheckBox, "U&se setup file"},
    {korvidsetup::kMacFile, Edit, ""},
    {korvidsetup::kMacFileBrowse, Button, "..."},
    {korvidsetup::kDDFileOverrideGroup, GroupBox, "Devi&ce description file"},
    {korvidsetup::kDDFileOverride, CheckBox, "Use device description &file"},
    {korvidsetup::kDDFile, Edit, ""},
    {korvidsetup::kDDFileBrowse, Button, "..."},
};

// Six serial settings, each a combo box after its label, then logging: a check box, the log file
// edit and a browse button.
constexpr ControlRow kKorvidCommunication[] = {
    {korvidcomm::kPortLabel, Label, "&Port"},
    {korvidcomm::kPort, ComboBox, ""},
    {korvidcomm::kBaudLabel, Label, "&Baud"},
    {korvidcomm::kBaud, ComboBox, ""},
    {korvidcomm::kParityLabel, Label, "P&arity"},
    {korvidcomm::kParity, ComboBox, ""},
    {korvidcomm::kDataBitsLabel, Label, "&Data bits"},
    {korvidcomm::kDataBits, ComboBox, ""},
    {korvidcomm::kStopBitsLabel, Label, "&Stop bits"},
    {korvidcomm::kStopBits, ComboBox, ""},
    {korvidcomm::kHandshakeLabel, Label, "&Handshaking"},
    {korvidcomm::kHandshake, ComboBox, ""},
    {korvidcomm::kDoLogfile, CheckBox, "&Log communication"},
    {korvidcomm::kLogFile, Edit, ""},
    {korvidcomm::kLogFileBrowse, Button, "..."},
};

// Two group boxes. The consistency check buttons follow the second in the order none, boundaries,
// all, the same order the two emulator pages use.
constexpr ControlRow kKorvidRomMonitor[] = {
    {korvidrom::kTargetCCheckCodeGroup, GroupBox, "&Code"},
    {korvidrom::kSuppressLoad, CheckBox, "&Suppress Download"},
    {korvidrom::kFastDownload, CheckBox, "&Fast Download"},
    {korvidrom::kTargetCCheckGroup, GroupBox, "&Target Consistency Check"},
    {korvidrom::kTargetCCheckNone, RadioButton, "&None"},
    {korvidrom::kTargetCCheckBoundaries, RadioButton, "&Verify Boundaries"},
    {korvidrom::kTargetCCheckAll, RadioButton, "V&erify All"},
};

// The high-speed caption holds a line break inside its string, passed on as written. The port
// combo follows it with no label of its own.
constexpr ControlRow kKorvidIce200[] = {
    {korvidice200::kHighSpeed, CheckBox, "&High speed \n\r(disables serial communication setup)"},
    {korvidice200::kComPort, ComboBox, ""},
    {korvidice200::kRestoreEEPROM, CheckBox, "&Restore EEPROM"},
    {korvidice200::kSingleStepTimers, CheckBox, "&Single step timers"},
    {korvidice200::kConsCheckDownloadGroup, GroupBox, "&Download control"},
    {korvidice200::kSuppLoad, CheckBox, "S&uppress Download"},
    {korvidice200::kConsCheckGroup, GroupBox, "&Target Consistency Check"},
    {korvidice200::kConsCheckNone, RadioButton, "&None"},
    {korvidice200::kConsCheckBoundaries, RadioButton, "&Verify Boundaries"},
    {korvidice200::kConsCheckAll, RadioButton, "V&erify All"},
};

// The clock group holds a label and two radio buttons with empty captions. The daisy-chain grid is
// listed row by row: the two column labels, then the before label with its two edits, then the
// after label with its two edits. This page's row in kTemplates makes it 151 units high.
constexpr ControlRow kKorvidJtagIce[] = {
    {korvidjtagice::kJtagIceDefaultCom, CheckBox, "&Default communication \n\r(disables serial communication setup)"},
    {korvidjtagice::kJtagIceComPort, ComboBox, ""},
    {korvidjtagice::kJtagIceConsCheckDownloadGroup, GroupBox, "D&ownload control"},
    {korvidjtagice::kJtagIceSuppLoad, CheckBox, "&Suppress Download"},
    {korvidjtagice::kJtagIceConsCheckGroup, GroupBox, "&Target Consistency Check"},
    {korvidjtagice::kJtagIceConsCheckNone, RadioButton, "&None"},
    {korvidjtagice::kJtagIceConsCheckBoundaries, RadioButton, "&Verify Boundaries"},
    {korvidjtagice::kJtagIceConsCheckAll, RadioButton, "V&erify All"},
    {korvidjtagice::kJtagIceJtagFreqRadioGroup, GroupBox, "&JTAG Port"},
    {korvidjtagice::kJtagIceJtagFreqRadioLabel, Label, ""},  // enabled and disabled with the clock choice
    // The clock is chosen from the list (first button) or typed in Hz.
    {korvidjtagice::kJtagIceJtagFreqRadioList, RadioButton, ""},
    {korvidjtagice::kJtagIceJtagFreqRadioTyped, RadioButton, ""},
    {korvidjtagice::kJtagIceJtagFreq, ComboBox, ""},
    {korvidjtagice::kJtagIceJtagFreqRadioHzLabel, Label, "Fre&quency in Hz:"},
    {korvidjtagice::kJtagIceJtagFreqManually, Edit, ""},
    {korvidjtagice::kJtagIceDaisyChain, CheckBox, "Tar&get device is part of a\nJTAG daisy chain"},
    // A grid: the columns devices and instruction bits, the rows before and
    // after the target device.
    {korvidjtagice::kJtagIceJtagDeviceBeforeLabel, Label, "Dev&ices:"},
    {korvidjtagice::kJtagIceJtagDeviceAfterLabel, Label, "Instruction &bits:"},
    {korvidjtagice::kJtagIceJtagInstrBitsBeforeLabel, Label, "Be&fore:"},
    {korvidjtagice::kJtagIceJtagDeviceBefore, Edit, ""},
    {korvidjtagice::kJtagIceJtagInstrBitsBefore, Edit, ""},
    {korvidjtagice::kJtagIceJtagInstrBitsAfterLabel, Label, "&After:"},
    {korvidjtagice::kJtagIceJtagDeviceAfter, Edit, ""},
    {korvidjtagice::kJtagIceJtagInstrBitsAfter, Edit, ""},
};

// Four independent check boxes with no group box.
constexpr ControlRow kKorvidJtagDebug[] = {
    {korvidjtagdebug::kJtagDebugTimers, CheckBox, "&Run Timers in Stopped Mode"},
    {korvidjtagdebug::kJtagDebugEeprom, CheckBox, "&Preserve EEPROM contents even if device is reprogrammed"},
    {korvidjtagdebug::kJtagDebugReset, CheckBox, "&Hardware reset on Korvid reset"},
    {korvidjtagdebug::kJtagDebugFuses, CheckBox, "R&estore fuses when ending debug session"},
};

// ---- Shared and dialog templates -----------------------------------------

constexpr ControlRow kExtraOptions[] = {
    {commonextra::kExtraOptionsCheck, CheckBox, "&Use command line options"},
    {commonextra::kExtraOptionsLabel, Label, "&Command line options:  (one per line)"},
    {commonextra::kExtraOptions, MultiLineEdit, ""},
};

// The strip's only control, a check box with a literal id rather than one from a controls header;
// its row in kTemplates makes it 97 by 10 units with an empty title.
constexpr ControlRow kOverride[] = {
    {1042, CheckBox, "&Override inherited settings"},
};

// The only control of the numbered dialog 130, a tab control with a literal id; that row also
// carries the dialog's title.
constexpr ControlRow kOptionsDialog[] = {
    {1000, TabControl, ""},
};

// OK is the default button.
constexpr ControlRow kOkCancel[] = {
    {1, Button, "OK"},
    {2, Button, "Cancel"},
};

// An empty span shared by the two pages and the tall blank dialog that declare no controls;
// ToTemplate then adds no controls for them.
constexpr std::span<const ControlRow> kNoControls;

// The order of these rows is the order of the returned vector. Named rows leave number at 0 and
// numbered rows leave name empty, so each row is known by one or the other. The configuration page
// and its new-layout row share kKluneInclude, so a change to that table changes both.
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

// Copies one row's scalar fields and then appends its controls and its combo entries, each in
// table order; with an empty comboData span the second loop adds nothing.
DialogTemplate ToTemplate(const TemplateRow& row) {
    DialogTemplate dialog;
    dialog.name = row.name;
    dialog.number = row.number;
    dialog.title = row.title;
    dialog.width = row.width;
    dialog.height = row.height;
    // Each element is built from a braced list of id, kind and text, in that order.
    for (const ControlRow& control : row.controls) dialog.controls.push_back({control.id, control.kind, control.text});
    for (const ComboRow& entry : row.comboData) dialog.comboData.push_back({entry.controlId, entry.text});
    return dialog;
}

}  // namespace

// Builds a new vector on each call, with one DialogTemplate per row of kTemplates in table order.
std::vector<DialogTemplate> PluginDialogTemplates() {
    std::vector<DialogTemplate> dialogs;
    // Reserving the row count up front means none of the push_back calls below has to reallocate,
    // since exactly that many are made.
    dialogs.reserve(std::size(kTemplates));
    for (const TemplateRow& row : kTemplates) dialogs.push_back(ToTemplate(row));
    return dialogs;
}
