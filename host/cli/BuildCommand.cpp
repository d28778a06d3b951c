/*
 * The build subcommand is built on PlanCommand. It makes the plan and renders its ninja text.
 * Unless a launcher is given, it checks that every tool program exists. It then creates the object
 * directory, writes build.ninja there, writes out the answer collected so far, and runs ninja,
 * waiting for it to finish. Every failure, including a ninja run that exits with a nonzero status
 * or dies on a signal, is thrown as HostError.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <set>

#include "CliSupport.h"
#include "PlanCommand.h"
#include "host/HostError.h"
#include "host/Project.h"
#include "host/WholeFile.h"

extern char** environ;

namespace {

// A program named by a path that is not there fails only once ninja runs
// it, in the middle of a build; without a launcher to run it, it is
// checked before.
void requirePrograms(const BuildPlan& plan) {
    // The steps are every compile plus the link when the plan has one.
    std::vector<const BuildStep*> steps;
    for (const BuildStep& step : plan.Compiles()) steps.push_back(&step);
    if (plan.Link()) steps.push_back(&*plan.Link());
    std::set<const ToolCommand*> checked;
    for (const BuildStep* step : steps) {
        // Several steps can share one ToolCommand; a pointer already in the set makes insert
        // return false, so each program is checked only once.
        if (!checked.insert(step->tool).second) continue;
        std::error_code error;
        // With the error_code overload, a filesystem error gives false instead of throwing, and so
        // it is reported as a missing program.
        if (!std::filesystem::exists(step->tool->executable, error))
            throw HostError(step->tool->tool + "'s program " + step->tool->executable +
                            " does not exist (give --toolkit-dir or --tool " + step->tool->tool + "=PATH)");
    }
}

// ninja writes to the terminal itself; a build it fails is a failure of
// the command.
void runNinja(const std::filesystem::path& file) {
    std::string path = file.string();
    // The argv array must end in a null pointer; path.data() points into path, which outlives the
    // spawn.
    std::vector<char*> argv{const_cast<char*>("ninja"), const_cast<char*>("-f"), path.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp searches PATH for ninja and returns the error number rather than setting errno.
    int error = posix_spawnp(&child, "ninja", nullptr, nullptr, argv.data(), environ);
    if (error != 0)
        throw HostError(std::string("cannot run ninja: ") + std::strerror(error) +
                        (error == ENOENT ? " (scripts/setup.sh installs the ninja-build package)" : ""));
    int status = 0;
    // A wait interrupted by a signal is retried; any other failure to wait is thrown.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) throw HostError(std::string("lost ninja: ") + std::strerror(errno));
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    throw HostError("the build failed (ninja " +
                    (WIFEXITED(status) ? "exited with status " + std::to_string(WEXITSTATUS(status))
                                       : "was ended by signal " + std::to_string(WTERMSIG(status))) +
                    ")");
}

class BuildCommand : public PlanCommand {
public:
    explicit BuildCommand(CLI::App& parent) : PlanCommand(parent, "build", "build a configuration with ninja") {
        app_->add_option("--launcher", launcher_, "a command put in front of every tool's (for example wine)");
    }

    void Run(CommandContext& context) override {
        Planned planned = MakePlan(context);
        const BuildPlan& plan = *planned.plan;
        std::filesystem::path file = plan.ObjectDirectory() / "build.ninja";
        // The text is rendered before any file or directory is touched.
        std::string text = NinjaText(planned, file);
        if (launcher_.empty()) requirePrograms(plan);
        std::error_code error;
        std::filesystem::create_directories(plan.ObjectDirectory(), error);
        if (error)
            throw HostError("cannot make the object directory " + plan.ObjectDirectory().string() + ": " +
                            error.message());
        WriteWholeFile(file, text);
        // The collected standard output is written before ninja writes to the terminal itself, so
        // the two do not interleave out of order.
        context.WriteAnswer();
        runNinja(file);
    }
};

}  // namespace

std::unique_ptr<Command> MakeBuildCommand(CLI::App& app) {
    return std::make_unique<BuildCommand>(app);
}
