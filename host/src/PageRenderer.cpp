#include "host/PageRenderer.h"

#include <map>
#include <memory>
#include <sstream>

#include "host/Configuration.h"
#include "host/HostError.h"
#include "host/HostRegistry.h"
#include "host/HostSession.h"
#include "host/OptionEditor.h"
#include "host/OptionPages.h"
#include "platform/PageWindow.h"
#include "sdk/Option.h"

namespace {

std::vector<std::string> fieldLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += text[i];
        }
    }
    lines.push_back(line);
    return lines;
}

// Every choice of a list option, available or not. A combo box only ever
// holds the available ones, so they are read off a scratch page filled from
// a fresh option, whose choices are all available.
std::vector<std::string> allChoices(COHOptionDescriptor& descriptor, Configuration& configuration,
                                    const DialogTemplate& dialog, int comboId) {
    std::unique_ptr<COHOption> fresh(descriptor.CreateOption(configuration.IsDebug()));
    PageWindow scratch(dialog);
    std::unique_ptr<COHOptionValueHolder> holder(fresh ? fresh->CreateValueHolder(configuration) : nullptr);
    std::vector<std::string> labels;
    if (!holder) return labels;
    holder->UpdateControls(scratch, configuration);
    if (const DialogItem* combo = scratch.GetDlgItem(comboId))
        for (int i = 0; i < combo->GetCount(); ++i) labels.push_back(combo->GetLBText(i));
    return labels;
}

// selected: the stored selection's position, which may name a choice the
// combo box does not offer.
std::vector<std::string> comboLines(const DialogItem& combo, const std::vector<std::string>& choices, int selected) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < choices.size(); ++i) {
        bool offered = combo.FindStringExact(choices[i]) >= 0;
        bool chosen = static_cast<int>(i) == selected;
        lines.push_back(std::string(chosen    ? "  * "
                                    : offered ? "    "
                                              : "  - ") +
                        choices[i] +
                        (offered  ? ""
                         : chosen ? "  (selected, unavailable)"
                                  : "  (unavailable)"));
    }
    return lines;
}

// The position a list option's value selects (its value text is the
// position when the list declares no value texts), or -1.
int selectedPosition(const COHOption& option) {
    CString text;
    option.GetValueText(0, text);
    const std::string& digits = text.str();
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(digits);
}

}  // namespace

