/*
 * Sets a named option of a configuration from a value given as text, by driving the plug-in's own
 * value holder against a PageWindow built from the option's page, much as a user would. Set
 * inspects the option and refuses invalid UTF-8 and retired options. It returns false when the
 * value already holds, and otherwise refuses options that have no settable control. For the rest,
 * apply fills the holder's controls, changes the one control and lets the holder react or
 * validate. It then copies the holder's option back to the live one and settles the configuration.
 * Set then reports whether the stored state changed. The free functions convert text between
 * field, label and one-line message forms.
 */
#include "host/OptionEditor.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "host/Configuration.h"
#include "host/HostError.h"
#include "host/HostRegistry.h"
#include "host/HostSession.h"
#include "host/NameMatcher.h"
#include "host/OneLineText.h"
#include "host/Text.h"
#include "platform/PageWindow.h"
#include "platform/Utf8.h"
#include "sdk/Option.h"

// Turns each lone "\n" into "\r\n" and keeps existing pairs: "a\nb" and "a\r\nb" both give
// "a\r\nb". A lone "\r" is kept as it is.
std::string ToFieldText(const std::string& text) {
    std::string field;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\n') field += '\r';
        field += text[i];
    }
    return field;
}

// A single "&" is dropped and "&&" becomes "&", so "O&verride default" gives "Override default".
std::string StripMnemonic(const std::string& label) {
    std::string stripped;
    for (size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '&') {
            if (i + 1 < label.size() && label[i + 1] == '&') stripped += '&', ++i;
            continue;
        }
        stripped += label[i];
    }
    return stripped;
}

// After mnemonics are stripped, each run of line breaks and the blanks after it becomes one blank,
// and the blanks before it are trimmed. "Raw\r\n  binary" gives "Raw binary".
std::string ShownLabel(const std::string& label) {
    std::string stripped = StripMnemonic(label);
    std::string shown;
    for (size_t i = 0; i < stripped.size();) {
        if (stripped[i] != '\n' && stripped[i] != '\r') {
            shown += stripped[i++];
            continue;
        }
        while (!shown.empty() && shown.back() == ' ') shown.pop_back();
        while (i < stripped.size() && (stripped[i] == '\n' || stripped[i] == '\r' || stripped[i] == ' ')) ++i;
        shown += ' ';
    }
    return shown;
}

namespace {

// Lists longer than this are not spelled out in a refusal.
constexpr size_t kChoicesSpelledOut = 8;

// "#N" as N, or -1 when the value is not of that form.
int choiceNumber(const std::string& value) {
    // Allowing at most nine digits keeps stoi within int range. "#12" gives 12, while "#" and
    // "#1a" give -1.
    if (value.size() < 2 || value[0] != '#' || value.size() > 10) return -1;
    if (!std::all_of(value.begin() + 1, value.end(), [](unsigned char c) { return std::isdigit(c); })) return -1;
    return std::stoi(value.substr(1));
}

// What users of such lists type: a label's part before its first comma or
// blank, the switch "--cpu=m16" of "--cpu=m16,  AT90mega16" or the count "4"
// of "4   [ R12..R15 ]".
std::string leadingPart(const std::string& label) {
    // A label with no comma or blank is its own leading part.
    return label.substr(0, label.find_first_of(", "));
}

// The only position whose label matches, or -1 when none or several do.
template <class Matches>
int uniqueMatch(const std::vector<std::string>& labels, Matches matches) {
    // A second match makes the result -1, so an ambiguous value never picks one label arbitrarily.
    int found = -1;
    for (size_t i = 0; i < labels.size(); ++i)
        if (matches(labels[i])) {
            if (found >= 0) return -1;
            found = static_cast<int>(i);
        }
    return found;
}

// The position of the value among labels (as ShownLabel gives them):
// exactly, else without regard to case when only one matches, else the one
// label whose part before its first comma or blank is the value (exactly,
// then in any case); -1 otherwise.
int findLabel(const std::vector<std::string>& labels, const std::string& value) {
    std::string wanted = ShownLabel(value);
    if (wanted.empty()) return -1;  // a choice without a label is given by its number
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i] == wanted) return static_cast<int>(i);
    int found = uniqueMatch(labels, [&](const std::string& label) { return ToLower(label) == ToLower(wanted); });
    // A leading part never holds a comma or blank, so a value holding one cannot match a leading
    // part and the search ends here.
    if (found >= 0 || wanted.find_first_of(", ") != std::string::npos) return found;
    // Only labels with something after their leading part take part. For the labels "4   [
    // R12..R15 ]" and "8   [ R8..R15 ]", the value "4" finds position 0.
    auto leads = [](const std::string& label) { return leadingPart(label).size() < label.size(); };
    found = uniqueMatch(labels, [&](const std::string& label) { return leads(label) && leadingPart(label) == wanted; });
    if (found >= 0) return found;
    return uniqueMatch(labels, [&](const std::string& label) {
        return leads(label) && ToLower(leadingPart(label)) == ToLower(wanted);
    });
}

