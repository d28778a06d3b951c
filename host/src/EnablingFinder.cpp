#include "host/EnablingFinder.h"

#include "host/Configuration.h"
#include "host/HostError.h"
#include "host/HostRegistry.h"
#include "host/HostSession.h"
#include "host/OneLineText.h"
#include "host/OptionEditor.h"
#include "host/OptionInspector.h"
#include "sdk/Option.h"

namespace {

struct Trial {
    std::string given;  // as `set` takes it
    std::string shown;  // as `get` shows it
};

// The other values worth trying for an option a user may change: every
// other state of a check box or choice; for a field, empty, and a number
// other than zero (fields that enable others hold sizes or addresses).
std::vector<Trial> trialsFor(const OptionFacts& facts) {
    std::vector<Trial> trials;
    switch (facts.placement.kind) {
        case EditKind::Check: {
            std::string other = facts.text == "1" ? "0" : "1";
            trials.push_back({other, other});
            break;
        }
        case EditKind::Radio:
        case EditKind::List:
            for (const ChoiceFacts& choice : facts.choices)
                if (choice.number != facts.selected && choice.available)
                    trials.push_back({"#" + std::to_string(choice.number), OptionInspector::ChoiceValue(choice)});
            break;
        case EditKind::Edit:
            for (const char* text : {"", "1", "0x100"})
                if (facts.text != text) trials.push_back({OneLineText::Encode(text), OneLineText::Encode(text)});
            break;
        default:
            break;
    }
    return trials;
}

std::string inWords(const OptionFacts& facts) {
    switch (facts.placement.kind) {
        case EditKind::Check:
            return facts.text == "1" ? "checked" : "unchecked";
        case EditKind::Radio:
        case EditKind::List:
            // A choice without a label (a button beside its field) by its number.
            for (const ChoiceFacts& choice : facts.choices)
                if (choice.number == facts.selected)
                    return choice.label.empty() ? "#" + std::to_string(choice.number) : "\"" + choice.label + "\"";
            return "\"" + facts.value + "\"";
        default:
            return facts.text.empty() ? "empty" : "\"" + facts.value + "\"";
    }
}

}  // namespace

EnablingFinder::EnablingFinder(HostSession& session, Configuration& configuration)
    : session_(session), configuration_(configuration) {}

std::vector<Enabler> EnablingFinder::Find(const COHOptionDescriptor* target) const {
    std::vector<Enabler> enablers;
    if (configuration_.IsEnabled(target)) return enablers;
    const HostRegistry& registry = session_.Registry();
    Configuration scratch(registry, configuration_.Location(), configuration_.Name(), configuration_.IsDebug());
    scratch.CopyValuesFrom(configuration_);
    OptionInspector inspector(session_, scratch);
    OptionEditor editor(session_, scratch);
    // Whatever the plug-in says while options are tried is not for the user.
    session_.CollectMessages([&] {
        for (const auto& category : registry.Categories())
            for (const COHOptionDescriptor* candidate : category->AllDescriptors()) {
                if (candidate == target || category->IsOnlyRead(candidate)) continue;
                OptionFacts facts = inspector.Inspect(candidate);
                if (!facts.enabled) continue;
                Enabler enabler{facts.name, facts.value, inWords(facts), {}, 0};
                for (const Trial& trial : trialsFor(facts)) {
                    bool changed = false;
                    try {
                        changed = editor.Set(facts.name, trial.given);
                    } catch (const HostError&) {
                        // a value the option refuses here is no way to turn anything on
                    }
                    if (changed) {
                        ++enabler.valuesTried;
                        if (scratch.IsEnabled(target)) enabler.values.push_back(trial.shown);
                    }
                    scratch.CopyValuesFrom(configuration_);
                }
                if (!enabler.values.empty()) enablers.push_back(std::move(enabler));
            }
    });
    return enablers;
}

std::string EnablingFinder::Reason(const std::vector<Enabler>& enablers) {
    if (enablers.empty()) return "by the settings of other options (no single change turns it on)";
    std::string reason = "while ";
    for (size_t i = 0; i < enablers.size(); ++i) {
        if (i > 0) reason += i + 1 == enablers.size() ? " and " : ", ";
        reason += "'" + enablers[i].option + "' is " + enablers[i].currentWords;
    }
    return reason;
}
