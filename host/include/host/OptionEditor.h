#pragma once

#include <string>

#include "host/OptionInspector.h"
#include "host/OptionPages.h"

class Configuration;
class HostSession;

// Changes options the way a user does on the option pages: the page is
// created from its template, the option's value holder shows the value, the
// user's action goes to the control and the holder, and what the holder
// accepted is copied into the configuration, which then settles.
//
// Option names match in any case when that is unambiguous, and as TOOL:NAME
// for a name several tools share. Values: check boxes 1/0/on/off; radio
// groups and lists the choice's label (with or without its '&', its line
// breaks as blanks, any case when that is unambiguous, or the label's part
// before its first comma or blank when only one label has it, again in any
// case: "--cpu=m128", "4" of "4   [ R12..R15 ]"), "#N" for choice N counted
// from 0 (the only way to give a choice without a label), or "label #N" as
// `get` shows it; check lists one 0 or 1 per line; edits the text as given
// (see OneLineText for the quoted form), an LF becoming the CR LF a
// multi-line field holds.
//
// A value the option already has is always taken and changes nothing, even
// for an option that could not be changed right now, so that what `get`
// prints can be given back whole.
class OptionEditor {
public:
    OptionEditor(HostSession& session, Configuration& configuration);

    // HostError for every refusal (UnknownNameError for an unknown option
    // or choice, DisabledOptionError for greyed-out controls; retired,
    // hidden or read-only options, a text the plug-in refused, with its
    // message); the configuration is then unchanged. True when the option's
    // stored state changed.
    bool Set(const std::string& optionName, const std::string& value);

private:
    // The option has that value already (in any form set takes).
    bool holds(const OptionFacts& facts, const std::string& value) const;
    void apply(const OptionFacts& facts, const std::string& value);
    // The position among facts.choices of the choice the value names;
    // UnknownNameError when it names none (or, with offeredOnly, none that
    // is available now).
    int choiceOf(const OptionFacts& facts, const std::string& value, bool offeredOnly) const;

    HostSession& session_;
    Configuration& configuration_;
    OptionPages pages_;
    OptionInspector inspector_;
};

// Text as a multi-line field holds it: every line break as CR LF.
std::string ToFieldText(const std::string& text);
// A label without its mnemonic marks ("&Enable" is "Enable", "&&" is "&").
std::string StripMnemonic(const std::string& label);
// A label as one line of text: without its mnemonic marks, and with each line
// break and the blanks around it as one blank ("&High speed \n\r(disables
// ...)" is "High speed (disables ...)").
std::string ShownLabel(const std::string& label);
