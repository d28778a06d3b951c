/*
 * Implements the assembler behaviours that build combined switches or check numeric fields. Most
 * generateArgs overrides read sibling declarations through pointers given to their constructors.
 * They then either return without arguments or pass a suffix built from those siblings to
 * EmitState with the declaration's own templates. The processor and listing switches instead build
 * an ArgSpec directly, and the field check hands its text to util::CheckRange.
 */
#include "tools/assembler/AssemblerBehaviors.h"

#include "behaviours/util/RangeCheck.h"
#include "devices/ProcessorList.h"
#include "target/CurrentDevice.h"
#include "target/ProcessorPredicates.h"
#include "target/TargetOptions.h"
#include "tools/assembler/AssemblerOptions.h"

namespace {

// The checked state's template of a check box.
constexpr size_t kChecked = 1;

}  // namespace

// The option's own value is ignored. A generic variant has a code in [0,
// devices::kFirstNamedProcessorCode) and carries its own switch text, emitted as is. A named part,
// or no selection, falls through to "-v" followed by the current device's core variant; a part
// whose coreVariant is 3 yields "-v" with "3".
void dAProcessor::behavior::generateArgs(const unsigned char*, std::span<const ArgSpec>, ArgumentList& arguments,
                                         OptionContext& context) {
    const COHConf::ListItem* item = general::VariantProcessor.selectedItem(context);
    if (item && item->id >= 0 && item->id < devices::kFirstNamedProcessorCode) {
        item->args.Emit(arguments);
        return;
    }
    ArgSpec("-v").Emit(arguments, CString(std::to_string(target::CurrentDevice(context).coreVariant)));
}

void OAEnhancedCore::behavior::generateArgs(const unsigned char* value, std::span<const ArgSpec> args,
                                            ArgumentList& arguments, OptionContext& context) {
    // Emits nothing unless the general enhanced-core box is checked or the target reports the
    // enhanced core in effect. Otherwise the state picks the template and "_enhancedCore" is the
    // suffix.
    if (!general::GGEnhancedCore.checked(context) && !target::EnhancedCoreInEffect(context)) return;
    EmitState(args, *value ? 1 : 0, arguments, "_enhancedCore");
}

void OACode::args::generateArgs(const COHConf::MultiState<unsigned char>* value, std::span<const ArgSpec> templates,
                                ArgumentList& arguments, OptionContext& context) {
    CString suffix;
    // The suffix follows AWarnWhat: the single warning's text, or "from-to" such as "3-7" for a
    // range. Any other choice, all warnings included, leaves it empty.
    switch (what_->selected(context)) {
        case assembler::kWarnOne:
            suffix = one_->value(context);
            break;
        case assembler::kWarnRange:
            suffix = from_->value(context) + "-" + to_->value(context);
            break;
        default:
            break;
    }
    EmitState(templates, value->selected, arguments, suffix);
}

OACode::ifOne::ifOne(const COHConf::Radio* what) : enabledWhile(COHConf::Selected(what, assembler::kWarnOne)) {}

OACode::ifRange::ifRange(const COHConf::Radio* what) : enabledWhile(COHConf::Selected(what, assembler::kWarnRange)) {}

void OIADEBUG::behavior::generateArgs(const unsigned char* value, std::span<const ArgSpec> args,
                                      ArgumentList& arguments, OptionContext& context) {
    // Unchecked emits nothing. Because only the checked case continues, kChecked is passed as the
    // state below.
    if (!*value) return;
    static constexpr const char* kLetters[] = {"", "e", "n"};
    // DebugInfo's choice indexes the letters in control order: references gives "", embedded "e"
    // and suppressed "n". An index past the table falls back to "".
    unsigned kind = debugInfo_->selected(context);
    EmitState(args, kChecked, arguments, kind < std::size(kLetters) ? kLetters[kind] : "");
}

void OAListing::behavior::generateArgs(const unsigned char* value, std::span<const ArgSpec>, ArgumentList& arguments,
                                       OptionContext& context) {
    CString letters;
    // With conditional listing on, E is added when macro expansions are off, and A, O and M when
    // their boxes are on. With it off, the single letter D is used.
    if (*value) {
        if (!watched_.macroExpansions->checked(context)) letters += "E";
        if (watched_.assembledOnly->checked(context)) letters += "A";
        if (watched_.multiLine->checked(context)) letters += "O";
        if (watched_.macroDefinitions->checked(context)) letters += "M";
    } else {
        letters = "D";
    }
    // Conditional listing on with only macro expansions checked leaves the letters empty, so no
    // "-c" is emitted.
    if (!letters.IsEmpty()) ArgSpec("-c").Emit(arguments, letters);
}

void OAXRef::behavior::generateArgs(const unsigned char* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                                    OptionContext& context) {
    // Only a checked cross reference emits. Letters follow the fixed order D, I, 2, so defines
    // plus dual gives "D2".
    if (!*value) return;
    CString letters;
    if (defines_->checked(context)) letters += "D";
    if (internal_->checked(context)) letters += "I";
    if (dual_->checked(context)) letters += "2";
    EmitState(args, kChecked, arguments, letters);
}

// The bounds come from the subclass constructors: 1 to 1342177279 errors, 10 to 150 page lines and
// 2 to 9 tab columns.
bool NumericFieldBehavior::validate(const CString& text, OptionContext&, CString& message) {
    return util::CheckRange(text, minimum_, maximum_, message);
}