// The choices as a user gives them: labels in quotes, a choice without a
// label by its number.
std::string listOf(const std::vector<ChoiceFacts>& choices) {
    // For example, "\"Fast\", #2", or "(none)" for an empty list.
    std::string text;
    for (const ChoiceFacts& choice : choices)
        text += (text.empty() ? "" : ", ") +
                (choice.label.empty() ? "#" + std::to_string(choice.number) : "\"" + choice.label + "\"");
    return text.empty() ? "(none)" : text;
}

// A value inside a one-line message: line breaks shown as \n.
std::string oneLine(const std::string& value) {
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        // A "\r\n" pair is shown as a single \n.
        if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n') continue;
        if (value[i] == '\n' || value[i] == '\r')
            text += "\\n";
        else
            text += value[i];
    }
    return text;
}

// Message boxes as one line: a message's own line breaks become blanks
// ("Raw binary image:" and its reason on one line), several messages are
// separated by " / ".
std::string joinMessages(const std::vector<std::string>& messages) {
    // For example, {"Raw binary image:\nbad size", "x"} gives "Raw binary image: bad size / x". No
    // blank is added where the line already ends in one.
    std::string text;
    for (const std::string& message : messages) {
        std::string line;
        for (char c : message) {
            if (c != '\r' && c != '\n')
                line += c;
            else if (!line.empty() && line.back() != ' ')
                line += ' ';
        }
        text += (text.empty() ? "" : " / ") + line;
    }
    return text;
}

// 1 or 0 for the words a check box takes, -1 for anything else.
int checkState(const std::string& value) {
    // The words are compared without regard to case, so "ON" and "Off" are accepted.
    std::string flag = ToLower(value);
    return flag == "1" || flag == "on" ? 1 : flag == "0" || flag == "off" ? 0 : -1;
}

// Names the control in refusals for a disabled option.
const char* controlWord(EditKind kind) {
    switch (kind) {
        case EditKind::Check:
            return "its check box";
        case EditKind::Edit:
            return "its field";
        default:
            return "its list";
    }
}

}  // namespace

// The page set comes from the session's registry, and the inspector looks at the same session and
// configuration as the editor.
OptionEditor::OptionEditor(HostSession& session, Configuration& configuration)
    : session_(session),
      configuration_(configuration),
      pages_(session.Registry()),
      inspector_(session, configuration) {}

// Returns a position in facts.choices, not a choice's number. A value of "#N" is looked up by
// number. In "label #N" the number decides and the label must agree without regard to case. Any
// other value is looked up as a label by findLabel. With offeredOnly, a choice that is not
// available counts as not found. Every failure throws.
int OptionEditor::choiceOf(const OptionFacts& facts, const std::string& value, bool offeredOnly) const {
    std::vector<std::string> labels;
    std::vector<ChoiceFacts> offered;
    for (const ChoiceFacts& choice : facts.choices) {
        labels.push_back(choice.label);
        if (choice.available) offered.push_back(choice);
    }
    auto byNumber = [&](int number) {
        for (size_t i = 0; i < facts.choices.size(); ++i)
            if (facts.choices[i].number == number) return static_cast<int>(i);
        return -1;
    };
    int index = -1;
    std::string label = value;
    // "#2" finds the choice whose number is 2, whatever its position in the list.
    if (int number = choiceNumber(value); number >= 0) {
        index = byNumber(number);
    } else if (size_t hash = value.rfind(" #");
               hash != std::string::npos && choiceNumber(value.substr(hash + 1)) >= 0) {
        // "label #N" as `get` shows it: the number decides, the label must agree.
        label = OneLineText::Decode(value.substr(0, hash));
        index = byNumber(choiceNumber(value.substr(hash + 1)));
        if (index >= 0 && ToLower(ShownLabel(label)) != ToLower(labels[static_cast<size_t>(index)]))
            throw HostError("option '" + facts.name + "': choice " + value.substr(hash + 1) + " is \"" +
                            labels[static_cast<size_t>(index)] + "\", not \"" + oneLine(label) + "\"");
    } else {
        index = findLabel(labels, value);
    }
    if (index >= 0 && (!offeredOnly || facts.choices[static_cast<size_t>(index)].available)) return index;

    // For lists the refusal names only the offered choices, since the others cannot be picked
    // there.
    bool list = facts.placement.kind == EditKind::List;
    std::string message =
        "option '" + facts.name + (list ? "' offers no choice \"" : "' has no choice \"") + oneLine(value) + "\"";
    const std::vector<ChoiceFacts>& shown = list ? offered : facts.choices;
    // Up to eight choices are listed in full. Beyond that, the refusal suggests near labels from
    // NameMatcher, or else gives only the count.
    if (shown.size() <= kChoicesSpelledOut) {
        message += list ? "; the choices it offers are " + listOf(shown) : "; the choices are " + listOf(shown);
    } else {
        std::vector<std::string> shownLabels;
        for (const ChoiceFacts& choice : shown) shownLabels.push_back(choice.label);
        std::string hint = DidYouMean(NameMatcher(shownLabels).Suggest(ShownLabel(label)), "\"");
        message += "; " + (hint.empty() ? "it has " + std::to_string(shown.size()) + " choices" : hint);
    }
    // Where every choice is listed is worth saying only when they were not.
    throw UnknownNameError(UnknownNameError::Of::Choice, message,
                           shown.size() <= kChoicesSpelledOut ? "" : facts.placement.pageName);
}

