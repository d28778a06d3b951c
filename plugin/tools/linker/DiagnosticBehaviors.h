#pragma once

#include <string>
#include <vector>

#include "behaviours/Declarations.h"

// Behaviours of the diagnostics page ("KLUNE-ERROR") and of the retired
// warning options whose values its options take over from older projects.
namespace OHXCom {

// The tokens of a diagnostics field: runs of the accepted characters, every
// other character separating them ("w6, e12 3" gives w6, e12 and 3 with
// "0123456789we").
std::vector<std::string> DiagnosticTokens(const CString& text, const char* accepted);

namespace OXDiagnosticsCommon {
// One "-w" argument per diagnostic: "-w", the diagnostic and the suffix
// ("=i" suppress, "=w" warning, "=e" error). Diagnostics are digits with an
// optional lower-case "w" or "e"; anything else separates them.
class editBehavior : public COHConf::Edit::defaultBehavior {
public:
    explicit editBehavior(const char* suffix) : suffix_(suffix) {}
    void generateArgs(const CString* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;

private:
    const char* suffix_;
};
}  // namespace OXDiagnosticsCommon

namespace OXSuppressDiagnostics {
// Older projects listed the warnings to suppress as bare numbers; they
// become "w" diagnostics ("6 23" gives "w6, w23"). The numbers counted only
// while the retired choice said to suppress the listed warnings, so only
// then are they taken over: a list the user had switched off stays off.
class behavior : public OXDiagnosticsCommon::editBehavior {
public:
    behavior() : editBehavior("=i") {}
    bool convert(CString* value, OptionContext& context) override;
};
}  // namespace OXSuppressDiagnostics

namespace OXRangeCheckAlternatives {
// From the retired check box: range checks disabled, else errors.
class rbehavior : public COHConf::Radio::defaultBehavior {
public:
    bool convert(COHConf::MultiState<unsigned char>* value, OptionContext& context) override;
};
}  // namespace OXRangeCheckAlternatives

namespace OXSuppressAllWarnings {
// From the retired warning choice: every warning suppressed ("-w").
class behavior : public COHConf::Check::defaultBehavior {
public:
    bool convert(unsigned char* value, OptionContext& context) override;
};
}  // namespace OXSuppressAllWarnings

namespace OXWarningAlternatives {
// From the older check box "no warnings" (with this target's page layout).
class behavior : public COHConf::Radio::defaultBehavior {
public:
    bool convert(COHConf::MultiState<unsigned char>* value, OptionContext& context) override;
};
}  // namespace OXWarningAlternatives

namespace OXWarningData {
// What the retired field gave while it was current: "-w" and each run of
// digits, while the listed warnings were to be suppressed.
class behavior : public COHConf::Edit::defaultBehavior {
public:
    bool isEnabled(OptionContext& context) override;
    void generateArgs(const CString* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                      OptionContext& context) override;
};
}  // namespace OXWarningData

}  // namespace OHXCom
