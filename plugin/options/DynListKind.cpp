/*
 * Implements the dynamic-list kind, whose value is the chosen entry's text. It is stored as an
 * edit-text record in streams and as "state" in XML. The holder fills the list from entries the
 * descriptor computes for the current context and selects the chosen text.
 */
#include "options/DynListKind.h"

#include "options/EditText.h"

// Each default text is wrapped in a DynListState as its chosen entry.
COHDynListDescriptor::COHDynListDescriptor(const char* name, int version, std::vector<int> controlIds, ArgSpec args,
                                           CString releaseDefault, CString debugDefault, EntrySource entries,
                                           Behavior* behaviour)
    : COHOptionDescriptorBase3(name, version, std::move(controlIds), COHConf::DynListState{std::move(releaseDefault)},
                               COHConf::DynListState{std::move(debugDefault)}, behaviour),
      args_(std::move(args)),
      entries_(std::move(entries)) {}

void COHDynListDescriptor::GenerateFor(const COHConf::DynListState& value, ArgumentList& arguments,
                                       OptionContext& context) const {
    Behaviour().generateArgs(&value, std::span<const ArgSpec>(&args_, 1), arguments, context);
}

// Expects a COHDynListOption of this kind, as it casts without checking.
void COHDynListDescriptor::GetValueText(const COHOption* option, CString& text) const {
    text = static_cast<const COHDynListOption*>(option)->value.chosen;
}

void COHDynListOption::ReadStream(CGuByteStream& stream) {
    value.chosen = edittext::ReadRecord(stream);
}

// A missing "state" keeps the current choice.
void COHDynListOption::LoadValue(QvXmlNode node) {
    CString text;
    if (node.GetValue("state", text)) value.chosen = text;
}

bool COHDynListOption::GetValueText(int, CString& text) const {
    text = value.chosen;
    return true;
}

void COHDynListOption::WriteStream(CGuByteStream& stream) const {
    edittext::WriteRecord(stream, value.chosen);
}

void COHDynListOption::SaveValue(QvXmlNode node) const {
    node.AddValue("state", value.chosen);
}

// Enabling is set on every call, but the list is rebuilt only when the chosen text differs from
// shownText_. Entries that change while the choice stays the same are therefore not re-read. A
// choice not found among the entries is passed to SetCurSel as FindStringExact returns it.
void COHDynListValueHolder::UpdateControls(PageWindow& page, OptionContext& context) {
    EnableControls(page, descriptor().ControlIds(), Enabled(context));
    DialogItem* list = Control(page);
    if (!list || shownText_ == working().value.chosen) return;
    list->ResetContent();
    for (const CString& entry : descriptor().Entries(context)) list->AddString(entry.str());
    list->SetCurSel(list->FindStringExact(working().value.chosen.str()));
    shownText_ = working().value.chosen;
}

// Commands with no selection are ignored, and a selection equal to the current choice changes
// nothing. shownText_ takes the new choice so the next refresh does not rebuild the list.
void COHDynListValueHolder::OnControlCommand(int controlId, PageWindow& page, OptionContext& context) {
    if (controlId != descriptor().FirstControl()) return;
    DialogItem* list = Control(page);
    if (!list || list->GetCurSel() < 0) return;
    CString chosen(list->GetLBText(list->GetCurSel()));
    if (chosen == working().value.chosen) return;
    working().value.chosen = chosen;
    shownText_ = chosen;
    context.optionChanged(&working());
}
