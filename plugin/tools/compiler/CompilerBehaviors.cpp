/*
 * Implements the compiler's behaviours. Predicates are lambdas that read the current device and
 * other options through the OptionContext each time they are called, and they decide whether an
 * option is enabled or whether a fixed argument goes out. The convert methods turn retired
 * options' values into their replacements' values, and the update methods make the EEPROM options
 * follow a named part. The list-file behaviours ask their subclass for a switch and emit it with
 * the resolved directory. Behaviours hold only pointers to other options, never option values.
 */
#include "tools/compiler/CompilerBehaviors.h"

#include <string>
#include <vector>

#include "target/CurrentDevice.h"
#include "target/MemoryModels.h"
#include "target/ProcessorPredicates.h"
#include "target/TargetOptions.h"
#include "tools/compiler/CompilerOptions.h"
#include "tools/general/LibraryOptions.h"
#include "tools/general/SystemOptions.h"

namespace {

using namespace COHConf;

// "LCLibType" choice 0: the C/EC++ library (1 is the older VIre library).
constexpr unsigned kCEcppLibrary = 0;

// The flag is captured by value, so the predicate outlives the call, and the device is looked up
// again on every evaluation.
Predicate DeviceHas(std::uint32_t flag) {
    return [flag](OptionContext& context) { return target::CurrentDevice(context).hasFlag(flag); };
}

// The check-list item at this position is checked.
Predicate ItemChecked(const CheckList* list, size_t position) {
    // A position past the end of the check list counts as unchecked, so a list with only 2 entries
    // never reads position 3.
    return [list, position](OptionContext& context) {
        const std::vector<uint8_t>& checked = list->value(context).checked;
        return position < checked.size() && checked[position] != 0;
    };
}

// The EEPROM rules tell a generic core from a part by the device's name,
// which only the parts have.
bool IsGenericDevice(OptionContext& context) {
    return target::CurrentDevice(context).name.empty();
}

// The EEPROM size of a named part that has one; 0 for a generic choice,
// whose EEPROM the user describes.
std::uint32_t NamedPartEeprom(OptionContext& context) {
    return IsGenericDevice(context) ? 0 : target::CurrentDevice(context).eepromSize;
}

}  // namespace

namespace compiler {

// The option's own value and templates are ignored. The condition is evaluated anew each time
// arguments are built.
void argumentWhile::generateArgs(const unsigned char*, std::span<const ArgSpec>, ArgumentList& arguments,
                                 OptionContext& context) {
    if (condition_(context)) argument_.Emit(arguments);
}

// When the list has no selected item, nothing is emitted.
void selectedItemArgument::generateArgs(const unsigned char*, std::span<const ArgSpec>, ArgumentList& arguments,
                                        OptionContext& context) {
    if (const ListItem* item = list_->selectedItem(context)) item->args.Emit(arguments);
}

void listFileBehavior::generateArgs(const unsigned char* value, std::span<const ArgSpec>, ArgumentList& arguments,
                                    OptionContext& context) {
    // A zero value means the box is unchecked, so no switch and no directory are emitted.
    if (!*value) return;
    // Switch is supplied by the subclass, so each list-file kind builds its own letters.
    ArgSpec(Switch(context).GetString(), "").Emit(arguments, ResolvedDirectory(context));
}

}  // namespace compiler

namespace OIProcessor {
procBehavior::procBehavior() : selectedItemArgument(&general::VariantProcessor) {}
// Both conditions must hold: the enhanced-core box is ticked and the processor is generic.
coreBehavior::coreBehavior()
    : argumentWhile("--enhanced_core", All(Checked(&general::GGEnhancedCore), target::IsGenericProcessor)) {}
doubleBehavior::doubleBehavior() : argumentWhile("--64bit_doubles", Checked(&general::GG64BitDoubles)) {}
// Only a generic choice can say it lacks the register.
flashBehavior::flashBehavior() : argumentWhile("--64k_flash", target::NoRampzInEffect) {}
// Dialog configuration is only active for a named part; the bus only on a
// part that has one.
busBehavior::busBehavior()
    : argumentWhile("--enable_external_bus", All(target::BusConfigActive, Checked(&general::SCEnableBus))) {}
}  // namespace OIProcessor

namespace OIMemoryModel {
behavior::behavior() : selectedItemArgument(&general::VariantMemory) {}
}  // namespace OIMemoryModel

namespace OCCDefines {
bitsBehavior::bitsBehavior() : argumentWhile("-DENABLE_BIT_DEFINITIONS", Checked(&general::LCEnableBitDefs)) {}
}  // namespace OCCDefines

namespace OCCLangExt {

// Enabled only while the library-type radio has choice 0, the C/EC++ library.
ecppBehavior::ecppBehavior(const Radio* libraryType) : enabledWhile(Selected(libraryType, kCEcppLibrary)) {}

// The retired "disable" box is inverted: checked gives 0, unchecked gives 1.
bool newEcppBehavior::convert(unsigned char* value, OptionContext& context) {
    *value = disabled_->checked(context) ? 0 : 1;
    return true;
}

// The strict box counts only when extensions were disabled. For example, disable checked with
// strict unchecked gives kRelaxedIsoAnsi (1), while disable unchecked gives kAllowExtensions
// whatever the strict box says.
bool RadioBehavior::convert(MultiState<unsigned char>* value, OptionContext& context) {
    if (!disableExtensions_->checked(context))
        value->selected = compiler::kAllowExtensions;
    else
        value->selected = strict_->checked(context) ? compiler::kStrictIsoAnsi : compiler::kRelaxedIsoAnsi;
    return true;
}

}  // namespace OCCLangExt

