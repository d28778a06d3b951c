/*
 * This file implements BuildCommands: three subcommands, compile-commands, ninja and build, whose
 * options fill one shared set of members. Run loads the project, finds the configuration, and
 * requires the plug-in's target object. From it, it sets up TargetTools, a ToolLocator with the
 * --tool overrides, and a PathMapping, and then makes a BuildPlan, whose warnings go to standard
 * error. compile-commands writes the JSON and stops. ninja writes the ninja file. build also
 * checks the programs, creates the object directory, writes the file and returns ninja's status. A
 * failed ninja run is printed and returned as status 1, not thrown.
 */
#include "BuildCommands.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <map>
#include <set>

#include "host/BuildFiles.h"
#include "host/BuildPlan.h"
#include "host/HostError.h"
#include "host/HostSession.h"
#include "host/Project.h"
#include "host/WholeFile.h"

extern char** environ;

namespace {

// Each text is split at its first '=', so "cc=/opt/a=b" maps cc to "/opt/a=b". "cc" and "=x" are
// rejected, while "cc=" gives an empty path. A later entry for the same tool overwrites an earlier
// one.
std::map<std::string, std::string> toolOverrides(const std::vector<std::string>& given) {
    std::map<std::string, std::string> overrides;
    for (const std::string& text : given) {
        size_t equals = text.find('=');
        if (equals == std::string::npos || equals == 0)
            throw HostError("--tool expects TOOL=PATH, not \"" + text + "\"");
        overrides[text.substr(0, equals)] = text.substr(equals + 1);
    }
    return overrides;
}

// A program named by a path that is not there fails only once ninja runs
// it, in the middle of a build; without a launcher to run it, it is
// checked before.
void requirePrograms(const BuildPlan& plan) {
    // Steps are gathered first so that compiles and the link go through one loop.
    std::vector<const BuildStep*> steps;
    for (const BuildStep& step : plan.Compiles()) steps.push_back(&step);
    if (plan.Link()) steps.push_back(&*plan.Link());
    std::set<const ToolCommand*> checked;
    for (const BuildStep* step : steps) {
        // Tools shared by several steps are checked once, by pointer.
        if (!checked.insert(step->tool).second) continue;
        std::error_code error;
        // A filesystem error counts as a missing program here, because the error_code overload
        // returns false instead of throwing.
        if (!std::filesystem::exists(step->tool->executable, error))
            throw HostError(step->tool->tool + "'s program " + step->tool->executable +
                            " does not exist (give --toolkit-dir or --tool " + step->tool->tool + "=PATH)");
    }
}

int runNinja(const std::filesystem::path& file) {
    std::string path = file.string();
    std::vector<char*> argv{const_cast<char*>("ninja"), const_cast<char*>("-f"), path.data(), nullptr};
    // Both streams are flushed so that text buffered in this process appears before ninja's own
    // output on the shared terminal.
    std::cout.flush();
    std::cerr.flush();
    pid_t child = 0;
    int error = posix_spawnp(&child, "ninja", nullptr, nullptr, argv.data(), environ);
    if (error != 0)
        throw HostError(std::string("cannot run ninja: ") + std::strerror(error) +
                        (error == ENOENT ? " (scripts/setup.sh installs the ninja-build package)" : ""));
    int status = 0;
    // Only an interruption by a signal is retried; any other waitpid failure is thrown.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) throw HostError(std::string("lost ninja: ") + std::strerror(errno));
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return 0;
    std::cerr << "vekhost: the build failed (ninja "
              << (WIFEXITED(status) ? "exited with status " + std::to_string(WEXITSTATUS(status))
                                    : "was ended by signal " + std::to_string(WTERMSIG(status)))
              << ")\n";
    // A build failure becomes exit status 1, while failing to start or wait for ninja still
    // throws.
    return 1;
}

}  // namespace

