/*
 * Every subcommand's factory is declared here, and MakeCommands calls them in array order. Each
 * Command constructor adds its subcommand to app, so this order is the order of registration and
 * of the help listing. Adding a command means declaring its factory and placing it in the array.
 */
#include "Command.h"

std::unique_ptr<Command> MakeInfoCommand(CLI::App& app);
std::unique_ptr<Command> MakeNewCommand(CLI::App& app);
std::unique_ptr<Command> MakeOptionsCommand(CLI::App& app);
std::unique_ptr<Command> MakePageCommand(CLI::App& app);
std::unique_ptr<Command> MakeSetCommand(CLI::App& app);
std::unique_ptr<Command> MakeGetCommand(CLI::App& app);
std::unique_ptr<Command> MakeArgsCommand(CLI::App& app);
std::unique_ptr<Command> MakeExplainCommand(CLI::App& app);
std::unique_ptr<Command> MakeDiffCommand(CLI::App& app);
std::unique_ptr<Command> MakeDevicesCommand(CLI::App& app);
std::unique_ptr<Command> MakeAddCommand(CLI::App& app);
std::unique_ptr<Command> MakeRemoveCommand(CLI::App& app);
std::unique_ptr<Command> MakeFilesCommand(CLI::App& app);
std::unique_ptr<Command> MakeCompileCommandsCommand(CLI::App& app);
std::unique_ptr<Command> MakeNinjaCommand(CLI::App& app);
std::unique_ptr<Command> MakeBuildCommand(CLI::App& app);

std::vector<std::unique_ptr<Command>> MakeCommands(CLI::App& app) {
    using Factory = std::unique_ptr<Command> (*)(CLI::App&);
    // A fixed array of plain function pointers, so the list and its order are settled at compile
    // time.
    static constexpr Factory kFactories[] = {
        MakeInfoCommand,    MakeNewCommand,
        MakeOptionsCommand, MakePageCommand,
        MakeSetCommand,     MakeGetCommand,
        MakeArgsCommand,    MakeExplainCommand,
        MakeDiffCommand,    MakeDevicesCommand,
        MakeAddCommand,     MakeRemoveCommand,
        MakeFilesCommand,   MakeCompileCommandsCommand,
        MakeNinjaCommand,   MakeBuildCommand,
    };
    std::vector<std::unique_ptr<Command>> commands;
    // Each factory registers its subcommand with app as it is called, so the loop order is the
    // registration order.
    for (Factory make : kFactories) commands.push_back(make(app));
    return commands;
}
