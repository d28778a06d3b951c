#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Command.h"
#include "host/BuildPlan.h"

class Configuration;
class Project;

// What compile-commands, ninja and build share: the build plan of one
// configuration of a project, with the tools' programs where --tool and
// --toolkit-dir say.
class PlanCommand : public Command {
protected:
    PlanCommand(CLI::App& parent, const char* name, const char* description);

    struct Planned {
        std::unique_ptr<Project> project;
        Configuration* configuration = nullptr;
        std::filesystem::path projectDirectory;
        std::unique_ptr<BuildPlan> plan;
    };
    // Warnings of the plan go to standard error.
    Planned MakePlan(CommandContext& context) const;
    // The ninja file of the plan for the file it is written to.
    std::string NinjaText(const Planned& planned, const std::filesystem::path& file) const;

    std::string file_;
    std::string configuration_ = "Debug";
    std::vector<std::string> tools_;
    std::string launcher_;  // for ninja files
};
