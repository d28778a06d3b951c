// Value holders driven the way an option page drives them: show the value,
// take a user action, validate; the working copy changes and the context
// hears of each real change exactly once.
#include <gtest/gtest.h>

#include <memory>

#include "FakeContext.h"
#include "behaviours/Declarations.h"
#include "options/EditROKinds.h"
#include "platform/Hostkit.h"

namespace {

using namespace COHConf;

// Accepts only texts made of digits.
class DigitsOnly : public Edit::defaultBehavior {
public:
    bool validate(const CString& text, OptionContext&, CString& message) override {
        // Empty text is refused, and the message is set only when the text is refused.
        if (!text.IsEmpty() && text.str().find_first_not_of("0123456789") == std::string::npos) return true;
        message = "digits only";
        return false;
    }
};

constexpr ToolVersion kVersion{1};

Check Flag{kVersion, {.name = "HolderFlag", .controls = {2001, 2002}, .checked = "-f"}};
// release 2 is the choice a fresh configuration holds. Tests below show control 2013 checked and
// show that clicking it changes nothing.
Radio Choice{kVersion, {.name = "HolderChoice", .choices = 3, .controls = {2011, 2012, 2013, 2014}, .release = 2}};
List Pick{kVersion,
          {.name = "HolderPick",
           .controls = {2021, 2022},
           .items = {{.label = "alpha", .args = "-a", .id = 0},
                     {.label = "beta", .args = "-b", .id = 1},
                     {.label = "gamma", .args = "-g", .id = 2}}}};
// A fresh configuration holds "10", which the edit shows before any input.
Edit Count{
    kVersion,
    {.name = "HolderCount", .controls = {2031, 2032}, .args = "-n", .release = "10", .behaviour = new DigitsOnly}};
// The control shows only the text after the tab, "y". A value without a tab, such as "whole", is
// shown in full.
COHEditRODescriptor ReadOnly("HolderReadOnly", 1, {2041}, ArgSpec(), "x\ty", "x\ty", new Edit::defaultBehavior);
CheckList Lines{kVersion,
                {.name = "HolderLines",
                 .controls = {2051},
                 .items = {{.label = "one", .id = 0}, {.label = "two", .release = 1, .debug = 1, .id = 1}}}};

// The control ids match those the descriptors above name. The template is built once and shared by
// every page.
const DialogTemplate& Page() {
    static const DialogTemplate page{"HOLDERS",
                                     0,
                                     "Holders",
                                     251,
                                     158,
                                     {{2001, ControlKind::CheckBox, "&Flag"},
                                      {2002, ControlKind::GroupBox, "Group"},
                                      {2011, ControlKind::RadioButton, "&One"},
                                      {2012, ControlKind::RadioButton, "&Two"},
                                      {2013, ControlKind::RadioButton, "T&hree"},
                                      {2014, ControlKind::GroupBox, "Choice"},
                                      {2021, ControlKind::ComboBox, ""},
                                      {2022, ControlKind::Label, "&Pick:"},
                                      {2031, ControlKind::Edit, ""},
                                      {2032, ControlKind::Label, "&Count:"},
                                      {2041, ControlKind::ReadOnlyEdit, ""},
                                      {2051, ControlKind::ListBox, ""}},
                                     {}};
    return page;
}

struct Shown {
    // context is declared first, so it already exists when the body runs. The holder is filled
    // once here, so each test starts from the displayed value.
    explicit Shown(const COHOptionDescriptor* descriptor) : page(Page()) {
        holder.reset(context.findOption(descriptor)->CreateValueHolder(context));
        holder->UpdateControls(page, context);
    }
    FakeContext context;
    PageWindow page;
    std::unique_ptr<COHOptionValueHolder> holder;
};

TEST(CheckHolder, TickingNotifiesOnceAndEditsOnlyTheWorkingCopy) {
    Shown shown(Flag.descriptor());
    EXPECT_EQ(shown.page.IsDlgButtonChecked(2001), 0);
    // One command on the check box toggles the working copy from 0 to 1.
    shown.holder->OnControlCommand(2001, shown.page, shown.context);
    EXPECT_EQ(shown.context.changed.size(), 1u);
    EXPECT_EQ(static_cast<COHCheckOption*>(shown.holder->GetOption())->value, 1);
    EXPECT_EQ(Flag.value(shown.context), 0);  // the configuration's option is untouched
    // The configuration's option gets the value only through CopyTo.
    EXPECT_TRUE(shown.holder->GetOption()->CopyTo(shown.context.findOption(Flag.descriptor())));
    EXPECT_EQ(Flag.value(shown.context), 1);
}

TEST(CheckHolder, LockingDisablesEveryControl) {
    Shown shown(Flag.descriptor());
    // Locking takes effect on the controls only at the next UpdateControls.
    shown.holder->SetLocked(1);
    shown.holder->UpdateControls(shown.page, shown.context);
    EXPECT_FALSE(shown.page.GetDlgItem(2001)->IsWindowEnabled());
    EXPECT_FALSE(shown.page.GetDlgItem(2002)->IsWindowEnabled());
}

TEST(RadioHolder, UnavailableSelectedChoiceIsShownCheckedButDisabled) {
    FakeContext context;
    // The choice is made unavailable before the holder exists, so the first update already sees
    // it.
    Choice.value(context).available[2] = 0;
    PageWindow page(Page());
    std::unique_ptr<COHOptionValueHolder> holder(context.findOption(Choice.descriptor())->CreateValueHolder(context));
    holder->UpdateControls(page, context);
    EXPECT_EQ(page.IsDlgButtonChecked(2013), 1);
    EXPECT_FALSE(page.GetDlgItem(2013)->IsWindowEnabled());
    EXPECT_TRUE(page.GetDlgItem(2011)->IsWindowEnabled());
    EXPECT_TRUE(page.GetDlgItem(2014)->IsWindowEnabled());
}

TEST(RadioHolder, ClickingTheSelectedChoiceChangesNothing) {
    Shown shown(Choice.descriptor());
    shown.holder->OnControlCommand(2013, shown.page, shown.context);
    EXPECT_TRUE(shown.context.changed.empty());
    shown.holder->OnControlCommand(2011, shown.page, shown.context);
    EXPECT_EQ(shown.context.changed.size(), 1u);
    EXPECT_EQ(static_cast<COHRadioOption*>(shown.holder->GetOption())->value.selected, 0);
}

TEST(ListHolder, OffersAvailableItemsAndTakesTheSelection) {
    FakeContext context;
    // Item beta is made unavailable, so the combo offers only alpha and gamma. Each line's item
    // data is the item's id, not its position.
    Pick.value(context).available[1] = 0;
    PageWindow page(Page());
    std::unique_ptr<COHOptionValueHolder> holder(context.findOption(Pick.descriptor())->CreateValueHolder(context));
    holder->UpdateControls(page, context);
    DialogItem& combo = *page.GetDlgItem(2021);
    ASSERT_EQ(combo.GetCount(), 2);
    EXPECT_EQ(combo.GetLBText(1), "gamma");
    EXPECT_EQ(combo.GetItemData(1), 2u);
    EXPECT_EQ(combo.GetCurSel(), 0);
    combo.SetCurSel(1);
    holder->OnControlCommand(2021, page, context);
    EXPECT_EQ(context.changed.size(), 1u);
    EXPECT_EQ(static_cast<COHListOption*>(holder->GetOption())->value.selected, 2u);
    // Repeating the command with the same selection does not notify again.
    holder->OnControlCommand(2021, page, context);
    EXPECT_EQ(context.changed.size(), 1u);
}

TEST(EditHolder, RefusedTextShowsTheMessageAndKeepsTheValue) {
    std::vector<std::string> shownMessages;
    // Collects shown messages instead of showing them. The hook is cleared at the end so that
    // later tests do not use it.
    GetHostServices().messageBox = [&](const std::string& text) { shownMessages.push_back(text); };
    Shown shown(Count.descriptor());
    EXPECT_EQ(shown.page.GetDlgItemText(2031), "10");
    shown.page.SetDlgItemText(2031, "12abc");
    // A command on the edit takes no validation step and shows nothing.
    shown.holder->OnControlCommand(2031, shown.page, shown.context);  // silent commit
    EXPECT_TRUE(shownMessages.empty());
    // The refused text is reported once, focus returns to the edit and all five characters of
    // "12abc" are selected, while the value stays "10".
    EXPECT_FALSE(shown.holder->ValidateControls(shown.page, shown.context));
    EXPECT_EQ(shownMessages, std::vector<std::string>{"digits only"});
    EXPECT_EQ(shown.page.GetFocus(), 2031);
    EXPECT_EQ(shown.page.GetDlgItem(2031)->SelectionStart(), 0);
    EXPECT_EQ(shown.page.GetDlgItem(2031)->SelectionEnd(), 5);
    EXPECT_EQ(static_cast<COHEditOption*>(shown.holder->GetOption())->value, "10");
    EXPECT_TRUE(shown.context.changed.empty());
    shown.page.SetDlgItemText(2031, "10");
    EXPECT_TRUE(shown.holder->ValidateControls(shown.page, shown.context));
    // Validating the text the option already holds does not count as a change.
    EXPECT_TRUE(shown.context.changed.empty());  // same text: no change
    shown.page.SetDlgItemText(2031, "42");
    EXPECT_TRUE(shown.holder->ValidateControls(shown.page, shown.context));
    EXPECT_EQ(shown.context.changed.size(), 1u);
    GetHostServices().messageBox = nullptr;
}

TEST(EditROHolder, ShowsTheDisplayPartAndValidatesTheInternalPart) {
    Shown shown(&ReadOnly);
    EXPECT_EQ(shown.page.GetDlgItemText(2041), "y");
    static_cast<COHEditROOption*>(shown.holder->GetOption())->value = "whole";
    shown.holder->UpdateControls(shown.page, shown.context);
    // Updating again shows the new value, which has no tab, in full.
    EXPECT_EQ(shown.page.GetDlgItemText(2041), "whole");
    EXPECT_TRUE(shown.holder->ValidateControls(shown.page, shown.context));
}

TEST(CheckListHolder, FirstUpdateFillsAndDisabledLinesShowTheirFixedState) {
    FakeContext context;
    auto& value = Lines.value(context);
    value.enabled = {1, 0};
    value.valueWhenDisabled = {0, 0};
    PageWindow page(Page());
    std::unique_ptr<COHOptionValueHolder> holder(context.findOption(Lines.descriptor())->CreateValueHolder(context));
    // Attaching subclasses the list box, and it must happen before the first update fills it.
    EXPECT_TRUE(holder->AttachControl(2051, page));
    EXPECT_TRUE(page.GetDlgItem(2051)->IsSubclassed());
    holder->UpdateControls(page, context);
    DialogItem& box = *page.GetDlgItem(2051);
    ASSERT_EQ(box.GetCount(), 2);
    // Line two is disabled, so it shows its valueWhenDisabled, 0, and cannot be changed.
    EXPECT_FALSE(box.GetLineCheck(1));
    EXPECT_FALSE(box.IsLineEnabled(1));
    // The horizontal extent is the width of "one" plus 40.
    EXPECT_EQ(box.GetHorizontalExtent(), box.TextExtent("one") + 40);
    // Ticking the disabled line and sending the command leaves the option and the change list
    // untouched.
    box.SetLineCheck(1, true);  // a click on a disabled line changes nothing
    holder->OnControlCommand(2051, page, context);
    EXPECT_TRUE(context.changed.empty());
    box.SetLineCheck(0, true);
    holder->OnControlCommand(2051, page, context);
    EXPECT_EQ(context.changed.size(), 1u);
    EXPECT_EQ(static_cast<COHCheckListOption*>(holder->GetOption())->value.checked[0], 1);
}

}  // namespace
