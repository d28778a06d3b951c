/*
 * Implements the fake option kinds. A descriptor creates options and checks the version stored
 * with lists. An option keeps its value as text and turns it into arguments and XML "state"
 * entries. A holder edits a clone of the option on a dialog page: UpdateControls writes the
 * clone's value to the controls, and OnControlCommand and ValidateControls read changes back,
 * calling the context's optionChanged whenever the clone's value differs. Behaviour hooks on the
 * descriptor decide enabling, validation, which list choices are offered, follow-up updates and
 * conversion.
 */
#include "FakeOptions.h"

#include <algorithm>

#include "platform/Hostkit.h"
#include "platform/MessageException.h"
#include "platform/PageWindow.h"

namespace fake {

namespace {

// Deletes the working clone when destroyed. live_ points at the context's current option and is
// not deleted here.
class Holder : public COHOptionValueHolder {
public:
    Holder(Option* working, Option* live) : working_(working), live_(live) {}
    ~Holder() override { delete working_; }

    COHOption* GetOption() override { return working_; }

    void UpdateControls(PageWindow& page, OptionContext& context) override {
        const Descriptor& d = *working_->descriptor;
        // A locked holder disables every control, whatever the enabled hook says.
        bool enabled = !locked_ && working_->enabled(context);
        switch (d.kind) {
            case Kind::Check:
                page.CheckDlgButton(d.controls[0], working_->value == "1");
                break;
            // Radio button i is checked when the value equals i as text, so value "1" checks the
            // second button.
            case Kind::Radio:
                for (size_t i = 0; i < d.choices.size(); ++i)
                    page.CheckDlgButton(d.controls[i], working_->value == std::to_string(i));
                break;
            case Kind::List: {
                DialogItem* combo = page.GetDlgItem(d.controls[0]);
                combo->ResetContent();
                for (size_t i = 0; i < d.choices.size(); ++i) {
                    if (d.behaviour.available && !d.behaviour.available(static_cast<int>(i), context)) continue;
                    int line = combo->AddString(d.choices[i]);
                    combo->SetItemData(line, i);
                    if (working_->value == std::to_string(i)) combo->SetCurSel(line);
                }
                break;
            }
            case Kind::Edit:
                page.SetDlgItemText(d.controls[0], working_->value);
                break;
        }
        // Controls include labels and group boxes, so Verbose's box 10 is enabled or disabled
        // together with check box 101.
        for (int id : d.controls) page.EnableDlgItem(id, enabled);
    }

    void OnControlCommand(int id, PageWindow& page, OptionContext& context) override {
        const Descriptor& d = *working_->descriptor;
        std::string before = working_->value;
        switch (d.kind) {
            case Kind::Check:
                // Any command flips the check: "0" becomes "1", and anything else becomes "0".
                working_->value = working_->value == "0" ? "1" : "0";
                break;
            case Kind::Radio: {
                // The position is the clicked id's index in controls. Ids at or past the choice
                // count, such as labels, leave the value as it was.
                auto position = std::find(d.controls.begin(), d.controls.end(), id) - d.controls.begin();
                if (position < static_cast<long>(d.choices.size())) working_->value = std::to_string(position);
                break;
            }
            case Kind::List: {
                const DialogItem* combo = page.GetDlgItem(d.controls[0]);
                // The choice index is read back from item data, not from the line. No selection
                // (-1) leaves the value alone.
                if (combo->GetCurSel() >= 0) working_->value = std::to_string(combo->GetItemData(combo->GetCurSel()));
                break;
            }
            case Kind::Edit:
                // The edit commits quietly and returns early, because commit reports its own
                // change. Rejected text is simply not taken.
                commit(page, context, false);
                return;
        }
        if (working_->value != before) context.optionChanged(working_);
    }

    bool ValidateControls(PageWindow& page, OptionContext& context) override {
        // Non-edit kinds always pass. An edit commits with reporting on, so rejected text shows
        // the hook's message and puts focus back on the field.
        return working_->descriptor->kind != Kind::Edit || commit(page, context, true);
    }

    void SetLocked(int locked) override { locked_ = locked; }
    bool AttachControl(int, PageWindow&) override { return true; }

private:
    // When the validate hook rejects the text, returns false and keeps the old value. Only then,
    // and only when report is set, does it show the message box and move focus.
    bool commit(PageWindow& page, OptionContext& context, bool report) {
        const Descriptor& d = *working_->descriptor;
        std::string text = page.GetDlgItemText(d.controls[0]);
        std::string message;
        if (d.behaviour.validate && !d.behaviour.validate(text, message)) {
            if (report) {
                AfxMessageBox(message);
                page.SetFocus(d.controls[0]);
            }
            return false;
        }
        if (text != working_->value) {
            working_->value = text;
            context.optionChanged(working_);
        }
        return true;
    }

