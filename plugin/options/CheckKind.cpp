/*
 * Implements the check-box option. The descriptor keeps one template per state and passes both to
 * the option's behavior. The option stores its state as one byte in the binary stream and in XML.
 * The holder shows the working value on the dialog page and toggles it on a click.
 */
#include "options/CheckKind.h"

#include "options/StoredValue.h"

COHCheckDescriptor::COHCheckDescriptor(const char* name, int version, std::vector<int> controlIds,
                                       ArgSpec argsUnchecked, ArgSpec argsChecked, unsigned char releaseDefault,
                                       unsigned char debugDefault, Behavior* behaviour)
    : COHOptionDescriptorBase3(name, version, std::move(controlIds), releaseDefault, debugDefault, behaviour),
      args_{std::move(argsUnchecked), std::move(argsChecked)} {}

void COHCheckDescriptor::GenerateFor(const unsigned char& value, ArgumentList& arguments,
                                     OptionContext& context) const {
    Behaviour().generateArgs(&value, args_, arguments, context);
}

// The stream holds a record version and then the state byte; WriteStream writes version 1 first.
void COHCheckOption::ReadStream(CGuByteStream& stream) {
    stored::ReadRecordVersion(stream);
    value = stream.Read8();
}

void COHCheckOption::LoadValue(QvXmlNode node) {
    uint32_t state = 0;
    // The value changes only when ReadState reports success, so a node without this state keeps
    // the current value.
    if (stored::ReadState(node, descriptor().GetName(), 0xFF, state)) value = static_cast<unsigned char>(state);
}

bool COHCheckOption::GetValueText(int, CString& text) const {
    // Any non-zero value reads as On.
    text = value ? "On" : "Off";
    return true;
}

void COHCheckOption::WriteStream(CGuByteStream& stream) const {
    stream.Write8(1);
    stream.Write8(value);
}

void COHCheckOption::SaveValue(QvXmlNode node) const {
    node.AddValue("state", static_cast<int>(value));
}

void COHCheckValueHolder::UpdateControls(PageWindow& page, OptionContext& context) {
    if (DialogItem* box = Control(page)) box->SetCheck(working().value ? 1 : 0);
    EnableControls(page, descriptor().ControlIds(), Enabled(context));
}

void COHCheckValueHolder::OnControlCommand(int controlId, PageWindow&, OptionContext& context) {
    // Commands from the option's other controls are ignored; only its first control toggles the
    // value.
    if (controlId != descriptor().FirstControl()) return;
    // A click flips 0 to 1, and any non-zero value to 0, then reports the changed working option
    // to the context.
    working().value = working().value == 0 ? 1 : 0;
    context.optionChanged(&working());
}
