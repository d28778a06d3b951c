#include "host/OptionEditor.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "host/Configuration.h"
#include "host/HostError.h"
#include "host/HostRegistry.h"
#include "host/HostSession.h"
#include "host/Text.h"
#include "platform/PageWindow.h"
#include "platform/Utf8.h"
#include "sdk/Option.h"

std::string ToFieldText(const std::string& text) {
    std::string field;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\n') field += '\r';
        field += text[i];
    }
    return field;
}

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

// "#N" as N, or -1 when the value is not of that form.
int choiceNumber(const std::string& value) {
    if (value.size() < 2 || value[0] != '#' || value.size() > 10) return -1;
    if (!std::all_of(value.begin() + 1, value.end(), [](unsigned char c) { return std::isdigit(c); })) return -1;
    return std::stoi(value.substr(1));
}

// What users of such lists type: a label's part before its first comma or
// blank, the switch "--cpu=m16" of "--cpu=m16,  AT90mega16" or the count "4"
// of "4   [ R12..R15 ]".
std::string leadingPart(const std::string& label) {
    return label.substr(0, label.find_first_of(", "));
}

// The only position whose label matches, or -1 when none or several do.
template <class Matches>
int uniqueMatch(const std::vector<std::string>& labels, Matches matches) {
    int found = -1;
    for (size_t i = 0; i < labels.size(); ++i)
        if (matches(labels[i])) {
            if (found >= 0) return -1;
            found = static_cast<int>(i);
        }
    return found;
}

// The position of the label among labels: exactly (after removing mnemonic
// marks), else without regard to case when only one matches, else the one
// label whose part before its first comma or blank is the value; -1 otherwise.
int findLabel(const std::vector<std::string>& labels, const std::string& value) {
    std::string wanted = ShownLabel(value);
    if (wanted.empty()) return -1;  // a choice without a label is given by its number
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i] == value || ShownLabel(labels[i]) == wanted) return static_cast<int>(i);
    int found =
        uniqueMatch(labels, [&](const std::string& label) { return ToLower(ShownLabel(label)) == ToLower(wanted); });
    if (found >= 0 || wanted.find_first_of(", ") != std::string::npos) return found;
    return uniqueMatch(labels, [&](const std::string& label) {
        std::string shown = ShownLabel(label);
        std::string leading = leadingPart(shown);
        return leading.size() < shown.size() && leading == wanted;
    });
}

// The choices as a user gives them: labels in quotes, a choice without a
// label by its number.
std::string listOf(const std::vector<std::string>& labels) {
    std::string text;
    for (size_t i = 0; i < labels.size(); ++i) {
        std::string shown = ShownLabel(labels[i]);
        text += (text.empty() ? "" : ", ") + (shown.empty() ? "#" + std::to_string(i) : "\"" + shown + "\"");
    }
    return text.empty() ? "(none)" : text;
}

// A value inside a one-line message: line breaks shown as \n.
std::string oneLine(const std::string& value) {
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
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

}  // namespace

OptionEditor::OptionEditor(HostSession& session, Configuration& configuration)
    : session_(session), configuration_(configuration), pages_(session.Registry()) {}

