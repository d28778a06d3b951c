#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/PathMapping.h"
#include "host/ProjectFiles.h"
#include "host/TargetTools.h"

class Configuration;

// Where the tools' programs are: as the user named them (--tool NAME=PATH),
// else in the "bin" folder of the tool-chain directory.
class ToolLocator {
public:
    // overrides: tool name (any case) to program path; a HostError for a name
    // the tool list does not hold.
    ToolLocator(const TargetTools& tools, std::string toolkitDirectory,
                const std::map<std::string, std::string>& overrides = {});
    // The program to run for a tool; a HostError when neither an override
    // nor a tool-chain directory tells where it is.
    std::string ExecutableOf(const TargetTools::Program& program) const;

private:
    std::string toolkitDirectory_;
    std::map<std::string, std::string> overrides_;  // by tool name as the plug-in spells it
};

// A tool as one configuration runs it: its program and the arguments
// every file gets (variables expanded).
struct ToolCommand {
    std::string tool;        // "ZOKAVR"
    std::string executable;  // the program, as run
    std::vector<std::string> arguments;
};

// One run of a tool: what it reads and writes, and its command.
struct BuildStep {
    const ToolCommand* tool;                  // owned by the plan
    std::vector<std::string> inputArguments;  // the source file, or the linker's object files (Windows paths)
    // Set only when the tool's arguments name the file ($FILE_PATH$ and the
    // like) and therefore differ from every other file's.
    std::optional<std::vector<std::string>> ownArguments;
    std::vector<std::string> inputs;  // the same files on this machine
    std::string output;               // the object or linked file on this machine

    const std::vector<std::string>& Arguments() const { return ownArguments ? *ownArguments : tool->arguments; }
    // executable, input arguments, arguments: exactly what runs.
    std::vector<std::string> Command() const;
};

// What building one configuration of a project runs: every source file
// through the tool its extension names, then the linker over every object
// in file order. This is the one place that turns files into commands; the
// compilation database and the ninja file are both written from it.
//
// A tool's arguments are the configuration's arguments for it, exactly as
// `vekhost args` prints them, with the argument variables expanded (for
// each file also $FILE_PATH$, $FILE_BPATH$ and $FILE_DIR$). Objects go into
// the object directory under the source's name with the rule's output
// extension; files the extension map hands to the linker as they are
// (".r90") join the objects; files no rule maps are not built.
class BuildPlan {
public:
    BuildPlan(Configuration& configuration, const std::vector<ProjectFiles::File>& files, const TargetTools& tools,
              const ToolLocator& locator, const PathMapping& paths);

    BuildPlan(const BuildPlan&) = delete;
    BuildPlan& operator=(const BuildPlan&) = delete;

    const std::vector<BuildStep>& Compiles() const { return compiles_; }
    // Absent when there is nothing to link.
    const std::optional<BuildStep>& Link() const { return link_; }
    // The directories the tools write into, on this machine.
    const std::filesystem::path& ObjectDirectory() const { return objectDirectory_; }
    const std::filesystem::path& ListDirectory() const { return listDirectory_; }
    // Things worth telling the user (a variable without a value).
    const std::vector<std::string>& Warnings() const { return warnings_; }

private:
    std::vector<std::unique_ptr<ToolCommand>> tools_;
    std::filesystem::path objectDirectory_;
    std::filesystem::path listDirectory_;
    std::vector<BuildStep> compiles_;
    std::optional<BuildStep> link_;
    std::vector<std::string> warnings_;
};
