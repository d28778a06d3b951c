/*
 * Implements a read-only text option whose value is an internal text, a TAB and a display text,
 * plus a variant that picks its value from a popup menu. The option stores its value with the
 * edittext record and "state" helpers. The value holder shows only the display part in the field,
 * validates only the internal part through the behaviour, and lets a nonzero menu button replace
 * the working value. The menu variant hands menu contents, command-to-value mapping, validity and
 * display text to an EditMenuProvider that it holds by reference, so the provider must outlive the
 * descriptor.
 */
#include "options/EditROKinds.h"

#include "options/EditText.h"
#include "options/OptionMessages.h"

COHEditRODescriptor::COHEditRODescriptor(const char* name, int version, std::vector<int> controlIds, ArgSpec args,
                                         CString releaseDefault, CString debugDefault, Behavior* behaviour)
    : COHOptionDescriptorBase3(name, version, std::move(controlIds), std::move(releaseDefault), std::move(debugDefault),
                               behaviour),
      args_(std::move(args)) {}

void COHEditRODescriptor::GenerateFor(const CString& value, ArgumentList& arguments, OptionContext& context) const {
    // The single ArgSpec is wrapped as a one-element span, the same shape the behaviour gets from
    // kinds that have one template per choice.
    Behaviour().generateArgs(&value, std::span<const ArgSpec>(&args_, 1), arguments, context);
}

void COHEditROOption::ReadStream(CGuByteStream& stream) {
    // Reads back what WriteStream writes: the record version byte, then the string.
    value = edittext::ReadRecord(stream);
}

void COHEditROOption::LoadValue(QvXmlNode node) {
    value = edittext::Load(node);
}

bool COHEditROOption::GetValueText(int, CString& text) const {
    // The value text keeps both parts; the menu kind also appends a TAB and the provider's display
    // text, so "x" becomes "x\t" followed by DisplayText("x").
    text = descriptor().ValueText(value);
    return true;
}

void COHEditROOption::WriteStream(CGuByteStream& stream) const {
    edittext::WriteRecord(stream, value);
}

void COHEditROOption::SaveValue(QvXmlNode node) const {
    edittext::Save(node, value);
}

void COHEditROValueHolder::UpdateControls(PageWindow& page, OptionContext& context) {
    // The base kind's MenuButton returns 0, so plain read-only fields never reach the icon step.
    if (int button = descriptor().MenuButton(); button && descriptor().ShowsIcon())
        if (DialogItem* item = page.GetDlgItem(button)) item->SetImage(EditMenuIconName());
    // Only the display part is shown: "OPT\tOptimise" shows "Optimise", and "OPT" with no TAB
    // shows "OPT".
    if (DialogItem* field = Control(page)) field->SetWindowText(edittext::DisplayPart(working().value).str());
    // The menu button is among ControlIds, so it is enabled and disabled together with the field.
    EnableControls(page, descriptor().ControlIds(), Enabled(context));
}

void COHEditROValueHolder::OnControlCommand(int controlId, PageWindow& page, OptionContext& context) {
    // The zero check matters for the base kind, whose MenuButton is 0: a command from control 0
    // must not open a menu.
    if (controlId == 0 || controlId != descriptor().MenuButton()) return;
    CString chosen;
    // A cancelled menu or a pick equal to the current value changes nothing and raises no change
    // notice.
    if (!descriptor().PickFromMenu(context, chosen) || chosen == working().value) return;
    working().value = chosen;
    // The context is told first; UpdateControls then reads the new working value and shows its
    // display part.
    context.optionChanged(&working());
    UpdateControls(page, context);
}

bool COHEditROValueHolder::ValidateControls(PageWindow& page, OptionContext& context) {
    CString message;
    // Only the internal part is validated, so "OPT\tOptimise" is checked as "OPT"; on refusal the
    // message is shown and the first control gets focus with its text selected.
    if (descriptor().Behaviour().validate(edittext::InternalPart(working().value), context, message)) return true;
    edittext::Refuse(page, descriptor().FirstControl(), message);
    return false;
}

COHEditMenuDescriptor::COHEditMenuDescriptor(const char* name, int version, std::vector<int> controlIds, ArgSpec args,
                                             CString releaseDefault, CString debugDefault,
                                             const EditMenuProvider& provider, bool showIcon, Behavior* behaviour)
    : COHEditRODescriptor(name, version, std::move(controlIds), std::move(args), std::move(releaseDefault),
                          std::move(debugDefault), behaviour),
      provider_(provider),
      showIcon_(showIcon) {}

bool COHEditMenuDescriptor::PickFromMenu(OptionContext& context, CString& value) const {
    std::vector<std::pair<int, std::string>> entries;
    for (const auto& entry : provider_.BuildMenu(context)) entries.emplace_back(entry.command, entry.label.str());
    int command = TrackPopupMenu(entries);
    // Command 0 is read as no choice, so a provider entry with command 0 could never be picked.
    if (command == 0) return false;
    value = provider_.ValueForCommand(command, context);
    return true;
}

CString COHEditMenuDescriptor::ValueText(const CString& value) const {
    // Example: value "O2" gives "O2\t" followed by the provider's display text for "O2".
    return value + "\t" + provider_.DisplayText(value);
}

CString COHEditMenuDescriptor::Checked(const CString& value) const {
    if (provider_.IsValid(value)) return value;
    CString replacement = provider_.Replacement(value);
    // An empty value is replaced silently; a non-empty rejected one logs its display part, then
    // the replacement's.
    if (!value.IsEmpty()) {
        HkLogClient log("Build", "VEK");
        log.Write(FormatMessage(22134, edittext::DisplayPart(value)));
        log.Write(FormatMessage(22135, edittext::DisplayPart(replacement)));
    }
    return replacement;
}
