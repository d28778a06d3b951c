/*
 * Splits diagnostic fields into tokens and turns them into "-w" arguments, and converts the
 * retired warning options of older projects into the current diagnostics choices. DiagnosticTokens
 * is the shared scanner: the diagnostics fields keep digits and the letters w and e, while the
 * conversions and the retired field keep only digits.
 */
#include "tools/linker/DiagnosticBehaviors.h"

#include <cstring>

#include "tools/linker/LinkerOptions.h"

namespace OHXCom {

using namespace linker;

namespace {
constexpr const char* kDiagnosticCharacters = "0123456789we";
constexpr const char* kDigits = "0123456789";
}  // namespace

std::vector<std::string> DiagnosticTokens(const CString& text, const char* accepted) {
    std::vector<std::string> tokens;
    std::string token;
    for (char c : text.str()) {
        // The terminator is excluded explicitly because strchr also finds the string's own '\0',
        // which would otherwise count as accepted.
        if (c != '\0' && std::strchr(accepted, c)) {
            token += c;
        } else if (!token.empty()) {
            tokens.push_back(token);
            token.clear();
        }
    }
    // Flushes the last run when the text ends inside a token.
    if (!token.empty()) tokens.push_back(token);
    return tokens;
}

void OXDiagnosticsCommon::editBehavior::generateArgs(const CString* value, std::span<const ArgSpec>,
                                                     ArgumentList& arguments, OptionContext&) {
    // Example with suffix "=w": "w6 e12" yields "-ww6=w" and "-we12=w".
    for (const std::string& diagnostic : DiagnosticTokens(*value, kDiagnosticCharacters))
        arguments.AddTail(CString("-w" + diagnostic + suffix_));
}

bool OXSuppressDiagnostics::behavior::convert(CString* value, OptionContext& context) {
    std::string diagnostics;
    // With any other retired choice the field becomes empty, whatever numbers the retired field
    // held.
    if (WarningAlternatives.selected(context) == kSuppressListed)
        for (const std::string& number : DiagnosticTokens(WarningData.value(context), kDigits))
            diagnostics += (diagnostics.empty() ? "w" : ", w") + number;
    *value = CString(diagnostics);
    return true;
}

bool OXRangeCheckAlternatives::rbehavior::convert(COHConf::MultiState<unsigned char>* value, OptionContext& context) {
    value->selected = NoRangeCheck.checked(context) ? kRangeDisabled : kRangeErrors;
    return true;
}

bool OXSuppressAllWarnings::behavior::convert(unsigned char* value, OptionContext& context) {
    *value = WarningAlternatives.selected(context) == kWarningsOff ? 1 : 0;
    return true;
}

bool OXWarningAlternatives::behavior::convert(COHConf::MultiState<unsigned char>* value, OptionContext& context) {
    // With the new layout this conversion does nothing and returns false, leaving the value as it
    // was.
    if (kNewLayout) return false;
    value->selected = NoWarnings.checked(context) ? kWarningsOff : kWarningsOn;
    return true;
}

// Enabled by the radio choice, not by a check box: only the choice to suppress the listed warnings
// turns the field on.
bool OXWarningData::behavior::isEnabled(OptionContext& context) {
    return WarningAlternatives.selected(context) == kSuppressListed;
}

void OXWarningData::behavior::generateArgs(const CString* value, std::span<const ArgSpec> args, ArgumentList& arguments,
                                           OptionContext&) {
    // Each run of digits fills the first argument spec on its own; other characters only separate
    // runs, so "w6" counts as 6.
    for (const std::string& number : DiagnosticTokens(*value, kDigits)) EmitState(args, 0, arguments, CString(number));
}

}  // namespace OHXCom
