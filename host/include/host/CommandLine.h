#pragma once

#include <string>
#include <vector>

class Configuration;
class HostCategory;
class HostRegistry;

// One argument as a POSIX shell reads it back: unchanged when it holds only
// characters no shell treats specially, else in single quotes.
std::string ShellQuote(const std::string& argument);
// A command line of quoted arguments separated by single blanks.
std::string ShellLine(const std::vector<std::string>& arguments);

// The categories that run as tools, in the order a build runs them: the
// translating tools as registered, then the linker, then the debugger.
std::vector<const HostCategory*> ToolsInBuildOrder(const HostRegistry& registry);

// Generates every tool's command line of the configuration once and returns,
// one line each, why a tool's cannot be produced: after a change, so that a
// value that breaks later builds is reported when it is made.
std::vector<std::string> CommandLineProblems(Configuration& configuration, const HostRegistry& registry);
