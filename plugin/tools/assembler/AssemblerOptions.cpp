/*
 * Defines the assembler's option declarations, one global per option, grouped under the page whose
 * controls they bind. Each row gives switch text per state or choice, the value a new
 * configuration starts with, and a behaviour object that decides enabling, validation or a
 * combined switch. Behaviours hold pointers to other declarations, so listing letters, warning
 * ranges and numeric fields follow their parent check boxes and radios. The hidden rows at the top
 * bind no controls and turn general target and directory options into assembler arguments.
 */
#include "tools/assembler/AssemblerOptions.h"

#include "behaviours/util/IncludePathsBehavior.h"
#include "behaviours/util/PathBehavior.h"
#include "behaviours/util/PrefixedLinesBehavior.h"
#include "resources/controls/AsmCodeControls.h"
#include "resources/controls/AsmListControls.h"
#include "resources/controls/AsmOutputControls.h"
#include "resources/controls/AsmPreprocControls.h"
#include "resources/controls/ExtraOptionsControls.h"
#include "tools/assembler/AssemblerBehaviors.h"
#include "tools/extra/ExtraOptions.h"
#include "tools/general/DirectoryOptions.h"
#include "tools/general/LibraryOptions.h"

namespace assembler {

using namespace COHConf;
using namespace controls;

// Every assembler declaration is version 1; all list items came with version 0.
constexpr ToolVersion kVersion{1};

// Hidden: what the general options contribute to the assembler.
Check IProcessor{kVersion, {.name = "IProcessor", .behaviour = new dAProcessor::behavior}};
// On by default: "-O" combined with the general object directory by util::pathBehavior.
Check AObjPrefix{
    kVersion,
    {.name = "AObjPrefix", .checked = "-O", .release = 1, .behaviour = new util::pathBehavior(&general::ObjPath)}};
// "-u" is only the template. Its behaviour adds "_enhancedCore" and emits only while the enhanced
// core is chosen or in effect.
Check OAEnhancedCore{
    kVersion, {.name = "OAEnhancedCore", .checked = "-u", .release = 1, .behaviour = new ::OAEnhancedCore::behavior}};

// "ASM-CODE"
Check ACaseSensitivity{kVersion,
                       {.name = "ACaseSensitivity",
                        .controls = {asmcode::kACaseSensitivity},
                        .unchecked = "-s-",
                        .checked = "-s+",
                        .release = 1}};
// Emits "-d" only when checked. Unchecked adds nothing.
Check ANoIfdefMatching{kVersion,
                       {.name = "ANoIfdefMatching", .controls = {asmcode::kANoIfdefMatching}, .checked = "-d"}};
// Emits "-b" only when checked.
Check MakeLibrary{kVersion, {.name = "MakeLibrary", .controls = {asmcode::kMakeLibrary}, .checked = "-b"}};
// No switch of its own. It only enables AMaxErrNum.
Check AMaxErrOn{kVersion, {.name = "AMaxErrOn", .controls = {asmcode::kAMaxErrOn}}};
// "-E" with the number, starting at "100". The field is accepted only within 1 to 1342177279 and
// is enabled only while AMaxErrOn is checked.
Edit AMaxErrNum{kVersion,
                {.name = "AMaxErrNum",
                 .controls = {asmcode::kAMaxErrNum},
                 .args = "-E",
                 .release = "100",
                 .behaviour = new OAMaxErrors::behavior(&AMaxErrOn)}};
// Each item carries its complete "-M" switch, so the selected pair is emitted as is.
List MacroChars{kVersion,
                {.name = "MacroChars",
                 .controls = {asmcode::kMacroChars, asmcode::kMacroCharsLabel},
                 .items = {{.label = "< >", .args = "-M<>", .id = 0},
                           {.label = "( )", .args = "-M()"},
                           {.label = "[ ]", .args = "-M[]"},
                           {.label = "{ }", .args = "-M{}"}}}};
// The choice indexes the args: 0 gives "-w+" and 1 gives "-w-". The behaviour's pointers name
// declarations defined further down, which works because taking a namespace-scope object's address
// does not need its constructor to have run.
Radio AWarnEnable{kVersion,
                  {.name = "AWarnEnable",
                   .choices = 2,
                   .controls = {asmcode::kAWarnEnableOn, asmcode::kAWarnEnableOff, asmcode::kAWarnEnableGroup},
                   .args = {"-w+", "-w-"},
                   .behaviour = new OACode::args(&AWarnWhat, &AWarnOne, &AWarnRange1, &AWarnRange2)}};
// Three choices in WarnWhat order (all, one, range). The radio emits nothing; AWarnEnable reads
// it.
Radio AWarnWhat{kVersion,
                {.name = "AWarnWhat",
                 .choices = 3,
                 .controls = {asmcode::kAWarnWhatAll, asmcode::kAWarnWhatOne, asmcode::kAWarnWhatRange}}};
// Enabled only while AWarnWhat selects kWarnOne. Its text becomes the "-w" suffix.
Edit AWarnOne{kVersion,
              {.name = "AWarnOne", .controls = {asmcode::kAWarnOne}, .behaviour = new OACode::ifOne(&AWarnWhat)}};
// Enabled only for a range. It is the part before the "-" in the suffix.
Edit AWarnRange1{
    kVersion,
    {.name = "AWarnRange1", .controls = {asmcode::kAWarnRange1}, .behaviour = new OACode::ifRange(&AWarnWhat)}};
// The range's upper end, after the "-".
Edit AWarnRange2{kVersion,
                 {.name = "AWarnRange2",
                  .controls = {asmcode::kAWarnRange2, asmcode::kAWarnRange2Label},
                  .behaviour = new OACode::ifRange(&AWarnWhat)}};

// "ASM-OUTPUT"
Check CDebug{kVersion,
             {.name = "CDebug",
              .controls = {asmoutput::kCDebug},
              .checked = "-r",
              .release = 0,
              .debug = 1,
              .behaviour = new OIADEBUG::behavior(&DebugInfo)}};
// Control order must stay references, embedded, suppressed, because OIADEBUG indexes its letters
// by this choice. Enabled only while CDebug is checked.
Radio DebugInfo{
    kVersion,
    {.name = "DebugInfo",
     .choices = 3,
     .controls = {asmoutput::kDebugInfoReferences, asmoutput::kDebugInfoEmbedded, asmoutput::kDebugInfoSuppressed},
     .behaviour = new util::ifChecked<Radio>(&CDebug)}};

// "ASM-PREPROC"
Edit AIncludes{kVersion,
               {.name = "AIncludes",
                .controls = {asmpreproc::kAIncludes, asmpreproc::kAIncludesLabel},
                .args = "-I",
                .release = util::kIncludePathSentinel,
                .behaviour = new OAIncludes::behavior(&general::LCLibType)}};
// The "-D" prefix is handed to util::prefixedLinesBehavior together with the field's text.
Edit ADefines{kVersion,
              {.name = "ADefines",
               .controls = {asmpreproc::kADefines, asmpreproc::kADefinesLabel},
               .args = "-D",
               .behaviour = new util::prefixedLinesBehavior}};
// Emits its "-U" only when unchecked. A new configuration is checked, so the predefined symbol
// stays defined.
Check UndefAsm{kVersion,
               {.name = "UndefAsm",
                .controls = {asmpreproc::kUndefAsm, asmpreproc::kPredefinedGroup},
                .unchecked = "-U__OXU_SYSTEMS_ASM__",
                .release = 1}};
// Same scheme for each remaining predefined symbol: checked by default, unchecking emits the "-U"
// switch.
Check UndefFile{kVersion,
                {.name = "UndefFile", .controls = {asmpreproc::kUndefFile}, .unchecked = "-U__FILE__", .release = 1}};
Check UndefLine{kVersion,
                {.name = "UndefLine", .controls = {asmpreproc::kUndefLine}, .unchecked = "-U__LINE__", .release = 1}};
Check UndefTime{kVersion,
                {.name = "UndefTime", .controls = {asmpreproc::kUndefTime}, .unchecked = "-U__TIME__", .release = 1}};
Check UndefDate{kVersion,
                {.name = "UndefDate", .controls = {asmpreproc::kUndefDate}, .unchecked = "-U__DATE__", .release = 1}};
Check UndefTid{kVersion,
               {.name = "UndefTid", .controls = {asmpreproc::kUndefTid}, .unchecked = "-U__TID__", .release = 1}};

// "ASM-LIST"
Check AList{
    kVersion,
    {.name = "AList",
     .controls = {asmlist::kAList, asmlist::kListingGroup, asmlist::kCrossReferenceGroup, asmlist::kListFormatGroup},
     .checked = "-L",
     .behaviour = new util::pathBehavior(&general::ListPath)}};
// Unchecked emits "-N". Checked by default, and enabled only while AList is checked.
Check AListHeader{kVersion,
                  {.name = "AListHeader",
                   .controls = {asmlist::kAListHeader},
                   .unchecked = "-N",
                   .release = 1,
                   .behaviour = new util::ifChecked<Check>(&AList)}};
// The brace order must match Watched's fields: list, macroExpansions, assembledOnly, multiLine,
// macroDefinitions. Swapping entries would swap which box sets which letter.
Check AListing{kVersion,
               {.name = "AListing",
                .controls = {asmlist::kAListing},
                .release = 1,
                .behaviour = new OAListing::behavior({&AList, &MacExps, &OnlyAssed, &MultiLine, &MacDefs})}};
// "-i" when checked. Enabled only while both AList and AListing are checked.
Check Includes{kVersion,
               {.name = "Includes",
                .controls = {asmlist::kIncludes},
                .checked = "-i",
                .behaviour = new OAListing::subBehavior(&AList, &AListing)}};
// No switch of its own. It adds "M" to AListing's letters.
Check MacDefs{
    kVersion,
    {.name = "MacDefs", .controls = {asmlist::kMacDefs}, .behaviour = new OAListing::subBehavior(&AList, &AListing)}};
// Checked by default, which keeps "E" out of the letters. Unchecking it adds "E".
Check MacExps{kVersion,
              {.name = "MacExps",
               .controls = {asmlist::kMacExps},
               .release = 1,
               .behaviour = new OAListing::subBehavior(&AList, &AListing)}};
// "-B" when checked, under the same AList-and-AListing enabling.
Check MacExec{kVersion,
              {.name = "MacExec",
               .controls = {asmlist::kMacExec},
               .checked = "-B",
               .behaviour = new OAListing::subBehavior(&AList, &AListing)}};
// Adds "A" to AListing's letters when checked.
Check OnlyAssed{kVersion,
                {.name = "OnlyAssed",
                 .controls = {asmlist::kOnlyAssed},
                 .behaviour = new OAListing::subBehavior(&AList, &AListing)}};
// Adds "O" to AListing's letters when checked.
Check MultiLine{kVersion,
                {.name = "MultiLine",
                 .controls = {asmlist::kMultiLine},
                 .behaviour = new OAListing::subBehavior(&AList, &AListing)}};
// "-T" when checked, under the same enabling as the other listing details.
Check OnlyActive{kVersion,
                 {.name = "OnlyActive",
                  .controls = {asmlist::kOnlyActive},
                  .checked = "-T",
                  .behaviour = new OAListing::subBehavior(&AList, &AListing)}};
// "-x" followed by the letters of the three detail boxes below. Enabled only while AList is
// checked.
Check AXRef{kVersion,
            {.name = "AXRef",
             .controls = {asmlist::kAXRef},
             .checked = "-x",
             .behaviour = new OAXRef::behavior(&AList, &AXRefDefines, &AXRefInternal, &AXRefDual)}};
// Adds "D" to the cross-reference letters. Enabled only while AList and AXRef are checked.
Check AXRefDefines{kVersion,
                   {.name = "AXRefDefines",
                    .controls = {asmlist::kAXRefDefines},
                    .behaviour = new OAXRef::subBehavior(&AList, &AXRef)}};
// Adds "I" to the cross-reference letters.
Check AXRefInternal{kVersion,
                    {.name = "AXRefInternal",
                     .controls = {asmlist::kAXRefInternal},
                     .behaviour = new OAXRef::subBehavior(&AList, &AXRef)}};
// Adds "2" to the cross-reference letters.
Check AXRefDual{
    kVersion,
    {.name = "AXRefDual", .controls = {asmlist::kAXRefDual}, .behaviour = new OAXRef::subBehavior(&AList, &AXRef)}};
// No switch of its own. It only enables PageLength.
Check PageLengthCheck{kVersion,
                      {.name = "PageLengthCheck",
                       .controls = {asmlist::kPageLengthCheck},
                       .behaviour = new util::ifChecked<Check>(&AList)}};
// "-p" with the length, starting at "80" and accepted from 10 to 150. Enabled only when both AList
// and PageLengthCheck are checked.
Edit PageLength{kVersion,
                {.name = "PageLength",
                 .controls = {asmlist::kPageLength},
                 .args = "-p",
                 .release = "80",
                 .behaviour = new OAPageLength::behavior(&AList, &PageLengthCheck)}};
// "-t" with the spacing, starting at "8" and accepted from 2 to 9. Enabled while AList is checked.
Edit TabSpacing{kVersion,
                {.name = "TabSpacing",
                 .controls = {asmlist::kTabSpacing, asmlist::kTabSpacingLabel},
                 .args = "-t",
                 .release = "8",
                 .behaviour = new OATabSpacing::behavior(&AList)}};

// "COMMON-EXTRAOPTIONS"
Check AExtraOptionsCheck{kVersion,
                         {.name = "AExtraOptionsCheck",
                          .controls = {commonextra::kExtraOptionsCheck},
                          .behaviour = new OAExtraOptions::extraOptCheckBehavior(&AExtraOptions)}};
// The empty prefix adds no switch text of its own. The check and this field refer to each other,
// the check through extraOptCheckBehavior and the field through extraOptBehavior.
Edit AExtraOptions{kVersion,
                   {.name = "AExtraOptions",
                    .controls = {commonextra::kExtraOptions, commonextra::kExtraOptionsLabel},
                    .args = "",
                    .behaviour = new OAExtraOptions::extraOptBehavior(&AExtraOptionsCheck)}};

}  // namespace assembler
