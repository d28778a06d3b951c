#pragma once

#include <nlohmann/json.hpp>

#include "host/Configuration.h"
#include "host/OptionInspector.h"
#include "host/PageRenderer.h"

class HostCategory;
class HostSession;

// The documents of `vekhost ... --json`: what the text output shows, with
// every field a program needs and nothing to parse out of prose.
namespace json {

// name (as `set` takes it), tool, page, kind, revision, retired (and
// retiredIn, and library for a runtime library option), purpose, enabled, value (as
// `set` takes it), text, state (as stored), choices with availability and
// the selected number, check-list lines, a numeric field's range.
nlohmann::json Option(const OptionFacts& facts);
// A tool as `vekhost args` and `options` name it: name, role, stored name.
nlohmann::json Tool(const HostCategory& category);
// The plug-in and what its target object reports.
nlohmann::json Target(const HostSession& session);
// Every control of a page with its state.
nlohmann::json Page(const PageView& page);
// A tool's arguments, and beside each the option that gave it.
nlohmann::json Arguments(const HostCategory& category, const std::vector<Configuration::Argument>& arguments);

const char* ControlKindName(ControlKind kind);

}  // namespace json
