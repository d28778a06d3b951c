#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Api.h"
#include "platform/DialogTemplate.h"

// One line of a combo box or list box.
struct ItemLine {
    std::string text;
    uintptr_t data = 0;
    bool checked = false;  // check-list boxes only
    bool enabled = true;   // check-list boxes only
};

// A dialog item of a page window: the window system's control with the state
// value holders read and write. One class serves every control kind; the
// operations that make no sense for a kind simply have no visible effect.
class PLATFORM_API DialogItem {
public:
    DialogItem(int id, ControlKind kind, std::string text);

    int GetDlgCtrlID() const { return id_; }
    ControlKind Kind() const { return kind_; }

    const std::string& GetWindowText() const { return text_; }
    void SetWindowText(const std::string& text) { text_ = text; }
    bool IsWindowEnabled() const { return enabled_; }
    void EnableWindow(bool enable) { enabled_ = enable; }

    // Check boxes and radio buttons.
    int GetCheck() const { return checked_; }
    void SetCheck(int state) { checked_ = state; }

    // Edits: the selected character range (SetSel(0, -1) selects all).
    void SetSel(int start, int end);
    int SelectionStart() const { return selStart_; }
    int SelectionEnd() const { return selEnd_; }
    bool CaretScrolledIntoView() const { return caretShown_; }
    void ScrollCaret() { caretShown_ = true; }

    // Combo boxes and list boxes.
    void ResetContent();
    int AddString(const std::string& text);  // returns the new line's index
    int GetCount() const { return static_cast<int>(lines_.size()); }
    const std::string& GetLBText(int index) const { return lines_.at(static_cast<size_t>(index)).text; }
    int SetItemData(int index, uintptr_t data);
    uintptr_t GetItemData(int index) const;
    int SetCurSel(int index);  // -1 clears; returns -1 (CB_ERR) for a bad index
    int GetCurSel() const { return curSel_; }
    int FindStringExact(const std::string& text) const;
    const std::vector<ItemLine>& Lines() const { return lines_; }

    // Check-list boxes: per-line check state and enabling, horizontal extent.
    void SetLineCheck(int index, bool checked);
    bool GetLineCheck(int index) const;
    void EnableLine(int index, bool enable);
    bool IsLineEnabled(int index) const;
    void SetHorizontalExtent(int pixels) { horizontalExtent_ = pixels; }
    int GetHorizontalExtent() const { return horizontalExtent_; }
    // Width of a text in the list box's font, in pixels.
    int TextExtent(const std::string& text) const;

    // A control object that took over the item (a check-list box subclassing
    // a plain list box).
    bool IsSubclassed() const { return subclassed_; }
    bool Subclass() { return subclassed_ = true; }

    // A bitmap or icon shown on a button instead of text.
    void SetImage(const std::string& resourceName) { image_ = resourceName; }
    const std::string& Image() const { return image_; }

private:
    int id_;
    ControlKind kind_;
    std::string text_;
    bool enabled_ = true;
    int checked_ = 0;
    int selStart_ = 0;
    int selEnd_ = 0;
    bool caretShown_ = false;
    std::vector<ItemLine> lines_;
    int curSel_ = -1;
    int horizontalExtent_ = 0;
    bool subclassed_ = false;
    std::string image_;
};

// A page window created from a dialog template: the parent of the dialog
// items that value holders bind to.
class PLATFORM_API PageWindow {
public:
    explicit PageWindow(const DialogTemplate& dialog);
    PageWindow(const PageWindow&) = delete;
    PageWindow& operator=(const PageWindow&) = delete;

    const DialogTemplate& Template() const { return dialog_; }
    // The item with this id, or null when the page has none.
    DialogItem* GetDlgItem(int id);
    const DialogItem* GetDlgItem(int id) const;
    // Items in template order.
    const std::vector<std::unique_ptr<DialogItem>>& Items() const { return items_; }

    // The usual shortcuts of a dialog window; they do nothing for a missing id.
    void CheckDlgButton(int id, int state);
    int IsDlgButtonChecked(int id) const;
    void SetDlgItemText(int id, const std::string& text);
    std::string GetDlgItemText(int id) const;
    void EnableDlgItem(int id, bool enable);

    void SetFocus(int id) { focusId_ = id; }
    int GetFocus() const { return focusId_; }

private:
    const DialogTemplate& dialog_;
    std::vector<std::unique_ptr<DialogItem>> items_;
    int focusId_ = 0;
};