namespace OCCSignedChar {
bool RadioBehavior::convert(MultiState<unsigned char>* value, OptionContext& context) {
    // Signed checked maps to choice 0, anything else maps to choice 1 (unsigned).
    value->selected = signedChar_->checked(context) ? compiler::kPlainCharSigned : compiler::kPlainCharUnsigned;
    return true;
}
}  // namespace OCCSignedChar

namespace OCCMemoryUtilization {

// Disabled as soon as any one of the three conditions holds.
cirBehavior::cirBehavior()
    : enabledWhile(Not(Any(Selected(&general::VariantMemory, general::kTinyModel),
                           DeviceHas(devices::DeviceFlag::NoConstantsInData),
                           DeviceHas(devices::DeviceFlag::InternalDataOnly)))) {}

bool eucBehavior::isEnabled(OptionContext& context) {
    return IsGenericDevice(context);
}

bool eucBehavior::update(unsigned char* value, OptionContext& context) {
    // Returns false, leaving the value alone, for a generic device, for a part without EEPROM
    // (both report size 0) and when the box is already ticked.
    if (NamedPartEeprom(context) == 0 || *value == 1) return false;
    *value = 1;
    return true;
}

bool eueBehavior::isEnabled(OptionContext& context) {
    return IsGenericDevice(context) && used_->checked(context);
}

bool eueBehavior::update(CString* value, OptionContext& context) {
    // Size 0 covers both generic devices and parts without EEPROM, and the user's text is kept in
    // both cases.
    const std::uint32_t size = NamedPartEeprom(context);
    if (size == 0) return false;
    const CString text(std::to_string(size));
    // An unchanged text returns false, so a project is not marked changed on every update.
    if (*value == text) return false;
    *value = text;
    return true;
}

}  // namespace OCCMemoryUtilization

namespace OCCOptimization {

namespace {
// Pairs an optimisation level's item id with the digit appended to the goal switch.
struct LevelDigitRow {
    int levelId;
    const char* digit;
};
// Rows are searched by id, so their order does not matter; kLevelNoneDebug (id 4) gives "2".
constexpr LevelDigitRow kLevelDigits[] = {
    {compiler::kLevelNone, "0"},   {compiler::kLevelNoneDebug, "2"}, {compiler::kLevelLow, "3"},
    {compiler::kLevelMedium, "6"}, {compiler::kLevelHigh, "9"},
};
}  // namespace

// A linear search over five rows; an unknown id gives an empty digit rather than a null pointer.
const char* behavior::LevelDigit(int levelId) {
    for (const auto& row : kLevelDigits)
        if (row.levelId == levelId) return row.digit;
    return "";
}

void behavior::generateArgs(const MultiState<unsigned char>* value, std::span<const ArgSpec> args,
                            ArgumentList& arguments, OptionContext& context) {
    // The selected goal picks the template and the chosen level adds its digit. Size with
    // kLevelHigh gives "-z9", as the header describes.
    EmitState(args, value->selected, arguments, LevelDigit(level_->selectedId(context)));
}

// Enabled if cross calls are forced, or if all three hold: the goal is size, the level is High,
// and the check list's item at kCrossCallItem (3) is ticked.
ccpBehavior::ccpBehavior(Watched watched)
    : enabledWhile(Any(Checked(watched.force), All(Selected(watched.goal, compiler::kOptimizeSize),
                                                   Selected(watched.level, compiler::kLevelHigh),
                                                   ItemChecked(watched.allowed, compiler::kCrossCallItem)))) {}

}  // namespace OCCOptimization

namespace OCCPreprocFile {
CString behavior::Switch(OptionContext& context) const {
    const bool comments = comments_->checked(context);
    const bool lines = lines_->checked(context);
    CString text = "--preprocess";
    // The "=" is written only when a letter follows. Comments alone give "--preprocess=c", both
    // give "--preprocess=cl", and neither gives plain "--preprocess".
    if (comments || lines) text += "=";
    if (comments) text += "c";
    if (lines) text += "l";
    return text;
}
}  // namespace OCCPreprocFile

namespace OCCCList {
CString behavior::Switch(OptionContext& context) const {
    CString text = mnemonics_->checked(context) ? "-lC" : "-lc";
    // For example, mnemonics and messages both unchecked give "-lcN".
    if (!messages_->checked(context)) text += "N";
    return text;
}
}  // namespace OCCCList

namespace OCCAssList {
CString behavior::Switch(OptionContext& context) const {
    const bool source = source_->checked(context);
    const bool runtimeInfo = runtimeInfo_->checked(context);
    if (source) return runtimeInfo ? "-lA" : "-lB";
    return runtimeInfo ? "-la" : "-lb";
}
}  // namespace OCCAssList
