/*
 * Carries out the configuration page's behaviours: the program entry's argument and the updates
 * that keep its radio and label in line with the override box, the first-time search path, and the
 * raw binary image argument with its field check. The entry conversions read retired options of
 * older projects and derive the current entry options from them. Each behaviour reads the other
 * linker options through the OptionContext it is given.
 */
#include "tools/linker/ConfigBehaviors.h"

#include "resources/LoadStr.h"
#include "resources/StringIds.h"
#include "tools/linker/LinkerOptions.h"

namespace OHXCom {

using namespace linker;
using COHConf::All;
using COHConf::Checked;
using COHConf::Selected;

namespace OXProgramEntryLabel {

void behavior::generateArgs(const unsigned char*, std::span<const ArgSpec> args, ArgumentList& arguments,
                            OptionContext& context) {
    const CString& label = xcProgramEntryLabel.value(context);
    // Nothing is emitted for an empty label or while the application defines the entry; otherwise
    // the label fills the first argument spec.
    if (label.IsEmpty() || xcProgramEntryLabelSelect.selected(context) != kEntryLabel) return;
    EmitState(args, 0, arguments, label);
}

bool behavior::convert(unsigned char* value, OptionContext& context) {
    const CString& label = xcProgramEntryLabel.value(context);
    // Example: an older project with use checked and label "?C_STARTUP" gets 0, while one with
    // label "main", or with use clear, gets 1.
    const bool ownLabel = !label.IsEmpty() && label != kDefaultEntryLabel;
    *value = !xcUseProgramEntryLabel.checked(context) || ownLabel ? 1 : 0;
    return true;
}

radioBehavior::radioBehavior() : enabledWhile(Checked(&xcOverrideProgramEntryLabel)) {}

bool radioBehavior::update(COHConf::MultiState<unsigned char>* value, OptionContext& context) {
    // The selection is forced back to the entry label only while the override box is clear; false
    // means nothing was changed.
    if (xcOverrideProgramEntryLabel.checked(context) || value->selected == kEntryLabel) return false;
    value->selected = kEntryLabel;
    return true;
}

bool radioBehavior::convert(COHConf::MultiState<unsigned char>* value, OptionContext& context) {
    value->selected = xcUseProgramEntryLabel.checked(context) ? kEntryLabel : kDefinedByApplication;
    return true;
}

editBehavior::editBehavior()
    : enabledWhile(All(Checked(&xcOverrideProgramEntryLabel), Selected(&xcProgramEntryLabelSelect, kEntryLabel))) {}

bool editBehavior::update(CString* value, OptionContext& context) {
    // While the edit is enabled the user's label is kept; otherwise it is reset to the default
    // once, so later updates return false.
    if (isEnabled(context) || *value == kDefaultEntryLabel) return false;
    *value = kDefaultEntryLabel;
    return true;
}

bool useBehavior::convert(unsigned char* value, OptionContext& context) {
    *value = xcLibIgnore.checked(context) ? 0 : 1;
    return true;
}

}  // namespace OXProgramEntryLabel

bool OXIncludes::xbehavior::update(CString* value, OptionContext&) {
    // Only the placeholder of a new configuration is replaced; any text the user wrote, even an
    // empty one, is kept.
    if (*value != kUninitialized) return false;
    *value = "$TOOLKIT_DIR$\\LIB\\";
    return true;
}

namespace OXRawBinaryImage {

void fileBehavior::generateArgs(const CString* value, std::span<const ArgSpec>, ArgumentList& arguments,
                                OptionContext& context) {
    const CString& symbol = RawBinarySymbol.value(context);
    const CString& segment = RawBinarySegment.value(context);
    const CString& align = RawBinaryAlign.value(context);
    // All four parts are needed; with any of them empty no argument is produced at all, rather
    // than a partial one.
    if (value->IsEmpty() || symbol.IsEmpty() || segment.IsEmpty() || align.IsEmpty()) return;
    arguments.AddTail("--image_input=" + *value + "," + symbol + "," + segment + "," + align);
}

bool paramBehavior::validate(const CString& text, OptionContext& context, CString& message) {
    // Valid when both this parameter and the file are empty or both are given; for example, a
    // symbol with no file fails with IDS_RAW_BINARY_INCOMPLETE.
    if (text.IsEmpty() == RawBinaryFile.value(context).IsEmpty()) return true;
    message = CString(LoadStr(IDS_RAW_BINARY_INCOMPLETE));
    return false;
}

}  // namespace OXRawBinaryImage

}  // namespace OHXCom
