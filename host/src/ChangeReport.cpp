/*
 * Reports what an edit changed in a configuration. The constructor records every option's facts,
 * and Finish records them again and compares the two lists position by position. Each changed
 * option gets a cause: "set" when the user named it, "moved" when it was editable both before and
 * after, and "followed" otherwise. Finish also lists the options that now sit on an unavailable
 * choice and did not before, and it may be called again against the same starting snapshot.
 */
#include "host/ChangeReport.h"

#include <algorithm>

#include "host/Configuration.h"
#include "host/HostError.h"
#include "host/HostRegistry.h"
#include "host/HostSession.h"

namespace {

// Only these kinds of control count as ones the user can change, and only while they are enabled.
bool editable(const OptionFacts& facts) {
    switch (facts.placement.kind) {
        case EditKind::Check:
        case EditKind::Radio:
        case EditKind::List:
        case EditKind::CheckList:
        case EditKind::Edit:
            return facts.enabled;
        default:
            return false;
    }
}

// A choice option whose selected number matches no listed choice is not counted as stranded.
bool onUnavailableChoice(const OptionFacts& facts) {
    if (!facts.IsChoice()) return false;
    for (const ChoiceFacts& choice : facts.choices)
        if (choice.number == facts.selected) return !choice.available;
    return false;
}

}  // namespace

ChangeReport::ChangeReport(HostSession& session, Configuration& configuration)
    : session_(session), configuration_(configuration), before_(OptionInspector(session, configuration).InspectAll()) {}

void ChangeReport::Finish(const std::vector<std::string>& given) {
    changes_.clear();
    stranded_.clear();
    std::vector<OptionFacts> after = OptionInspector(session_, configuration_).InspectAll();
    // The options named as the user named them: in any case, as TOOL:NAME.
    std::vector<const COHOptionDescriptor*> set;
    // Names the registry refuses are skipped.
    for (const std::string& name : given) try {
            if (const COHOptionDescriptor* descriptor = session_.Registry().FindDescriptor(name))
                set.push_back(descriptor);
        } catch (const HostError&) {
            // a name the edit refused already
        }
    // Pairs options by position, only as far as the shorter list reaches.
    for (size_t i = 0; i < after.size() && i < before_.size(); ++i) {
        const OptionFacts& was = before_[i];
        const OptionFacts& is = after[i];
        if (was.state != is.state || was.value != is.value) {
            // An option the user could change, and still can, that an update
            // changed has moved under the user; one that now follows others
            // (greyed out) only followed them.
            Cause cause = std::find(set.begin(), set.end(), is.descriptor) != set.end() ? Cause::Set
                          : editable(was) && editable(is)                               ? Cause::Moved
                                                                                        : Cause::Followed;
            changes_.push_back({is.name, was.value, is.value, cause});
        }
        if (onUnavailableChoice(is) && !onUnavailableChoice(was)) stranded_.push_back({is.name, is.value});
    }
}

const char* ChangeReport::CauseName(Cause cause) {
    switch (cause) {
        case Cause::Set:
            return "set";
        case Cause::Moved:
            return "moved";
        case Cause::Followed:
            return "followed";
    }
    // Reached only for a value outside the three causes.
    return "";
}