// Reports whether the value already describes the option's current state, so Set can return false
// without touching the plug-in's controls.
bool OptionEditor::holds(const OptionFacts& facts, const std::string& value) const {
    if (value == facts.value) return true;
    switch (facts.placement.kind) {
        case EditKind::Check:
            // The value is compared with the text through CheckValue, so "on", "1" and the stored
            // text of a checked box all agree.
            return checkState(value) >= 0 && OptionInspector::CheckValue(checkState(value) == 1) == facts.text;
        case EditKind::Radio:
        case EditKind::List:
            if (facts.selected < 0) return false;
            // An unknown choice just means "not already held"; apply then refuses it through
            // choiceOf.
            try {
                return facts.choices[static_cast<size_t>(choiceOf(facts, value, false))].number == facts.selected;
            } catch (const HostError&) {
                return false;  // refused later, with the option's other refusals
            }
        case EditKind::Edit:
        case EditKind::ReadOnly:
            return OneLineText::Decode(value) == facts.text;
        default:
            return false;
    }
}

// holds runs before the refusals for hidden, non-value and read-only options, so giving such an
// option its current value returns false instead of throwing.
bool OptionEditor::Set(const std::string& name, const std::string& value) {
    OptionFacts facts = inspector_.Inspect(session_.Registry().RequireDescriptor(name));
    const std::string& shownName = facts.name;
    // A project file holds UTF-8 only; what is not would be cut short at
    // the first bad byte wherever the text is converted.
    if (size_t bad = platform::FindInvalidUtf8(value); bad != std::string::npos)
        throw HostError("option '" + shownName + "': " + platform::DescribeInvalidUtf8(value, bad));
    if (facts.OnlyRead())
        throw HostError("option '" + shownName + "' is retired: it is only read from older projects and cannot be set");
    if (holds(facts, value)) return false;

    switch (facts.placement.kind) {
        case EditKind::Hidden:
            throw HostError("option '" + shownName +
                            "' has no control on any page: it follows other options and cannot be set");
        case EditKind::Other:
            throw HostError("option '" + shownName + "' has no control that holds a value on page " +
                            facts.placement.pageName);
        case EditKind::ReadOnly:
            throw HostError("option '" + shownName + "' is read-only on page " + facts.placement.pageName);
        default:
            break;
    }
    // apply throws on any refusal, so the comparison below is reached only after the value has
    // been copied into the option.
    apply(facts, value);
    // The plug-in may make something else of a value (an emptied file name
    // starts again from its default): what counts is whether it changed.
    return inspector_.StoredState(facts.descriptor) != facts.state;
}

