/*
 * Implements a drop-down list option whose value holds the selected item's position, while
 * declarations name items by id. The descriptor turns default ids into positions, keeps an
 * id-to-position table, and sizes its choice version from the highest addedInVersion. The option
 * stores the position as a version byte plus 32 bits, or as a "state" entry. The value holder
 * lists only available items and stores each item's position as the line's item data, so combo
 * lines and positions differ once items are withheld. It also caches the last shown state to skip
 * needless refills.
 */
#include "options/ListKind.h"

#include <algorithm>
#include <string>

#include "options/StoredValue.h"

namespace {

// The table is indexed by id, with -1 for unused ids, and a duplicate id keeps its first position.
// For ids {5,-1,5,2} the table has six slots, slot 5 = 0 and slot 2 = 3. With no ids at all it is
// empty.
std::vector<int> positionsById(const std::vector<COHConf::ListItem>& items) {
    int largest = -1;
    for (const auto& item : items) largest = std::max(largest, item.id);
    std::vector<int> positions(static_cast<size_t>(largest + 1), -1);
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].id >= 0 && positions[static_cast<size_t>(items[i].id)] < 0)
            positions[static_cast<size_t>(items[i].id)] = static_cast<int>(i);
    return positions;
}

unsigned highestAddedVersion(const std::vector<COHConf::ListItem>& items) {
    unsigned version = 0;
    // An empty item list gives version 0.
    for (const auto& item : items) version = std::max(version, item.addedInVersion);
    return version;
}

unsigned positionOr0(const std::vector<int>& positions, int id) {
    // An unknown or negative default id falls back to position 0: id 7 against a six-slot table
    // gives 0.
    return id >= 0 && static_cast<size_t>(id) < positions.size() && positions[static_cast<size_t>(id)] >= 0
               ? static_cast<unsigned>(positions[static_cast<size_t>(id)])
               : 0;
}

}  // namespace

COHListDescriptor::COHListDescriptor(const char* name, int version, std::vector<int> controlIds,
                                     std::vector<COHConf::ListItem> items, int releaseDefaultId, int debugDefaultId,
                                     Behavior* behaviour)
    : COHOptionDescriptorBase3(name, version, std::move(controlIds),
                               ListState(positionOr0(positionsById(items), releaseDefaultId), items.size()),
                               ListState(positionOr0(positionsById(items), debugDefaultId), items.size()), behaviour),
      items_(std::move(items)),
      positionOfId_(positionsById(items_)),
      choices_(highestAddedVersion(items_)),
      releaseDefaultId_(releaseDefaultId),
      debugDefaultId_(debugDefaultId) {}

int COHListDescriptor::PositionOf(int id) const {
    // Negative, out-of-range and unused ids all give -1.
    return id >= 0 && static_cast<size_t>(id) < positionOfId_.size() ? positionOfId_[static_cast<size_t>(id)] : -1;
}

int COHListDescriptor::IdAt(unsigned position) const {
    return position < items_.size() ? items_[position].id : -1;
}

void COHListDescriptor::GenerateFor(const ListState& value, ArgumentList& arguments, OptionContext& context) const {
    std::span<const ArgSpec> selected;
    // An out-of-range selection leaves the span empty; the behaviour is still called, with no
    // template.
    if (value.selected < items_.size()) selected = std::span<const ArgSpec>(&items_[value.selected].args, 1);
    Behaviour().generateArgs(&value, selected, arguments, context);
}

void COHListOption::ReadStream(CGuByteStream& stream) {
    stored::ReadRecordVersion(stream);
    int count = static_cast<int>(descriptor().Items().size());
    // The stored 32-bit position is checked against the current item count through
    // stored::CheckChoice.
    value.selected = stored::CheckChoice(stream.Read32(), count, descriptor().GetName());
}

void COHListOption::LoadValue(QvXmlNode node) {
    uint32_t state = 0;
    int count = static_cast<int>(descriptor().Items().size());
    // The default position stays in place unless ReadChoice reports a usable stored choice.
    if (stored::ReadChoice(node, descriptor().GetName(), stored::LastChoice(count, UINT32_MAX), state))
        value.selected = state;
}

bool COHListOption::GetValueText(int, CString& text) const {
    const auto& items = descriptor().Items();
    // Without a value text the decimal position is used: position 3 gives "3".
    if (value.selected < items.size() && !items[value.selected].valueText.IsEmpty())
        text = items[value.selected].valueText;
    else
        text = CString(std::to_string(value.selected));
    return true;
}

void COHListOption::WriteStream(CGuByteStream& stream) const {
    stream.Write8(1);
    stream.Write32(value.selected);
}

void COHListOption::SaveValue(QvXmlNode node) const {
    node.AddValue("state", static_cast<unsigned>(value.selected));
}

COHListValueHolder::COHListValueHolder(COHListOption& option, OptionContext& context) : holderBase(option, context) {}

void COHListValueHolder::UpdateControls(PageWindow& page, OptionContext& context) {
    // Enablement is refreshed before the early return, so it follows the context even when the
    // value is unchanged.
    EnableControls(page, descriptor().ControlIds(), Enabled(context));
    const ListState& value = working().value;
    // The comparison covers both the selection and availability, so any change to either gets past
    // this check.
    if (shownValid_ && shown_ == value) return;
    DialogItem* combo = Control(page);
    if (!combo) return;
    // The combo is refilled only on first display or when availability changed; otherwise only the
    // selection is reset.
    if (!shownValid_ || shown_.available != value.available) {
        combo->ResetContent();
        const auto& items = descriptor().Items();
        for (size_t i = 0; i < items.size(); ++i) {
            if (!value.IsAvailable(i)) continue;
            int line = combo->AddString(items[i].label.Get().str());
            combo->SetItemData(line, i);
        }
    }
    // Cleared first, so a selected item that is not listed shows no line.
    combo->SetCurSel(-1);
    for (int line = 0; line < combo->GetCount(); ++line)
        if (combo->GetItemData(line) == value.selected) combo->SetCurSel(line);
    shown_ = value;
    shownValid_ = true;
}

void COHListValueHolder::OnControlCommand(int controlId, PageWindow& page, OptionContext& context) {
    if (controlId != descriptor().FirstControl()) return;
    DialogItem* combo = Control(page);
    if (!combo || combo->GetCurSel() < 0) return;
    auto chosen = static_cast<unsigned>(combo->GetItemData(combo->GetCurSel()));
    if (chosen == working().value.selected) return;
    working().value.selected = chosen;
    // shown_ follows the user's pick, so the next UpdateControls finds the value already shown and
    // leaves the combo alone.
    shown_ = working().value;
    context.optionChanged(&working());
}
