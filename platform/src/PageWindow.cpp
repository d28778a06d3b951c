/*
 * Keeps the page and its controls in memory. PageWindow creates one DialogItem per template
 * control, in template order, and then appends the combo lines from comboData. Lookups by id scan
 * the items in order, so the first item with a given id wins. Per-line operations check the index
 * and return -1, false or nothing when it is out of range.
 */
#include "platform/PageWindow.h"

DialogItem::DialogItem(int id, ControlKind kind, std::string text) : id_(id), kind_(kind), text_(std::move(text)) {}

void DialogItem::SetSel(int start, int end) {
    int length = static_cast<int>(text_.size());
    // A negative start becomes 0 and a negative end becomes the text length. With text "abcd",
    // SetSel(0, -1) selects 0 to 4, and SetSel(2, 9) selects 2 to 4.
    selStart_ = start < 0 ? 0 : std::min(start, length);
    selEnd_ = end < 0 ? length : std::min(end, length);
}

void DialogItem::ResetContent() {
    lines_.clear();
    curSel_ = -1;
}

int DialogItem::AddString(const std::string& text) {
    lines_.push_back(ItemLine{text});
    // The new line is always last, so its index is the count minus one.
    return static_cast<int>(lines_.size()) - 1;
}

int DialogItem::SetItemData(int index, uintptr_t data) {
    if (index < 0 || index >= GetCount()) return -1;
    lines_[static_cast<size_t>(index)].data = data;
    return 0;
}

uintptr_t DialogItem::GetItemData(int index) const {
    // A bad index gives -1 converted to uintptr_t, which is all bits set.
    if (index < 0 || index >= GetCount()) return static_cast<uintptr_t>(-1);
    return lines_[static_cast<size_t>(index)].data;
}

int DialogItem::SetCurSel(int index) {
    // A bad index also clears the current selection, not just reports an error.
    if (index < 0 || index >= GetCount()) {
        curSel_ = -1;
        return -1;
    }
    curSel_ = index;
    return index;
}

int DialogItem::FindStringExact(const std::string& text) const {
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].text == text) return static_cast<int>(i);
    return -1;
}

void DialogItem::SetLineCheck(int index, bool checked) {
    if (index >= 0 && index < GetCount()) lines_[static_cast<size_t>(index)].checked = checked;
}

bool DialogItem::GetLineCheck(int index) const {
    // Lines out of range read as unchecked, and as disabled in IsLineEnabled.
    return index >= 0 && index < GetCount() && lines_[static_cast<size_t>(index)].checked;
}

void DialogItem::EnableLine(int index, bool enable) {
    if (index >= 0 && index < GetCount()) lines_[static_cast<size_t>(index)].enabled = enable;
}

bool DialogItem::IsLineEnabled(int index) const {
    return index >= 0 && index < GetCount() && lines_[static_cast<size_t>(index)].enabled;
}

// The size is counted in bytes, so "abc" gives 18 pixels and a two-byte UTF-8 character adds 12.
int DialogItem::TextExtent(const std::string& text) const {
    // The dialog font's average character is 6 pixels wide; a fixed metric
    // keeps page layouts reproducible on every machine.
    return static_cast<int>(text.size()) * 6;
}

// dialog_ is a reference, so the template must outlive the window.
PageWindow::PageWindow(const DialogTemplate& dialog) : dialog_(dialog) {
    for (const ControlTemplate& control : dialog.controls)
        items_.push_back(std::make_unique<DialogItem>(control.id, control.kind, control.text));
    for (const ComboInitEntry& entry : dialog.comboData)
        if (DialogItem* item = GetDlgItem(entry.controlId)) item->AddString(entry.text);
}

DialogItem* PageWindow::GetDlgItem(int id) {
    for (auto& item : items_)
        if (item->GetDlgCtrlID() == id) return item.get();
    return nullptr;
}

const DialogItem* PageWindow::GetDlgItem(int id) const {
    // The non-const lookup only searches and does not modify, so casting away const here is
    // harmless.
    return const_cast<PageWindow*>(this)->GetDlgItem(id);
}

void PageWindow::CheckDlgButton(int id, int state) {
    if (DialogItem* item = GetDlgItem(id)) item->SetCheck(state);
}

int PageWindow::IsDlgButtonChecked(int id) const {
    const DialogItem* item = GetDlgItem(id);
    // A missing item reads as unchecked.
    return item ? item->GetCheck() : 0;
}

void PageWindow::SetDlgItemText(int id, const std::string& text) {
    if (DialogItem* item = GetDlgItem(id)) item->SetWindowText(text);
}

std::string PageWindow::GetDlgItemText(int id) const {
    const DialogItem* item = GetDlgItem(id);
    return item ? item->GetWindowText() : std::string();
}

void PageWindow::EnableDlgItem(int id, bool enable) {
    if (DialogItem* item = GetDlgItem(id)) item->EnableWindow(enable);
}
