/*
 * Implements the edit-text kinds. The option keeps a CString, stored as an edit-text record in
 * streams or through the edittext XML helpers. The holder moves text between the working copy and
 * the edit control, and the behaviour's validate must accept the text before it is stored. A
 * browse button, when the descriptor has one, opens a file dialog whose collapsed path replaces
 * the value; the button handler runs the same dialog for callers that hold only the text.
 */
#include "options/EditKinds.h"

#include "options/EditText.h"

// Returns false and leaves chosen untouched when the dialog ends with anything but IDOK.
bool FileDialogSettings::Choose(const CString& current, CString& chosen) const {
    HkFileDialog dialog(openDialog, defaultExtension, current, dialogFlags, fileFilter, nullptr);
    if (dialog.DoModal() != IDOK) return false;
    dialog.GetCollapsedPath(chosen);
    return true;
}

COHEditDescriptor::COHEditDescriptor(const char* name, int version, std::vector<int> controlIds, ArgSpec args,
                                     CString releaseDefault, CString debugDefault, Behavior* behaviour)
    : COHOptionDescriptorBase3(name, version, std::move(controlIds), std::move(releaseDefault), std::move(debugDefault),
                               behaviour),
      args_(std::move(args)) {}

void COHEditDescriptor::GenerateFor(const CString& value, ArgumentList& arguments, OptionContext& context) const {
    Behaviour().generateArgs(&value, std::span<const ArgSpec>(&args_, 1), arguments, context);
}

// target must be a COHEditOption. The prefix is placed before this descriptor's default, so prefix
// "-I" and default "inc" give "-Iinc".
void COHEditDescriptor::SetValueFromDefault(bool debug, const CString& prefix, COHOption* target) const {
    static_cast<COHEditOption*>(target)->value = prefix + Default(debug);
}

void COHEditDescriptor::GetValueText(const COHOption* option, CString& text) const {
    text = static_cast<const COHEditOption*>(option)->value;
}

void COHEditOption::ReadStream(CGuByteStream& stream) {
    value = edittext::ReadRecord(stream);
}

void COHEditOption::LoadValue(QvXmlNode node) {
    value = edittext::Load(node);
}

bool COHEditOption::GetValueText(int, CString& text) const {
    text = value;
    return true;
}

void COHEditOption::WriteStream(CGuByteStream& stream) const {
    edittext::WriteRecord(stream, value);
}

void COHEditOption::SaveValue(QvXmlNode node) const {
    edittext::Save(node, value);
}

// Writes the working text into the edit on every call; nothing records what was last shown.
void COHEditValueHolder::UpdateControls(PageWindow& page, OptionContext& context) {
    if (DialogItem* edit = Control(page)) edit->SetWindowText(working().value.str());
    EnableControls(page, descriptor().ControlIds(), Enabled(context));
}

// The nonzero test keeps a field without a button, where BrowseButton is 0, from treating id 0 as
// its button. Every other command commits without reporting.
void COHEditValueHolder::OnControlCommand(int controlId, PageWindow& page, OptionContext& context) {
    if (controlId != 0 && controlId == descriptor().BrowseButton())
        browse(page, context);
    else
        commit(page, context, false);
}

// Here the refusal is reported to the user, and the commit's result is the holder's verdict.
bool COHEditValueHolder::ValidateControls(PageWindow& page, OptionContext& context) {
    return commit(page, context, true);
}

// A missing control counts as accepted. Refused text leaves the working copy as it was, and only
// text that differs from it is stored and reported to the context.
bool COHEditValueHolder::commit(PageWindow& page, OptionContext& context, bool reporting) {
    DialogItem* edit = Control(page);
    if (!edit) return true;
    CString text(edit->GetWindowText());
    CString message;
    if (!descriptor().Behaviour().validate(text, context, message)) {
        if (reporting) edittext::Refuse(page, descriptor().FirstControl(), message);
        return false;
    }
    if (text != working().value) {
        working().value = text;
        context.optionChanged(&working());
    }
    return true;
}

// The dialog starts from the edit's current text, which may not be committed yet. A cancelled or
// unchanged choice does nothing. Otherwise the value is stored and reported, and UpdateControls
// writes it back into the edit.
void COHEditValueHolder::browse(PageWindow& page, OptionContext& context) {
    DialogItem* edit = Control(page);
    CString chosen;
    if (!descriptor().FileDialog()->Choose(CString(edit ? edit->GetWindowText() : std::string()), chosen)) return;
    if (chosen == working().value) return;
    working().value = chosen;
    context.optionChanged(&working());
    UpdateControls(page, context);
}

// The dialog settings are kept by value in the descriptor, and the button handler holds a
// reference to them.
COHEditBDescriptor::COHEditBDescriptor(const char* name, int version, std::vector<int> controlIds, ArgSpec args,
                                       CString releaseDefault, CString debugDefault, FileDialogSettings dialog,
                                       Behavior* behaviour)
    : COHEditDescriptor(name, version, std::move(controlIds), std::move(args), std::move(releaseDefault),
                        std::move(debugDefault), behaviour),
      dialog_(std::move(dialog)) {}

// On cancel, text keeps its value; otherwise it becomes the chosen path.
bool COHEditButtonDescriptor::fileDialogButtonHandler::OnButton(CString& text) const {
    CString chosen;
    if (!settings_.Choose(text, chosen)) return false;
    text = chosen;
    return true;
}
