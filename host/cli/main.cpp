/*
 * Entry point: defines the global options, registers every subcommand and parses the command line.
 * It then runs the parsed subcommand, or prints versions for `--version`. Parse errors and usage
 * errors from commands exit with 2, other errors with 1. A parse error becomes one line, with a
 * spelling suggestion for an unknown command or option. `WriteAnswer` runs after the command even
 * when it failed, and its own failure only replaces a status of 0.
 */
#include <algorithm>
#include <iostream>

#include <CLI/CLI.hpp>

#include "CliSupport.h"
#include "Command.h"
#include "host/HostSession.h"
#include "host/NameMatcher.h"
#include "host/PluginLibrary.h"
#include "sdk/VekBase.h"

namespace {

constexpr int kFailure = 1;
constexpr int kUsage = 2;

// `vekhost --version`: the host's version, then the plug-in's.
int printVersion(CommandContext& context) {
    std::cout << "vekhost " << VEKHOST_VERSION << "\n";
    const HostSession& session = context.Session();
    std::cout << "plug-in " << session.Plugin()->Path() << ": version " << session.Target()->GetVersion().str()
              << ", interface " << session.Plugin()->InterfaceVersion() << "\n";
    return 0;
}

// A parse error as one line, with the closest names when a subcommand or an
// option was mistyped and a pointer to the help that lists them.
std::vector<std::string> spellingsOf(const CLI::Option& option) {
    std::vector<std::string> spellings;
    for (const std::string& name : option.get_lnames()) spellings.push_back("--" + name);
    for (const std::string& name : option.get_snames()) spellings.push_back("-" + name);
    return spellings;
}

std::string describe(const CLI::ParseError& error, const CLI::App& app, int argc, char** argv) {
    // Only the first parsed subcommand is considered, since at most one is allowed.
    const CLI::App* command = app.get_subcommands().empty() ? nullptr : app.get_subcommands().front();
    std::string help = command ? "vekhost " + command->get_name() + " --help" : "vekhost --help";
    // Only leftover-word errors get suggestions; every other parse error is reported as CLI11
    // words it.
    if (!dynamic_cast<const CLI::ExtrasError*>(&error)) return std::string(error.what()) + " (see " + help + ")";
    // The names the mistyped word may have meant: the commands, or the
    // chosen command's options. The global options are known everywhere,
    // and the word after one that takes a value is that value.
    std::vector<std::string> names, globals, valued;
    if (command) {
        for (const CLI::Option* option : command->get_options())
            for (const std::string& spelling : spellingsOf(*option)) names.push_back(spelling);
    } else {
        for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
            names.push_back(sub->get_name());
    }
    for (const CLI::Option* option : app.get_options())
        for (const std::string& spelling : spellingsOf(*option)) {
            globals.push_back(spelling);
            // Options that take a value. In the scan below, the word following one of them is
            // skipped as its value.
            if (option->get_type_size_min() > 0) valued.push_back(spelling);
        }
    auto among = [](const std::vector<std::string>& list, const std::string& word) {
        return std::find(list.begin(), list.end(), word) != list.end();
    };
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        // The text before any '=', so "--confg=Release" is looked up as "--confg".
        std::string bare = word.substr(0, word.find('='));
        bool option = !word.empty() && word[0] == '-';
        if (option && among(valued, word)) {
            ++i;
            continue;
        }
        // With a command chosen, only option-like words can be mistyped options. Without one, only
        // plain words can be mistyped commands.
        if (command ? !option : option) continue;
        if (among(names, bare) || among(globals, bare)) continue;
        // Suggestions come from the command's own names, not the global options.
        std::string hint = DidYouMean(NameMatcher(names).Suggest(bare));
        return std::string(command ? "unknown option '" : "unknown command '") + bare + "'" +
               (hint.empty() ? "" : "; " + hint) + " (" + help + " lists them)";
    }
    // Reached when no word was found unknown; falls back to CLI11's message.
    return std::string(error.what()) + " (see " + help + ")";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"vekhost: loads the AVR target plug-in, keeps projects and prints command lines"};
    app.require_subcommand(0, 1);
    // Lets global options such as `--plugin` also appear after the subcommand's name.
    app.fallthrough();
    GlobalOptions global;
    app.add_option("--plugin", global.plugin,
                   "the target plug-in library (default: $VEKHOST_PLUGIN, else the one installed with vekhost)");
    app.add_option("--toolkit-dir", global.toolkitDir, "the value of $TOOLKIT_DIR$ (default: $TOOLKIT_DIR)");
    CLI::Option* baseDir =
        app.add_option("--base-dir", global.baseDir,
                       "the project directory as the tools see it, as given (default: Z: and the project's directory)");
    bool version = false;
    app.add_flag("--version", version, "print the versions of vekhost and of the plug-in");
    std::vector<std::unique_ptr<Command>> commands = MakeCommands(app);

    try {
        app.parse(argc, argv);
        if (!version && app.get_subcommands().empty()) throw CLI::RequiredError("A subcommand");
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForAllHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "vekhost: " << describe(error, app, argc, argv) << "\n";
        return kUsage;
    }
    // Records whether `--base-dir` was given at all, even as an empty value, as distinct from the
    // default.
    global.baseDirGiven = baseDir->count() > 0;

    int status = 0;
    CommandContext context(global);
    try {
        if (version) {
            status = printVersion(context);
        } else {
            // Every command is constructed, but only the parsed one runs.
            for (const auto& command : commands)
                if (command->App().parsed()) command->Run(context);
        }
        // Skipped when the command throws.
        context.ReportSideTexts();
    } catch (const UsageError& error) {
        std::cerr << "vekhost: " << error.what() << "\n";
        status = kUsage;
    } catch (const std::exception& error) {
        std::cerr << "vekhost: " << error.what() << "\n";
        status = kFailure;
    }
    // A separate try, so the answer is written after a failed command too.
    try {
        context.WriteAnswer();
    } catch (const std::exception& error) {
        std::cerr << "vekhost: " << error.what() << "\n";
        // A failure of the command itself keeps its own status.
        if (status == 0) status = kFailure;
    }
    return status;
}