    Option* working_;
    Option* live_;
    int locked_ = 0;
};

}  // namespace

COHOption* Descriptor::CreateOption(bool debug) const {
    return new Option(this, debug ? debugDefault : releaseDefault);
}

bool Descriptor::OwnsControl(int id) const {
    return std::find(controls.begin(), controls.end(), id) != controls.end();
}

// Only lists carry a "version". ReadVersion throws when the stored one is newer: Level's 2 rejects
// 3 but accepts 2 or less.
void Descriptor::WriteVersion(QvXmlNode node) const {
    if (kind == Kind::List) node.AddValue("version", choiceVersion);
}

void Descriptor::ReadVersion(QvXmlNode node) {
    if (kind != Kind::List) return;
    unsigned stored = 0;
    node.GetValue("version", stored);
    if (stored > choiceVersion)
        throw CGiMessageException("stored choice version " + std::to_string(stored) + " is newer than " +
                                  std::to_string(choiceVersion));
}

COHOptionValueHolder* Option::CreateValueHolder(OptionContext& context) {
    // The holder gets a fresh clone to edit, alongside the context's live option for the same
    // descriptor.
    return new Holder(static_cast<Option*>(Clone()), static_cast<Option*>(context.findOption(descriptor)));
}

// Returns whether the target changed, so equal values copy nothing.
bool Option::CopyTo(COHOption* target) const {
    auto* other = static_cast<Option*>(target);
    if (other->value == value) return false;
    other->value = value;
    return true;
}

// Reports a change only when an update hook exists and says it changed the value; the result is
// then the context's answer.
bool Option::Update(OptionContext& context) {
    if (!descriptor->behaviour.update || !descriptor->behaviour.update(value, context)) return false;
    return context.optionChanged(this);
}

// On a successful conversion, expands a variable with the result discarded and reports the change.
// Without a hook, or when it fails, the value goes back to the default.
void Option::ConvertOrDefault(OptionContext& context, bool debug) {
    if (descriptor->behaviour.convert && descriptor->behaviour.convert(value, context)) {
        CString ignored;
        HkExpandSingleArgVars("$VEKCONVERTION_DETECTED$", true, ignored);
        context.optionChanged(this);
    } else {
        ResetToDefault(debug);
    }
}

int Option::GenerateArguments(ArgumentList& arguments, OptionContext& context) {
    // A disabled option adds nothing and returns 0. An enabled one returns 1 even when it added no
    // argument.
    if (!enabled(context)) return 0;
    const Descriptor& d = *descriptor;
    switch (d.kind) {
        case Kind::Check:
            if (value == "1" && !d.argument.empty()) arguments.AddTail(d.argument.c_str());
            break;
        case Kind::Radio:
        case Kind::List: {
            // An index past choiceArgs, or an empty entry, adds nothing: Level at index 0 has "".
            size_t index = std::stoul(value);
            if (index < d.choiceArgs.size() && !d.choiceArgs[index].empty())
                arguments.AddTail(d.choiceArgs[index].c_str());
            break;
        }
        case Kind::Edit: {
            if (d.argument.empty()) break;
            size_t start = 0;
            // Splits on CR LF and prefixes each non-empty line, so "A\r\nB" with "-D" gives "-DA"
            // and "-DB". Empty lines are skipped.
            while (start <= value.size()) {
                size_t end = value.find("\r\n", start);
                std::string line = value.substr(start, end == std::string::npos ? std::string::npos : end - start);
                if (!line.empty()) arguments.AddTail((d.argument + line).c_str());
                if (end == std::string::npos) break;
                start = end + 2;
            }
            break;
        }
    }
    return 1;
}

void Option::Save(QvXmlNode node) const {
    node.AddValue("name", descriptor->name);
    descriptor->WriteVersion(node);
    SaveValue(node);
}

void Option::SaveValue(QvXmlNode node) const {
    // Non-edit values and single-line edits are saved as one "state".
    if (descriptor->kind != Kind::Edit || value.find_first_of("\r\n") == std::string::npos) {
        node.AddValue("state", value.c_str());
        return;
    }
    std::string rest = value;
    // Each line becomes a "state", and any run of CR and LF between lines is skipped, so
    // "A\r\n\r\nB" saves "A" and "B" and blank lines are lost.
    while (!rest.empty()) {
        size_t end = rest.find_first_of("\r\n");
        node.AddValue("state", rest.substr(0, end).c_str());
        if (end == std::string::npos) break;
        rest = rest.substr(end);
        rest.erase(0,
                   rest.find_first_not_of("\r\n") == std::string::npos ? rest.size() : rest.find_first_not_of("\r\n"));
    }
}

void Option::LoadValue(QvXmlNode node) {
    std::vector<CString> states = node.GetMultiValue("state");
    if (descriptor->kind == Kind::Edit) {
        value.clear();
        // Edit lines are joined back with CR LF.
        for (size_t i = 0; i < states.size(); ++i) value += (i ? "\r\n" : "") + states[i].str();
    } else if (!states.empty()) {
        // Other kinds read "state" as an unsigned number and keep it in decimal text. With no
        // states, the value stays as it was.
        unsigned number = 0;
        node.GetValue("state", number);
        value = std::to_string(number);
    }
}

bool Option::Equals(const COHOption* other) const {
    // An option of another class never counts as equal.
    auto* same = dynamic_cast<const Option*>(other);
    return same && same->value == value;
}

bool Option::GetValueText(int, CString& text) const {
    // Check boxes show On or Off; the other kinds show their raw text, so a radio group shows "1".
    text = descriptor->kind == Kind::Check ? (value == "1" ? "On" : "Off") : value.c_str();
    return true;
}

std::string& ValueOf(OptionContext& context, const Descriptor& descriptor) {
    return static_cast<Option*>(context.findOption(&descriptor))->value;
}

}  // namespace fake
