/*
 * Builds a text picture of one option page as it would appear for a configuration. ViewPage finds
 * the page and activates the configuration for the whole view. It creates a value holder for each
 * option placed on that page, attaches them all to one PageWindow built from the template, and
 * lets them fill their controls. It then reads each shown control into a PageView, along with the
 * option it sets, radio choice numbers and, when asked, list items. RenderPage turns a PageView
 * into one line per control, with indented rows for list items and multi-line text, and ends with
 * the legend.
 */
#include "host/PageRenderer.h"

#include <map>
#include <memory>
#include <sstream>

#include "host/Configuration.h"
#include "host/HostError.h"
#include "host/HostRegistry.h"
#include "host/HostSession.h"
#include "host/OptionEditor.h"
#include "host/OptionInspector.h"
#include "host/OptionPages.h"
#include "platform/PageWindow.h"
#include "sdk/Option.h"

// Printed after every rendered page; its marks are the ones RenderPage writes.
const char* const kPageLegend =
    "marks: [x]/[ ] check box, (o)/( ) radio button, [.. v] list, [..] field, <..> button, * chosen, "
    "- not offered now, {Name} the option it sets, (disabled) greyed out";

namespace {

// Splits on LF and drops the CR of each CR LF pair. There is always at least one line: "a\r\nb\n"
// gives "a", "b" and "".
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

std::string ownerOf(const HostCategory& category) {
    std::string role = HostRegistry::RoleOf(category);
    // No tool name gives "general options", role "tool" gives the bare tool name, and any other
    // role is appended, as in "X linker".
    return category.ToolName().empty() ? "general options"
           : role == "tool"            ? category.ToolName()
                                       : category.ToolName() + " " + role;
}

}  // namespace

PageView ViewPage(HostSession& session, Configuration& configuration, const std::string& pageName,
                  PageRenderOptions options) {
    OptionPages pages(session.Registry());
    // Find throws for unknown or ambiguous names, so an unknown page never gets this far.
    const OptionPages::Page& page = pages.Find(pageName);
    if (!page.dialog) throw HostError("page " + page.name + " has no dialog template in the plug-in's resources");

    Configuration::Activation activation(configuration);
    OptionInspector inspector(session, configuration);
    PageWindow window(*page.dialog);
    // Every option of the page gets its holder, as when the dialog opens;
    // each holder writes and enables its own controls.
    std::vector<std::unique_ptr<COHOptionValueHolder>> holders;
    std::map<int, std::string> optionOfControl;
    std::map<int, OptionFacts> listOfControl;  // with items: every choice of a list
    std::map<int, int> choiceOfButton;         // radio button id, its choice number
    for (COHOptionDescriptor* descriptor : page.category->AllDescriptors()) {
        // Options placed on another page are skipped; since Place takes only the first owning
        // page, each option appears on one page.
        if (page.category->IsOnlyRead(descriptor)) continue;
        OptionPlacement placement = pages.Place(*page.category, descriptor);
        if (placement.pageName != page.name) continue;
        COHOption* option = configuration.Find(descriptor);
        std::unique_ptr<COHOptionValueHolder> holder(option->CreateValueHolder(configuration));
        if (!holder) continue;
        for (int id : placement.controls) holder->AttachControl(id, window);
        std::string name = session.Registry().UserName(descriptor);
        // A value control of 0 means none, so nothing is recorded for it.
        if (placement.valueControl) optionOfControl.emplace(placement.valueControl, name);
        // Inspected for the full choice list, including choices the combo does not offer now.
        if (options.items && placement.kind == EditKind::List)
            listOfControl.emplace(placement.valueControl, inspector.Inspect(descriptor));
        if (placement.kind == EditKind::Radio) {
            // Numbering by position among the radio buttons in placement.controls matches
            // OptionInspector's, so the numbers shown are the ones it reports. emplace keeps the
            // first option that claims a control id.
            int choice = 0;
            for (int id : placement.controls)
                if (const DialogItem* item = window.GetDlgItem(id); item && item->Kind() == ControlKind::RadioButton) {
                    optionOfControl.emplace(id, name);
                    choiceOfButton.emplace(id, choice++);
                }
        }
        holders.push_back(std::move(holder));
    }
    for (auto& holder : holders) holder->UpdateControls(window, configuration);

    PageView view{page.name, page.dialog->title, ownerOf(*page.category), configuration.Name(), {}};
    for (const auto& itemPointer : window.Items()) {
        const DialogItem& item = *itemPointer;
        // Tab controls are left out of the view.
        if (item.Kind() == ControlKind::TabControl) continue;
        PageControl control;
        control.id = item.GetDlgCtrlID();
        control.kind = item.Kind();
        control.text = ShownLabel(item.GetWindowText());
        // A label without text is a blank placeholder: nothing to show.
        if (control.kind == ControlKind::Label && control.text.empty()) continue;
        control.enabled = item.IsWindowEnabled();
        // Read for every control, though only check boxes and radio buttons render it.
        control.checked = item.GetCheck() != 0;
        if (auto option = optionOfControl.find(control.id); option != optionOfControl.end())
            control.option = option->second;
        if (auto choice = choiceOfButton.find(control.id); choice != choiceOfButton.end())
            control.choice = choice->second;
        switch (item.Kind()) {
            case ControlKind::ComboBox: {
                int selected = item.GetCurSel();
                control.text = selected >= 0 ? item.GetLBText(selected) : std::string();
                if (!options.items) break;
                // With an inspected list, the selection is matched by choice number and
                // unavailable choices are kept. Otherwise only the combo's own items are listed,
                // with the selection matched by index.
                if (auto list = listOfControl.find(control.id); list != listOfControl.end()) {
                    for (const ChoiceFacts& choice : list->second.choices)
                        control.lines.push_back(
                            {choice.label, choice.number == list->second.selected, choice.available});
                } else {
                    for (int i = 0; i < item.GetCount(); ++i)
                        control.lines.push_back({item.GetLBText(i), i == selected});
                }
                break;
            }
            case ControlKind::ListBox:
                for (int i = 0; i < item.GetCount(); ++i)
                    control.lines.push_back(
                        {item.GetLBText(i), false, true, item.GetLineCheck(i), item.IsLineEnabled(i)});
                break;
            case ControlKind::Edit:
            case ControlKind::ReadOnlyEdit:
                control.text = item.GetWindowText();
                break;
            case ControlKind::MultiLineEdit:
                control.text = item.GetWindowText();
                // The raw text is kept as well, and the rows feed the lines printed under the
                // field.
                for (const std::string& row : fieldLines(item.GetWindowText())) control.lines.push_back({row});
                break;
            default:
                break;
        }
        view.controls.push_back(std::move(control));
    }
    return view;
}

