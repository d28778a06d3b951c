/*
 * Implements the check-list option kind, where each item carries one checked flag. The descriptor
 * builds its release and debug defaults from the items' flags and takes its choice version from
 * them. The option stores the flags as bytes in a stream, or in XML as a "state" string of '1' and
 * '0'. The value holder mirrors the working copy into a list box with check boxes and keeps shown_
 * as the state last written, so the box is redrawn only when flags differ. User clicks on enabled
 * lines are copied back and reported to the context.
 */
#include "options/CheckListKind.h"

#include <algorithm>

#include "options/StoredValue.h"
#include "platform/MessageException.h"

#include <string>

namespace {

// The default holds one entry per item: that item's debug flag for the debug default, its release
// flag otherwise.
CheckListState defaults(const std::vector<COHConf::CheckListItem>& items, bool debug) {
    CheckListState state(items.size());
    for (size_t i = 0; i < items.size(); ++i) state.checked[i] = debug ? items[i].debug : items[i].release;
    return state;
}

// Returns the largest addedInVersion over all items, or 0 for an empty list. For example, items
// added in 1, 3 and 2 give 3, which becomes the choice version's current value.
unsigned highestAddedVersion(const std::vector<COHConf::CheckListItem>& items) {
    unsigned version = 0;
    for (const auto& item : items) version = std::max(version, item.addedInVersion);
    return version;
}

}  // namespace

// The defaults are built from items before it is moved. choices_ then reads items_, which is
// already filled because items_ is declared before choices_ and members are initialised in
// declaration order.
COHCheckListDescriptor::COHCheckListDescriptor(const char* name, int version, std::vector<int> controlIds,
                                               std::vector<COHConf::CheckListItem> items, Behavior* behaviour)
    : COHOptionDescriptorBase3(name, version, std::move(controlIds), defaults(items, false), defaults(items, true),
                               behaviour),
      items_(std::move(items)),
      choices_(highestAddedVersion(items_)) {}

// Emits one template per item: the checked one when Effective(i) holds, the unchecked one
// otherwise. Only the first min(item count, entry count) items are emitted, so a value with fewer
// entries than items leaves the rest out.
void COHCheckListDescriptor::GenerateFor(const CheckListState& value, ArgumentList& arguments,
                                         OptionContext& context) const {
    size_t count = std::min(items_.size(), value.Count());
    for (size_t i = 0; i < count; ++i) {
        const ArgSpec& args = value.Effective(i) ? items_[i].checked : items_[i].unchecked;
        Behaviour().generateArgs(&value, std::span<const ArgSpec>(&args, 1), arguments, context);
    }
}

// The layout is the record version, a 32-bit count, then one byte per entry.
void COHCheckListOption::ReadStream(CGuByteStream& stream) {
    stored::ReadRecordVersion(stream);
    uint32_t count = stream.Read32();
    // Each entry takes one byte, so a count larger than the bytes left cannot be read. Refusing it
    // before the loop avoids growing the vectors to a bogus size.
    if (count > stream.Remaining())
        throw stored::OptionError(descriptor().GetName(), "check list of " + std::to_string(count) +
                                                              " items, but only " + std::to_string(stream.Remaining()) +
                                                              " bytes left");
    // Read entries come back enabled with 0 as their disabled value, and the count is kept as
    // stored rather than trimmed to the descriptor's items.
    CheckListState read;
    for (uint32_t i = 0; i < count; ++i) {
        read.checked.push_back(stream.Read8());
        read.enabled.push_back(1);
        read.valueWhenDisabled.push_back(0);
    }
    value = std::move(read);
}

// A missing "state" leaves the value unchanged. Each character sets one entry, '1' as checked and
// anything else as unchecked; surplus characters are ignored. For example, "10" on a three-entry
// value sets entries 0 and 1 and keeps entry 2.
void COHCheckListOption::LoadValue(QvXmlNode node) {
    CString text;
    if (!node.GetValue("state", text)) return;
    size_t count = std::min(static_cast<size_t>(text.GetLength()), value.Count());
    for (size_t i = 0; i < count; ++i) value.checked[i] = text.str()[i] == '1' ? 1 : 0;
}

// Loads first, so that AdjustLoaded sees the parsed flags.
void COHCheckListOption::LoadValueAndAdjust(QvXmlNode node, int adjustment) {
    LoadValue(node);
    descriptor().AdjustLoaded(value, adjustment);
}

