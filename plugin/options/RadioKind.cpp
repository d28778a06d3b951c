/*
 * Implements a radio-group option whose value is the selected choice's index, stored as one byte
 * after a version byte or as a "state" entry. Controls are one button per choice in choice order,
 * then the group box. The value holder checks the button of the shown choice and enables each
 * button only when the option is enabled and that choice is available. A click selects the clicked
 * button's index and notifies the context.
 */
#include "options/RadioKind.h"

#include <string>

#include "options/StoredValue.h"

COHRadioDescriptor::COHRadioDescriptor(const char* name, int version, int choiceCount, std::vector<int> controlIds,
                                       std::vector<ArgSpec> args, unsigned char releaseDefault,
                                       unsigned char debugDefault, Behavior* behaviour, std::vector<CString> valueTexts)
    : COHOptionDescriptorBase3(name, version, std::move(controlIds),
                               RadioState(releaseDefault, static_cast<size_t>(choiceCount)),
                               RadioState(debugDefault, static_cast<size_t>(choiceCount)), behaviour),
      choiceCount_(choiceCount),
      args_(std::move(args)),
      valueTexts_(std::move(valueTexts)) {}

void COHRadioDescriptor::GenerateFor(const RadioState& value, ArgumentList& arguments, OptionContext& context) const {
    // All templates are passed; the behaviour picks by the value's selection.
    Behaviour().generateArgs(&value, args_, arguments, context);
}

void COHRadioOption::ReadStream(CGuByteStream& stream) {
    stored::ReadRecordVersion(stream);
    // One stored byte, checked against ChoiceCount by stored::CheckChoice.
    value.selected = stored::CheckChoice(stream.Read8(), descriptor().ChoiceCount(), descriptor().GetName());
}

void COHRadioOption::LoadValue(QvXmlNode node) {
    uint32_t state = 0;
    // A usable stored choice is narrowed to one byte; otherwise the default stays.
    if (stored::ReadChoice(node, descriptor().GetName(), stored::LastChoice(descriptor().ChoiceCount(), 0xFF), state))
        value.selected = static_cast<unsigned char>(state);
}

bool COHRadioOption::GetValueText(int, CString& text) const {
    const auto& texts = descriptor().ValueTexts();
    // Without a text for the index its decimal form is used: index 2 with no value texts gives
    // "2".
    text = value.selected < texts.size() ? texts[value.selected] : CString(std::to_string(value.selected));
    return true;
}

void COHRadioOption::WriteStream(CGuByteStream& stream) const {
    stream.Write8(1);
    stream.Write8(value.selected);
}

void COHRadioOption::SaveValue(QvXmlNode node) const {
    node.AddValue("state", static_cast<int>(value.selected));
}

void COHRadioValueHolder::UpdateControls(PageWindow& page, OptionContext& context) {
    bool enabled = Enabled(context);
    // While locked the page shows the configuration's own choice.
    const RadioState& shown = IsLocked() && live() ? live()->value : working().value;
    size_t choices = static_cast<size_t>(descriptor().ChoiceCount());
    for (size_t i = 0; i < choices; ++i) {
        DialogItem* button = Control(page, i);
        if (!button) continue;
        // Availability always comes from the working value, even while a locked page shows the
        // live choice.
        button->EnableWindow(enabled && working().value.IsAvailable(i));
        button->SetCheck(i == shown.selected ? 1 : 0);
    }
    EnableControls(page, descriptor().ControlIds(), enabled, choices);
}

void COHRadioValueHolder::OnControlCommand(int controlId, PageWindow&, OptionContext& context) {
    const auto& ids = descriptor().ControlIds();
    // The bound is the smaller of the control count and the choice count, so a short control list
    // is never read past its end.
    size_t choices = std::min(ids.size(), static_cast<size_t>(descriptor().ChoiceCount()));
    for (size_t i = 0; i < choices; ++i) {
        if (ids[i] != controlId) continue;
        // Clicking the button already selected changes nothing and raises no notice.
        if (i != working().value.selected) {
            working().value.selected = static_cast<unsigned char>(i);
            context.optionChanged(&working());
        }
        return;
    }
}