std::string RenderPage(const PageView& page) {
    std::ostringstream out;
    // Header line, for example "general: Options  (general options, configuration Debug)".
    out << page.name << ": " << page.title << "  (" << page.owner << ", configuration " << page.configuration << ")\n";
    for (const PageControl& control : page.controls) {
        std::string line;
        std::vector<std::string> below;
        switch (control.kind) {
            case ControlKind::GroupBox:
                // A frame without a caption is a plain rule.
                line = control.text.empty() ? "--" : "-- " + control.text + " --";
                break;
            case ControlKind::Label:
                line = control.text;
                break;
            case ControlKind::CheckBox:
                line = std::string(control.checked ? "[x] " : "[ ] ") + control.text;
                break;
            case ControlKind::RadioButton:
                // A button without a label (it stands beside the field it
                // picks) is shown by its choice number, as `set` takes it.
                line =
                    std::string(control.checked ? "(o) " : "( ) ") +
                    (control.text.empty() && control.choice >= 0 ? "#" + std::to_string(control.choice) : control.text);
                break;
            case ControlKind::ComboBox:
                line = "[" + control.text + " v]";
                // Selected items get "*", available ones a blank, and unavailable ones "-" plus a
                // note saying whether they are also selected.
                for (const PageLine& item : control.lines)
                    below.push_back(std::string(item.selected    ? "  * "
                                                : item.available ? "    "
                                                                 : "  - ") +
                                    item.text +
                                    (item.available  ? ""
                                     : item.selected ? "  (selected, unavailable)"
                                                     : "  (unavailable)"));
                break;
            case ControlKind::ListBox:
                line = "[list]";
                for (const PageLine& item : control.lines)
                    below.push_back(std::string(item.checked ? "  [x] " : "  [ ] ") + item.text +
                                    (item.enabled ? "" : "  (disabled)"));
                break;
            case ControlKind::Edit:
            case ControlKind::ReadOnlyEdit:
                line = "[" + control.text + "]";
                break;
            case ControlKind::MultiLineEdit:
                line = "[multi-line]";
                for (const PageLine& row : control.lines) below.push_back("  | " + row.text);
                break;
            case ControlKind::Button:
                line = "<" + control.text + ">";
                break;
            case ControlKind::TabControl:
                // Tab controls print nothing, not even the option or disabled suffixes.
                continue;
        }
        // Suffixes follow in fixed order: option name, read-only, then disabled.
        if (!control.option.empty()) line += "  {" + control.option + "}";
        if (control.kind == ControlKind::ReadOnlyEdit) line += "  (read-only)";
        if (!control.enabled) line += "  (disabled)";
        out << "  " << line << "\n";
        for (const std::string& row : below) out << "  " << row << "\n";
    }
    out << kPageLegend << "\n";
    return out.str();
}

std::string RenderPage(HostSession& session, Configuration& configuration, const std::string& pageName,
                       PageRenderOptions options) {
    // Builds the view and renders it in one step, so it throws whatever ViewPage throws.
    return RenderPage(ViewPage(session, configuration, pageName, options));
}
