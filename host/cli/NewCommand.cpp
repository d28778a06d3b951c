/*
 * Creates a project file through Project::Create and saves it at once. An existing file is
 * replaced only with --force. A ProjectLock on the path is held while the project is created,
 * saved and reported through ReportUnregistered.
 */
#include <filesystem>

#include "CliSupport.h"
#include "Command.h"
#include "host/Project.h"
#include "host/ProjectLock.h"

namespace {

class NewCommand : public Command {
public:
    explicit NewCommand(CLI::App& parent)
        : Command(parent, "new", "create a project with a Debug and a Release configuration") {
        app_->add_option("PROJECT", file_, "the project file to create")->required();
        app_->add_flag("--force", force_, "replace an existing file");
    }

    void Run(CommandContext& context) override {
        // The existence check runs before the lock is taken, so it reports the plain case early,
        // without creating the project.
        if (!force_ && std::filesystem::exists(file_))
            throw HostError("'" + file_ + "' exists already (--force replaces it)");
        // The lock lives until Run returns, covering the create, the save and the report.
        ProjectLock lock(file_);
        std::unique_ptr<Project> project = Project::Create(context.Session(), file_);
        project->Save();
        CommandContext::ReportUnregistered(*project);
    }

private:
    std::string file_;
    bool force_ = false;
};

}  // namespace

std::unique_ptr<Command> MakeNewCommand(CLI::App& app) {
    return std::make_unique<NewCommand>(app);
}
