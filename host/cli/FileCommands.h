#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

class Configuration;
class HostSession;
class Project;

// How the commands read a project (reporting a conversion) and pick one of
// its configurations (naming the known ones when there is none of a name).
using ProjectLoader = std::function<std::unique_ptr<Project>(HostSession&, const std::string&)>;
using ConfigurationFinder = std::function<Configuration&(const Project&, const std::string&)>;

// vekhost add, remove and files: the source files of a project.
class FileCommands {
public:
    explicit FileCommands(CLI::App& app);
    bool Chosen() const { return *add_ || *remove_ || *list_; }
    void Run(HostSession& session, const ProjectLoader& load);

private:
    void add(HostSession& session, Project& project);
    void remove(Project& project);
    void list(HostSession& session, const Project& project);

    CLI::App* add_;
    CLI::App* remove_;
    CLI::App* list_;
    std::string projectFile_;
    std::vector<std::string> files_;
    std::string group_;
};
