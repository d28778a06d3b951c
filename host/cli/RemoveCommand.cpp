/*
 * Implements `remove`: under the project's lock, loads the project and removes each file by its
 * text as given, or else by its stored form from `PathMapping`. The first file found in neither
 * form throws before `Save`, so none of the removals are written.
 */
#include "CliSupport.h"
#include "Command.h"
#include "ProjectFileSupport.h"
#include "host/PathMapping.h"
#include "host/Project.h"
#include "host/ProjectLock.h"

namespace {

class RemoveCommand : public Command {
public:
    explicit RemoveCommand(CLI::App& parent) : Command(parent, "remove", "remove source files from a project") {
        app_->add_option("PROJECT", file_, "the project file")->required();
        app_->add_option("FILE", files_, "the files, as paths or as `vekhost files` shows them")->required();
    }

    void Run(CommandContext& context) override {
        ProjectLock lock(file_);
        std::unique_ptr<Project> project = context.Load(file_);
        PathMapping paths = PathsOf(*project);
        for (const std::string& given : files_)
            if (!project->Files().Remove(given) && !project->Files().Remove(paths.StoredForm(given)))
                throw HostError("'" + given + "' is not in the project (vekhost files lists what is)");
        project->Save();
    }

private:
    // Project file path; the lock is taken on this same path.
    std::string file_;
    std::vector<std::string> files_;
};

}  // namespace

std::unique_ptr<Command> MakeRemoveCommand(CLI::App& app) {
    return std::make_unique<RemoveCommand>(app);
}