void OptionEditor::Set(const std::string& name, const std::string& value) {
    const HostRegistry& registry = session_.Registry();
    const COHOptionDescriptor* descriptor = registry.FindDescriptor(name);
    const HostCategory* category = descriptor ? registry.CategoryOf(descriptor) : nullptr;
    if (!descriptor || !category) throw HostError("unknown option '" + name + "'");
    // A project file holds UTF-8 only; what is not would be cut short at
    // the first bad byte wherever the text is converted.
    if (size_t bad = platform::FindInvalidUtf8(value); bad != std::string::npos)
        throw HostError("option '" + name + "': " + platform::DescribeInvalidUtf8(value, bad));
    if (category->IsOnlyRead(descriptor))
        throw HostError("option '" + name + "' is retired: it is only read from older projects and cannot be set");
    OptionPlacement placement = pages_.Place(*category, descriptor);
    switch (placement.kind) {
        case EditKind::Hidden:
            throw HostError("option '" + name +
                            "' has no control on any page: it follows other options and cannot be set");
        case EditKind::Other:
            throw HostError("option '" + name + "' has no control that holds a value on page " + placement.pageName);
        case EditKind::ReadOnly:
            throw HostError("option '" + name + "' is read-only on page " + placement.pageName);
        default:
            break;
    }

    Configuration::Activation activation(configuration_);
    COHOption* live = configuration_.Find(descriptor);
    PageWindow page(*placement.page);
    std::unique_ptr<COHOptionValueHolder> holder(live->CreateValueHolder(configuration_));
    if (!holder) throw HostError("the plug-in could not edit option '" + name + "'");
    for (int id : placement.controls) holder->AttachControl(id, page);
    holder->UpdateControls(page, configuration_);

    DialogItem* control = page.GetDlgItem(placement.valueControl);
    auto requireEnabled = [&](const DialogItem* item, const std::string& what) {
        if (!item->IsWindowEnabled())
            throw HostError("option '" + name + "' is disabled: " + what + " on page " + placement.pageName +
                            " is greyed out by the settings of other options");
    };

    switch (placement.kind) {
        case EditKind::Check: {
            std::string flag = ToLower(value);
            int wanted = flag == "1" || flag == "on" ? 1 : flag == "0" || flag == "off" ? 0 : -1;
            if (wanted < 0)
                throw HostError("option '" + name + "' is a check box: give 1, 0, on or off, not \"" + oneLine(value) +
                                "\"");
            requireEnabled(control, "its check box");
            if ((control->GetCheck() != 0) != (wanted != 0)) {
                control->SetCheck(wanted);
                holder->OnControlCommand(control->GetDlgCtrlID(), page, configuration_);
            }
            break;
        }
        case EditKind::Radio: {
            std::vector<DialogItem*> buttons;
            std::vector<std::string> labels;
            for (int id : placement.controls)
                if (DialogItem* item = page.GetDlgItem(id); item && item->Kind() == ControlKind::RadioButton) {
                    buttons.push_back(item);
                    labels.push_back(item->GetWindowText());
                }
            int number = choiceNumber(value);
            int index =
                number >= 0 ? (number < static_cast<int>(buttons.size()) ? number : -1) : findLabel(labels, value);
            if (index < 0)
                throw HostError("option '" + name + "' has no choice \"" + oneLine(value) + "\"; the choices are " +
                                listOf(labels));
            DialogItem* button = buttons[static_cast<size_t>(index)];
            std::string shown = ShownLabel(labels[static_cast<size_t>(index)]);
            requireEnabled(button, "its choice " + (shown.empty() ? "#" + std::to_string(index) : "\"" + shown + "\""));
            for (DialogItem* other : buttons) other->SetCheck(other == button ? 1 : 0);
            holder->OnControlCommand(button->GetDlgCtrlID(), page, configuration_);
            break;
        }
        case EditKind::List: {
            std::vector<std::string> labels;
            for (const ItemLine& line : control->Lines()) labels.push_back(line.text);
            int number = choiceNumber(value);
            int index = -1;
            if (number >= 0) {
                for (int i = 0; i < control->GetCount(); ++i)
                    if (control->GetItemData(i) == static_cast<uintptr_t>(number)) index = i;
            } else {
                index = findLabel(labels, value);
            }
            if (index < 0)
                throw HostError("option '" + name + "' offers no choice \"" + oneLine(value) +
                                "\"; the choices it offers are " + listOf(labels));
            requireEnabled(control, "its list");
            control->SetCurSel(index);
            holder->OnControlCommand(control->GetDlgCtrlID(), page, configuration_);
            break;
        }
        case EditKind::CheckList: {
            int lines = control->GetCount();
            bool digits = std::all_of(value.begin(), value.end(), [](char c) { return c == '0' || c == '1'; });
            if (!digits || static_cast<int>(value.size()) != lines)
                throw HostError("option '" + name + "' is a check list of " + std::to_string(lines) +
                                " lines: give one 0 or 1 per line, not \"" + oneLine(value) + "\"");
            requireEnabled(control, "its list");
            for (int i = 0; i < lines; ++i) {
                bool wanted = value[static_cast<size_t>(i)] == '1';
                if (control->GetLineCheck(i) == wanted) continue;
                if (!control->IsLineEnabled(i))
                    throw HostError("option '" + name + "' is disabled: its line \"" + control->GetLBText(i) +
                                    "\" on page " + placement.pageName +
                                    " is greyed out by the settings of other options");
                control->SetLineCheck(i, wanted);
            }
            holder->OnControlCommand(control->GetDlgCtrlID(), page, configuration_);
            break;
        }
        case EditKind::Edit: {
            requireEnabled(control, "its field");
            control->SetWindowText(ToFieldText(value));
            session_.TakeMessages();
            if (!holder->ValidateControls(page, configuration_)) {
                std::string message = joinMessages(session_.TakeMessages());
                throw HostError("option '" + name + "' refused \"" + oneLine(value) +
                                "\": " + (message.empty() ? "the plug-in gave no reason" : message));
            }
            break;
        }
        default:
            break;
    }
    holder->GetOption()->CopyTo(live);
    holder.reset();
    configuration_.Settle();
}
