#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/OptionPages.h"

class COHOptionDescriptor;
class Configuration;
class HostCategory;
class HostSession;

// One choice of a radio group or list.
struct ChoiceFacts {
    std::string label;  // as ShownLabel gives it; empty for a button beside the field it picks
    int number = 0;     // what "#N" names: the position among all choices
    bool available = true;
};

// One line of a check list.
struct CheckListLine {
    std::string label;
    bool checked = false;
    bool enabled = true;
};

// Everything a user or a program may want to know about one option of one
// configuration, read through the plug-in's interfaces the way the option
// pages read it.
struct OptionFacts {
    const COHOptionDescriptor* descriptor = nullptr;
    const HostCategory* category = nullptr;
    std::string name;  // as users give it (TOOL:NAME for a name several tools share)
    OptionPlacement placement;
    bool retired = false;
    int retiredIn = -1;  // the revision that retired it
    bool library =
        false;  // a linker's runtime library option: retired, yet on the IDE's page and first in its arguments
    int revision = 0;
    std::string purpose;  // "executable directory" and the like for special options
    bool enabled = true;  // the behaviour's answer: a disabled option gives no arguments
    std::vector<ChoiceFacts> choices;
    int selected = -1;  // the chosen choice's number, or -1
    std::vector<CheckListLine> lines;
    std::optional<std::pair<long long, long long>> range;  // a numeric field's bounds
    std::string text;                                      // the value as a user reads it (multi-line texts with LF)
    std::string value;                                     // the value as `set` takes it back, on one line
    std::string state;                                     // what the project file stores, its lines joined with LF

    // Retired and no runtime library option: read from older projects, never shown or used.
    bool OnlyRead() const { return retired && !library; }
    bool IsChoice() const { return placement.kind == EditKind::Radio || placement.kind == EditKind::List; }
};

// Reads OptionFacts off a configuration: each option's value holder shows it
// on a scratch copy of its page; list choices come from a fresh option
// (whose choices are all available) and availability from the live one.
class OptionInspector {
public:
    // withRanges: also find the bounds of numeric fields (each field is
    // offered a text that is no number, on a scratch copy).
    OptionInspector(HostSession& session, Configuration& configuration, bool withRanges = false);

    OptionFacts Inspect(const COHOptionDescriptor* descriptor) const;
    // Every registered option, in registry order; those only read from older
    // projects only when asked.
    std::vector<OptionFacts> InspectAll(bool withRetired = false) const;

    // What the project file stores for the option, its lines joined with LF.
    std::string StoredState(const COHOptionDescriptor* descriptor) const;

    // A check box's value as `set` takes it and `get` shows it.
    static std::string CheckValue(bool checked) { return checked ? "1" : "0"; }
    // "label #N", how a choice is shown and may be given back.
    static std::string ChoiceValue(const ChoiceFacts& choice);

private:
    void readPage(OptionFacts& facts) const;
    void readChoices(OptionFacts& facts) const;
    void probeRange(OptionFacts& facts) const;

    HostSession& session_;
    Configuration& configuration_;
    OptionPages pages_;
    bool withRanges_;
};
