#pragma once

#include <string>
#include <vector>

class COHOptionDescriptor;
class Configuration;
class HostSession;

// One option that turns another on when changed by itself.
struct Enabler {
    std::string option;               // its name
    std::string current;              // its value now, as `get` shows it
    std::string currentWords;         // the same for a sentence: unchecked, "Small", empty
    std::vector<std::string> values;  // the values, as `get` shows them, that turn the other option on
    size_t valuesTried = 0;           // how many other values it was tried with
};

// Which options keep a disabled option disabled, found by asking the
// plug-in: every other option a user can change is changed, one at a time
// and to each of its other values, in a scratch copy of the configuration
// that then settles, and those after which the option is enabled are kept.
// The configuration itself is never changed.
class EnablingFinder {
public:
    EnablingFinder(HostSession& session, Configuration& configuration);

    // Empty when the option is enabled, or when no single change enables it.
    std::vector<Enabler> Find(const COHOptionDescriptor* descriptor) const;

    // "while 'AMaxErrOn' is unchecked", "while 'A' is "x" and 'B' is
    // checked", or "by the settings of other options (no single change turns
    // it on)".
    static std::string Reason(const std::vector<Enabler>& enablers);

private:
    HostSession& session_;
    Configuration& configuration_;
};
