#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "host/HostError.h"

class Configuration;
class HostCategory;
class HostRegistry;
class HostSession;
class Project;

// What every command may be given before or after its name.
struct GlobalOptions {
    std::string plugin;
    std::string toolkitDir;
    std::string baseDir;
    bool baseDirGiven = false;  // --base-dir '' is an empty base directory, not the default
};

// A command line that does not fit the command: exit status 2.
class UsageError : public HostError {
public:
    using HostError::HostError;
};

// What the commands share: the plug-in session, opened on first use, the
// projects read in it, the side texts to report at the end, and standard
// output, which is the answer: while the context lives, std::cout collects
// it, so that it goes out in one piece and a failure to write it has the
// system's reason.
class CommandContext {
public:
    explicit CommandContext(const GlobalOptions& global);
    ~CommandContext();
    CommandContext(const CommandContext&) = delete;
    CommandContext& operator=(const CommandContext&) = delete;

    // Writes what was collected so far: at the end, and before another
    // program writes to the terminal itself. HostError with the system's
    // reason when standard output cannot take it (a full disk, a closed
    // pipe while SIGPIPE is ignored).
    void WriteAnswer();

    HostSession& Session();
    // Reads a project; says on standard error when it was converted from an
    // older option set.
    std::unique_ptr<Project> Load(const std::string& file);
    // Message boxes and log lines the plug-in produced, on standard error.
    void ReportSideTexts();
    // Options the plug-in used although no tool registered them.
    static void ReportUnregistered(const Project& project);

private:
    const GlobalOptions& global_;
    std::unique_ptr<HostSession> session_;
    std::ostringstream answer_;
    std::streambuf* terminal_;
};

// -c/--config, several times, and --all-configs.
struct ConfigurationChoice {
    std::vector<std::string> names;
    bool all = false;

    void AddTo(CLI::App& app, bool withAll = true);
    // The named configurations (any case when unambiguous), every one with
    // --all-configs, else the defaults given. HostError naming the
    // configurations a project has for an unknown one.
    std::vector<Configuration*> Select(const Project& project, const std::vector<std::string>& defaults) const;
};

Configuration& ConfigurationOf(const Project& project, const std::string& name);
const HostCategory& ToolOf(const HostRegistry& registry, const std::string& tool);
// "General options", "ZASAVR (assembler)".
std::string Heading(const HostCategory& category);
// The error with where the names of its kind are listed.
std::string WithListing(const UnknownNameError& error, const std::string& projectFile);

void PrintJson(const nlohmann::json& document);
