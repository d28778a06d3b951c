#pragma once

#include <memory>
#include <vector>

#include <CLI/CLI.hpp>

class CommandContext;

// One subcommand of vekhost: declares its arguments with CLI11 and runs
// when it is the one given. Each lives in a file of its own.
class Command {
public:
    Command(CLI::App& parent, const char* name, const char* description)
        : app_(parent.add_subcommand(name, description)) {}
    virtual ~Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    CLI::App& App() const { return *app_; }
    // HostError (and UsageError) for every failure.
    virtual void Run(CommandContext& context) = 0;

protected:
    CLI::App* app_;
};

// The subcommands in the order `vekhost --help` lists them.
std::vector<std::unique_ptr<Command>> MakeCommands(CLI::App& app);