std::string RenderPage(HostSession& session, Configuration& configuration, const std::string& pageName,
                       PageRenderOptions options) {
    OptionPages pages(session.Registry());
    const OptionPages::Page& page = pages.Find(pageName);
    if (!page.dialog) throw HostError("page " + page.name + " has no dialog template in the plug-in's resources");

    Configuration::Activation activation(configuration);
    PageWindow window(*page.dialog);
    // Every option of the page gets its holder, as when the dialog opens;
    // each holder writes and enables its own controls.
    std::vector<std::unique_ptr<COHOptionValueHolder>> holders;
    std::vector<std::pair<int, std::string>> valueControls;  // control id, option name
    std::map<int, std::vector<std::string>> choicesOfCombo;  // with --items: every choice of a list
    std::map<int, int> selectionOfCombo;
    std::map<int, int> choiceOfButton;  // radio button id, its choice number
    for (COHOptionDescriptor* descriptor : page.category->AllDescriptors()) {
        if (page.category->IsOnlyRead(descriptor)) continue;
        OptionPlacement placement = pages.Place(*page.category, descriptor);
        if (placement.pageName != page.name) continue;
        COHOption* option = configuration.Find(descriptor);
        std::unique_ptr<COHOptionValueHolder> holder(option->CreateValueHolder(configuration));
        if (!holder) continue;
        for (int id : placement.controls) holder->AttachControl(id, window);
        if (placement.valueControl) valueControls.emplace_back(placement.valueControl, descriptor->GetName().str());
        if (options.items && placement.kind == EditKind::List) {
            choicesOfCombo[placement.valueControl] =
                allChoices(*descriptor, configuration, *page.dialog, placement.valueControl);
            selectionOfCombo[placement.valueControl] = selectedPosition(*option);
        }
        if (placement.kind == EditKind::Radio) {
            int choice = 0;
            for (int id : placement.controls)
                if (const DialogItem* item = window.GetDlgItem(id); item && item->Kind() == ControlKind::RadioButton) {
                    valueControls.emplace_back(id, descriptor->GetName().str());
                    choiceOfButton[id] = choice++;
                }
        }
        holders.push_back(std::move(holder));
    }
    for (auto& holder : holders) holder->UpdateControls(window, configuration);

    std::ostringstream out;
    std::string role = HostRegistry::RoleOf(*page.category);
    std::string owner = page.category->ToolName().empty() ? "general options"
                        : role == "tool"                  ? page.category->ToolName()
                                                          : page.category->ToolName() + " " + role;
    out << page.name << ": " << page.dialog->title << "  (" << owner << ", configuration " << configuration.Name()
        << ")\n";
    for (const auto& itemPointer : window.Items()) {
        const DialogItem& item = *itemPointer;
        std::string text = ShownLabel(item.GetWindowText());
        std::string line;
        std::vector<std::string> below;
        switch (item.Kind()) {
            case ControlKind::GroupBox:
                // A frame without a caption is a plain rule.
                line = text.empty() ? "--" : "-- " + text + " --";
                break;
            case ControlKind::Label:
                if (text.empty()) continue;  // a blank placeholder shows nothing
                line = text;
                break;
            case ControlKind::CheckBox:
                line = std::string(item.GetCheck() ? "[x] " : "[ ] ") + text;
                break;
            case ControlKind::RadioButton:
                // A button without a label (it stands beside the field it
                // picks) is shown by its choice number, as `set` takes it.
                if (text.empty() && choiceOfButton.count(item.GetDlgCtrlID()))
                    text = "#" + std::to_string(choiceOfButton[item.GetDlgCtrlID()]);
                line = std::string(item.GetCheck() ? "(o) " : "( ) ") + text;
                break;
            case ControlKind::ComboBox: {
                int selected = item.GetCurSel();
                line = "[" + (selected >= 0 ? item.GetLBText(selected) : std::string()) + " v]";
                if (options.items) {
                    auto choices = choicesOfCombo.find(item.GetDlgCtrlID());
                    if (choices != choicesOfCombo.end()) {
                        below = comboLines(item, choices->second, selectionOfCombo[item.GetDlgCtrlID()]);
                    } else {
                        for (int i = 0; i < item.GetCount(); ++i)
                            below.push_back(std::string(i == selected ? "  * " : "    ") + item.GetLBText(i));
                    }
                }
                break;
            }
            case ControlKind::ListBox:
                line = "[list]";
                for (int i = 0; i < item.GetCount(); ++i)
                    below.push_back(std::string(item.GetLineCheck(i) ? "  [x] " : "  [ ] ") + item.GetLBText(i) +
                                    (item.IsLineEnabled(i) ? "" : "  (disabled)"));
                break;
            case ControlKind::Edit:
            case ControlKind::ReadOnlyEdit:
                line = "[" + item.GetWindowText() + "]";
                break;
            case ControlKind::MultiLineEdit:
                line = "[multi-line]";
                for (const std::string& row : fieldLines(item.GetWindowText())) below.push_back("  | " + row);
                break;
            case ControlKind::Button:
                line = "<" + text + ">";
                break;
            case ControlKind::TabControl:
                continue;
        }
        for (const auto& [id, option] : valueControls)
            if (id == item.GetDlgCtrlID()) {
                line += "  {" + option + "}";
                break;
            }
        if (item.Kind() == ControlKind::ReadOnlyEdit) line += "  (read-only)";
        if (!item.IsWindowEnabled()) line += "  (disabled)";
        out << "  " << line << "\n";
        for (const std::string& row : below) out << "  " << row << "\n";
    }
    return out.str();
}
