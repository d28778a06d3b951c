#pragma once

#include <string>

#include "host/OptionPages.h"

class Configuration;
class HostSession;

// Changes options the way a user does on the option pages: the page is
// created from its template, the option's value holder shows the value, the
// user's action goes to the control and the holder, and what the holder
// accepted is copied into the configuration, which then settles.
//
// Values: check boxes 1/0/on/off; radio groups and lists the choice's label
// (with or without its '&', any case when that is unambiguous, or the
// label's part before its first comma or blank when only one label has it:
// "--cpu=m128", "4" of "4   [ R12..R15 ]") or "#N" for
// choice N counted from 0; check lists one 0 or 1 per line; edits the text
// exactly as given, an LF becoming the CR LF a multi-line field holds.
class OptionEditor {
public:
    OptionEditor(HostSession& session, Configuration& configuration);

    // HostError for every refusal (unknown, retired, hidden, read-only or
    // disabled option, a value that names no choice, a text the plug-in
    // refused, with its message); the configuration is then unchanged.
    void Set(const std::string& optionName, const std::string& value);

private:
    HostSession& session_;
    Configuration& configuration_;
    OptionPages pages_;
};

// Text as a multi-line field holds it: every line break as CR LF.
std::string ToFieldText(const std::string& text);
// A label without its mnemonic marks ("&Enable" is "Enable", "&&" is "&").
std::string StripMnemonic(const std::string& label);
// A label as one line of text: without its mnemonic marks, and with each line
// break and the blanks around it as one blank ("&High speed \n\r(disables
// ...)" is "High speed (disables ...)").
std::string ShownLabel(const std::string& label);
