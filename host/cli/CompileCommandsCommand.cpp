/*
 * Registers the "compile-commands" subcommand. It builds a plan for one configuration through the
 * PlanCommand base and renders that plan as compile_commands.json text. It then writes the text in
 * one piece, to the -o path or beside the project file.
 */
#include "CliSupport.h"
#include "PlanCommand.h"
#include "host/BuildFiles.h"
#include "host/Project.h"
#include "host/WholeFile.h"

namespace {

class CompileCommandsCommand : public PlanCommand {
public:
    explicit CompileCommandsCommand(CLI::App& parent)
        : PlanCommand(parent, "compile-commands", "write compile_commands.json for a configuration") {
        app_->add_option("-o,--output", output_, "the file to write (default: beside the project)");
    }

    void Run(CommandContext& context) override {
        Planned planned = MakePlan(context);
        // An empty output_ means no -o was given. A given path is used as it stands and is not
        // joined to the project directory.
        std::filesystem::path file =
            output_.empty() ? planned.projectDirectory / "compile_commands.json" : std::filesystem::path(output_);
        WriteWholeFile(file, CompileCommandsJson(*planned.plan, planned.projectDirectory));
    }

private:
    std::string output_;
};

}  // namespace

std::unique_ptr<Command> MakeCompileCommandsCommand(CLI::App& app) {
    return std::make_unique<CompileCommandsCommand>(app);
}
