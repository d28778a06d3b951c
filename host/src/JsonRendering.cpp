/*
 * Renders host objects as nlohmann::json: tool categories, the facts of one option, the
 * descriptive data of a loaded target, a page view with its controls, and a tool's command-line
 * arguments. Each function builds a fresh value from its input and keeps no state. Keys that only
 * some inputs have are added conditionally, so readers of the output must check for them.
 */
#include "host/JsonRendering.h"

#include "host/HostRegistry.h"
#include "host/HostSession.h"
#include "host/PluginLibrary.h"
#include "platform/CList.h"
#include "sdk/VekBase.h"

namespace json {

// ListBox is named "check list". "?" is only reached by a value outside the listed enumerators.
const char* ControlKindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::CheckBox:
            return "check box";
        case ControlKind::RadioButton:
            return "radio button";
        case ControlKind::Edit:
            return "edit";
        case ControlKind::MultiLineEdit:
            return "multi-line edit";
        case ControlKind::ReadOnlyEdit:
            return "read-only edit";
        case ControlKind::ComboBox:
            return "combo box";
        case ControlKind::ListBox:
            return "check list";
        case ControlKind::Label:
            return "label";
        case ControlKind::GroupBox:
            return "group box";
        case ControlKind::Button:
            return "button";
        case ControlKind::TabControl:
            return "tab control";
    }
    return "?";
}

// A tool is shown by its name, its role and the name it is stored under, the last two as
// HostRegistry reports them.
nlohmann::json Tool(const HostCategory& category) {
    return {{"name", category.ToolName()},
            {"role", HostRegistry::RoleOf(category)},
            {"stored", HostRegistry::StoredNameOf(category)}};
}

// The keys from name to state are always present. retiredIn, library, purpose, choices, selected,
// lines and range appear only when they apply.
nlohmann::json Option(const OptionFacts& facts) {
    nlohmann::json option = {
        {"name", facts.name},
        {"tool", facts.category ? HostRegistry::StoredNameOf(*facts.category) : ""},
        {"page", facts.placement.pageName.empty() ? nlohmann::json() : nlohmann::json(facts.placement.pageName)},
        {"kind", EditKindName(facts.placement.kind)},
        {"revision", facts.revision},
        {"retired", facts.retired},
        {"enabled", facts.enabled},
        {"value", facts.value},
        {"text", facts.text},
        {"state", facts.state},
    };
    if (facts.retired) option["retiredIn"] = facts.retiredIn;
    if (facts.library) option["library"] = true;
    if (!facts.purpose.empty()) option["purpose"] = facts.purpose;
    if (facts.IsChoice()) {
        nlohmann::json choices = nlohmann::json::array();
        for (const ChoiceFacts& choice : facts.choices)
            choices.push_back({{"label", choice.label}, {"number", choice.number}, {"available", choice.available}});
        option["choices"] = choices;
        // A negative selection means none is selected, which is written as null.
        option["selected"] = facts.selected >= 0 ? nlohmann::json(facts.selected) : nlohmann::json();
    }
    // Check-list lines are written for CheckList options only.
    if (facts.placement.kind == EditKind::CheckList) {
        nlohmann::json lines = nlohmann::json::array();
        for (const CheckListLine& line : facts.lines)
            lines.push_back({{"label", line.label}, {"checked", line.checked}, {"enabled", line.enabled}});
        option["lines"] = lines;
    }
    // The range is written only when the facts carry one.
    if (facts.range) option["range"] = {{"min", facts.range->first}, {"max", facts.range->second}};
    return option;
}

nlohmann::json Target(const HostSession& session) {
    // The target is dereferenced without a check, so this needs a session whose Target() is set.
    VekBase& target = *session.Target();
    nlohmann::json document;
    // Only a session that loaded a plug-in library has a PluginLibrary, so only such a session
    // gets the "plugin" block.
    if (const PluginLibrary* plugin = session.Plugin())
        document["plugin"] = {{"path", plugin->Path()},
                              {"interface", plugin->InterfaceVersion()},
                              {"contextHelp", plugin->SupportsContextHelp()}};
    document["version"] = target.GetVersion().str();
    document["target"] = target.GetTargetName().str();
    document["linker"] = target.GetLinkerName().str();
    document["debugger"] = target.GetDebuggerName().str();
    document["helpFile"] = target.GetHelpFile().str();
    CList<ToolEntry> tools;
    target.GetTools(tools);
    // The array is created before the loop, so "tools" is present as [] even when the target lists
    // no tools; the same holds for "extensions".
    document["tools"] = nlohmann::json::array();
    for (const ToolEntry& tool : tools)
        document["tools"].push_back(
            {{"id", tool.id}, {"name", tool.name.str()}, {"executable", tool.executable.str()}, {"flags", tool.flags}});
    CList<ExtensionMapEntry> map;
    target.GetExtensionMap(map);
    document["extensions"] = nlohmann::json::array();
    for (const ExtensionMapEntry& entry : map)
        document["extensions"].push_back({{"input", entry.inputExtension.str()},
                                          {"output", entry.outputExtension.str()},
                                          {"tool", entry.toolName.str()}});
    return document;
}

// Every control carries id, kind, text, option (null when none) and enabled. A control gets
// "checked" only if it is a check box or radio button, and "choice" only when it is not negative.
// Its lines carry selected and available for combo boxes, checked and enabled for check lists, and
// text alone for other kinds.
nlohmann::json Page(const PageView& page) {
    nlohmann::json controls = nlohmann::json::array();
    for (const PageControl& control : page.controls) {
        nlohmann::json item = {{"id", control.id},
                               {"kind", ControlKindName(control.kind)},
                               {"text", control.text},
                               {"option", control.option.empty() ? nlohmann::json() : nlohmann::json(control.option)},
                               {"enabled", control.enabled}};
        if (control.kind == ControlKind::CheckBox || control.kind == ControlKind::RadioButton)
            item["checked"] = control.checked;
        if (control.choice >= 0) item["choice"] = control.choice;
        if (!control.lines.empty()) {
            nlohmann::json lines = nlohmann::json::array();
            for (const PageLine& line : control.lines) {
                nlohmann::json entry = {{"text", line.text}};
                if (control.kind == ControlKind::ComboBox) {
                    entry["selected"] = line.selected;
                    entry["available"] = line.available;
                } else if (control.kind == ControlKind::ListBox) {
                    entry["checked"] = line.checked;
                    entry["enabled"] = line.enabled;
                }
                lines.push_back(entry);
            }
            item["lines"] = lines;
        }
        controls.push_back(item);
    }
    return {{"page", page.name},
            {"title", page.title},
            {"owner", page.owner},
            {"configuration", page.configuration},
            {"controls", controls}};
}

// The two arrays run in parallel: arguments[k] was produced by the option named in options[k].
nlohmann::json Arguments(const HostCategory& category, const std::vector<Configuration::Argument>& arguments) {
    nlohmann::json texts = nlohmann::json::array(), origins = nlohmann::json::array();
    for (const Configuration::Argument& argument : arguments) {
        texts.push_back(argument.text);
        origins.push_back(argument.option);
    }
    return {{"tool", Tool(category)}, {"arguments", texts}, {"options", origins}};
}

}  // namespace json