// The index argument is ignored and the result is always true. The text has one character per
// entry, for example {1,0,1} gives "101".
bool COHCheckListOption::GetValueText(int, CString& text) const {
    text.Empty();
    for (uint8_t checked : value.checked) text += checked ? '1' : '0';
    return true;
}

// After the leading byte, the count and the 0/1 flag bytes follow the layout that ReadStream reads
// after the record version.
void COHCheckListOption::WriteStream(CGuByteStream& stream) const {
    stream.Write8(1);
    stream.Write32(static_cast<uint32_t>(value.Count()));
    for (uint8_t checked : value.checked) stream.Write8(checked ? 1 : 0);
}

// Stores under "state" the same '1'/'0' text that LoadValue parses.
void COHCheckListOption::SaveValue(QvXmlNode node) const {
    CString text;
    GetValueText(0, text);
    node.AddValue("state", text);
}

// Flipping enabled[0] is enough because UpdateControls compares both the checked and the enabled
// vectors. For an empty list, the pushed entry makes the vector lengths differ instead.
COHCheckListValueHolder::COHCheckListValueHolder(COHCheckListOption& option, OptionContext& context)
    : holderBase(option, context), shown_(option.value) {
    // Differ from the value from the start, so that the first update writes
    // the controls.
    if (!shown_.enabled.empty())
        shown_.enabled[0] ^= 1;
    else
        shown_.enabled.push_back(0);
}

// Only the first control is subclassed, and only once; other ids and repeated calls report
// success. The result is false only when the box is missing or cannot be subclassed, and a later
// call then tries again.
bool COHCheckListValueHolder::AttachControl(int controlId, PageWindow& page) {
    if (attached_) return true;
    if (controlId != descriptor().FirstControl()) return true;
    DialogItem* box = page.GetDlgItem(controlId);
    attached_ = box && box->Subclass();
    return attached_;
}

// Rebuilds the lines in item order, storing each item's index as the line's data. The horizontal
// scroll width is set to the widest label's extent plus 40.
void COHCheckListValueHolder::refill(DialogItem& box) const {
    box.ResetContent();
    int widest = 0;
    const auto& items = descriptor().Items();
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string& label = items[i].label.Get().str();
        box.SetItemData(box.AddString(label), i);
        widest = std::max(widest, box.TextExtent(label));
    }
    box.SetHorizontalExtent(widest + 40);
}

// Enabling is refreshed on every call, but the box is touched only when the checked or enabled
// flags differ from shown_. The box is refilled when its line count differs from the item count.
// Then each line, up to the shorter of lines and entries, gets its enabled state and its Effective
// check.
void COHCheckListValueHolder::UpdateControls(PageWindow& page, OptionContext& context) {
    EnableControls(page, descriptor().ControlIds(), Enabled(context));
    const CheckListState& value = working().value;
    if (shown_.checked == value.checked && shown_.enabled == value.enabled) return;
    DialogItem* box = Control(page);
    if (!box) return;
    if (static_cast<size_t>(box->GetCount()) != descriptor().Items().size()) refill(*box);
    size_t lines = std::min(static_cast<size_t>(box->GetCount()), value.Count());
    for (size_t i = 0; i < lines; ++i) {
        box->EnableLine(static_cast<int>(i), value.enabled[i] != 0);
        box->SetLineCheck(static_cast<int>(i), value.Effective(i) != 0);
    }
    shown_ = value;
}

// Only enabled entries are read back, so a disabled entry keeps its stored flag whatever the box
// shows. The context is told only when at least one flag changed, and shown_ is set first so the
// next UpdateControls does not redraw the box.
void COHCheckListValueHolder::OnControlCommand(int controlId, PageWindow& page, OptionContext& context) {
    if (controlId != descriptor().FirstControl()) return;
    DialogItem* box = Control(page);
    if (!box) return;
    CheckListState& value = working().value;
    bool changed = false;
    size_t lines = std::min(static_cast<size_t>(box->GetCount()), value.Count());
    for (size_t i = 0; i < lines; ++i) {
        if (!value.enabled[i]) continue;
        uint8_t state = box->GetLineCheck(static_cast<int>(i)) ? 1 : 0;
        if (state != value.checked[i]) {
            value.checked[i] = state;
            changed = true;
        }
    }
    if (!changed) return;
    shown_ = value;
    context.optionChanged(&working());
}
