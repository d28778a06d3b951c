#pragma once

#include <string>
#include <vector>

#include "host/OptionInspector.h"

class Configuration;
class HostSession;

// What a change did to a configuration, option by option: compared from
// the options' facts before and after.
class ChangeReport {
public:
    enum class Cause {
        Set,       // the user gave this option a value
        Moved,     // an option the user may change, before and after, was changed by an update
        Followed,  // an option that follows others (hidden, greyed out now) followed them
    };
    struct Change {
        std::string option;
        std::string before, after;  // as `get` shows them
        Cause cause;
    };
    // An option left on a choice that was available before and is not now.
    struct Stranded {
        std::string option;
        std::string value;
    };

    // Takes the facts of every option before the change.
    ChangeReport(HostSession& session, Configuration& configuration);
    // Compares with the facts now; `given` names the options the user set.
    void Finish(const std::vector<std::string>& given);

    const std::vector<Change>& Changes() const { return changes_; }
    const std::vector<Stranded>& StrandedChoices() const { return stranded_; }
    bool AnyChange() const { return !changes_.empty(); }

    static const char* CauseName(Cause cause);

private:
    HostSession& session_;
    Configuration& configuration_;
    std::vector<OptionFacts> before_;
    std::vector<Change> changes_;
    std::vector<Stranded> stranded_;
};