BuildCommands::BuildCommands(CLI::App& app) {
    compileCommands_ = app.add_subcommand("compile-commands", "write compile_commands.json for a configuration");
    ninja_ = app.add_subcommand("ninja", "write a build.ninja that builds a configuration");
    build_ = app.add_subcommand("build", "build a configuration with ninja");
    // All three subcommands bind the same members, so whichever one is given fills them.
    for (CLI::App* command : {compileCommands_, ninja_, build_}) {
        command->add_option("PROJECT", projectFile_, "the project file")->required();
        // capture_default_str lets the help text show the initial "Debug".
        command->add_option("-c,--config", configuration_, "the configuration")->capture_default_str();
        command
            ->add_option("--tool", tools_,
                         "TOOL=PATH: the program of a tool (default: in the bin folder of "
                         "--toolkit-dir)")
            ->allow_extra_args(false);
    }
    // -o exists only for compile-commands and ninja; build always writes into the object
    // directory.
    compileCommands_->add_option("-o,--output", output_, "the file to write (default: beside the project)");
    ninja_->add_option("-o,--output", output_, "the file to write (default: build.ninja beside the project)");
    for (CLI::App* command : {ninja_, build_})
        command->add_option("--launcher", launcher_, "a command put in front of every tool's (for example wine)");
}

int BuildCommands::Run(HostSession& session, const ProjectLoader& load, const ConfigurationFinder& configurationOf) {
    std::unique_ptr<Project> project = load(session, projectFile_);
    Configuration& configuration = configurationOf(*project, configuration_);
    if (!session.Target()) throw HostError("the plug-in has no target object to name its tools");
    TargetTools tools = TargetTools::Of(*session.Target());
    ToolLocator locator(tools, session.Settings().toolkitDirectory, toolOverrides(tools_));
    // The project directory is made absolute so that output beside the project and the path
    // mapping do not depend on how the file was named.
    std::filesystem::path projectDirectory = std::filesystem::absolute(project->File()).parent_path();
    PathMapping paths(projectDirectory, project->Location().baseDirectory);
    BuildPlan plan(configuration, project->Files().Files(), tools, locator, paths);
    for (const std::string& warning : plan.Warnings()) std::cerr << "vekhost: warning: " << warning << "\n";

    // A CLI::App pointer converts to true for the subcommand that was given.
    if (*compileCommands_) {
        std::filesystem::path file =
            output_.empty() ? projectDirectory / "compile_commands.json" : std::filesystem::path(output_);
        WriteWholeFile(file, CompileCommandsJson(plan, paths.ProjectDirectory()));
        return 0;
    }
    // For build the file goes to the object directory; for ninja it goes to -o when given,
    // otherwise beside the project.
    std::filesystem::path file = *build_           ? plan.ObjectDirectory() / "build.ninja"
                                 : output_.empty() ? projectDirectory / "build.ninja"
                                                   : std::filesystem::path(output_);
    NinjaFileOptions options;
    options.heading = "Configuration '" + configuration.Name() + "' of " +
                      std::filesystem::absolute(project->File()).lexically_normal().string();
    options.launcher = launcher_;
    // The build directory is always the folder that holds the ninja file, whichever of the three
    // places it is.
    options.buildDirectory = std::filesystem::absolute(file).parent_path();
    std::string text = NinjaFile(plan, options);
    if (!*build_) {
        WriteWholeFile(file, text);
        return 0;
    }
    // Programs are checked only for build and only without a launcher, since a launcher may run a
    // path that does not exist on this system.
    if (launcher_.empty()) requirePrograms(plan);
    std::error_code error;
    std::filesystem::create_directories(plan.ObjectDirectory(), error);
    if (error)
        throw HostError("cannot make the object directory " + plan.ObjectDirectory().string() + ": " + error.message());
    WriteWholeFile(file, text);
    // The exit status is ninja's outcome: 0 on success, 1 on failure.
    return runNinja(file);
}