void OptionEditor::apply(const OptionFacts& facts, const std::string& value) {
    const OptionPlacement& placement = facts.placement;
    const std::string& name = facts.name;
    Configuration::Activation activation(configuration_);
    COHOption* live = configuration_.Find(facts.descriptor);
    PageWindow page(*placement.page);
    std::unique_ptr<COHOptionValueHolder> holder(live->CreateValueHolder(configuration_));
    if (!holder) throw HostError("the plug-in could not edit option '" + name + "'");
    // The holder is attached to every control of the placement and fills them from the option
    // first, so each control shows the current value before one of them is changed.
    for (int id : placement.controls) holder->AttachControl(id, page);
    holder->UpdateControls(page, configuration_);

    DialogItem* control = page.GetDlgItem(placement.valueControl);
    auto requireEnabled = [&](const DialogItem* item, const std::string& what) {
        if (!item->IsWindowEnabled())
            throw DisabledOptionError(facts.descriptor, name, what + " on page " + placement.pageName);
    };

    switch (placement.kind) {
        case EditKind::Check: {
            int wanted = checkState(value);
            if (wanted < 0)
                throw HostError("option '" + name + "' is a check box: give 1, 0, on or off, not \"" + oneLine(value) +
                                "\"");
            requireEnabled(control, controlWord(placement.kind));
            // The holder is told only when the box really changes.
            if ((control->GetCheck() != 0) != (wanted != 0)) {
                control->SetCheck(wanted);
                holder->OnControlCommand(control->GetDlgCtrlID(), page, configuration_);
            }
            break;
        }
        case EditKind::Radio: {
            // A greyed-out button is a disabled choice, not a missing one.
            const ChoiceFacts& choice = facts.choices[static_cast<size_t>(choiceOf(facts, value, false))];
            std::vector<DialogItem*> buttons;
            for (int id : placement.controls)
                if (DialogItem* item = page.GetDlgItem(id); item && item->Kind() == ControlKind::RadioButton)
                    buttons.push_back(item);
            // The choice's number picks the radio button by its order among the placement's radio
            // buttons; at() throws std::out_of_range when there are fewer.
            DialogItem* button = buttons.at(static_cast<size_t>(choice.number));
            requireEnabled(button, "its choice " + (choice.label.empty() ? "#" + std::to_string(choice.number)
                                                                         : "\"" + choice.label + "\""));
            // Every button is set, so exactly one stays checked.
            for (DialogItem* other : buttons) other->SetCheck(other == button ? 1 : 0);
            holder->OnControlCommand(button->GetDlgCtrlID(), page, configuration_);
            break;
        }
        case EditKind::List: {
            const ChoiceFacts& choice = facts.choices[static_cast<size_t>(choiceOf(facts, value, true))];
            requireEnabled(control, controlWord(placement.kind));
            // Lines are matched by their item data against the choice's number, not by position,
            // so a list that shows only some choices still finds the right line.
            for (int line = 0; line < control->GetCount(); ++line)
                if (control->GetItemData(line) == static_cast<uintptr_t>(choice.number)) control->SetCurSel(line);
            holder->OnControlCommand(control->GetDlgCtrlID(), page, configuration_);
            break;
        }
        case EditKind::CheckList: {
            int lines = control->GetCount();
            bool digits = std::all_of(value.begin(), value.end(), [](char c) { return c == '0' || c == '1'; });
            // For a list of 3 lines, "101" checks the first and third lines and clears the second.
            if (!digits || static_cast<int>(value.size()) != lines)
                throw HostError("option '" + name + "' is a check list of " + std::to_string(lines) +
                                " lines: give one 0 or 1 per line, not \"" + oneLine(value) + "\"");
            requireEnabled(control, controlWord(placement.kind));
            for (int i = 0; i < lines; ++i) {
                bool wanted = value[static_cast<size_t>(i)] == '1';
                // Only a line whose check changes has to be enabled; an unchanged disabled line
                // does not stop the edit.
                if (control->GetLineCheck(i) == wanted) continue;
                if (!control->IsLineEnabled(i))
                    throw DisabledOptionError(
                        facts.descriptor, name,
                        "its line \"" + control->GetLBText(i) + "\" on page " + placement.pageName);
                control->SetLineCheck(i, wanted);
            }
            holder->OnControlCommand(control->GetDlgCtrlID(), page, configuration_);
            break;
        }
        case EditKind::Edit: {
            requireEnabled(control, controlWord(placement.kind));
            // Decoding lets a quoted value carry line breaks, which ToFieldText then writes as
            // "\r\n" for the field.
            std::string text = OneLineText::Decode(value);
            control->SetWindowText(ToFieldText(text));
            bool accepted = true;
            // Message boxes shown during validation are taken out of the session's messages and
            // become the reason for a refusal.
            std::vector<std::string> messages =
                session_.CollectMessages([&] { accepted = holder->ValidateControls(page, configuration_); });
            if (!accepted) {
                std::string message = joinMessages(messages);
                throw HostError("option '" + name + "' refused \"" + oneLine(text) +
                                "\": " + (message.empty() ? "the plug-in gave no reason" : message));
            }
            break;
        }
        default:
            break;
    }
    // The holder's option is copied to the live one and the holder is released before the
    // configuration settles.
    holder->GetOption()->CopyTo(live);
    holder.reset();
    configuration_.Settle();
}
