#pragma once

#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "FileCommands.h"

// vekhost compile-commands, ninja and build: one configuration's build,
// written as a compilation database or as a ninja file, or run by ninja.
class BuildCommands {
public:
    explicit BuildCommands(CLI::App& app);
    bool Chosen() const { return *compileCommands_ || *ninja_ || *build_; }
    // The exit status: ninja's outcome for build, else 0.
    int Run(HostSession& session, const ProjectLoader& load, const ConfigurationFinder& configurationOf);

private:
    CLI::App* compileCommands_;
    CLI::App* ninja_;
    CLI::App* build_;
    std::string projectFile_;
    std::string configuration_ = "Debug";
    std::string output_;
    std::string launcher_;
    std::vector<std::string> tools_;
};
