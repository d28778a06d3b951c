/*
 * Registers the "ninja" subcommand. It builds a plan for one configuration through the PlanCommand
 * base, renders build.ninja text from it, and writes the text in one piece to the -o path or
 * beside the project file.
 */
#include "CliSupport.h"
#include "PlanCommand.h"
#include "host/Project.h"
#include "host/WholeFile.h"

namespace {

class NinjaCommand : public PlanCommand {
public:
    explicit NinjaCommand(CLI::App& parent)
        : PlanCommand(parent, "ninja", "write a build.ninja that builds a configuration") {
        app_->add_option("-o,--output", output_, "the file to write (default: build.ninja beside the project)");
        app_->add_option("--launcher", launcher_, "a command put in front of every tool's (for example wine)");
    }

    void Run(CommandContext& context) override {
        Planned planned = MakePlan(context);
        std::filesystem::path file =
            output_.empty() ? planned.projectDirectory / "build.ninja" : std::filesystem::path(output_);
        // NinjaText receives the output path as well as the plan, alongside the project directory
        // held in planned.
        WriteWholeFile(file, NinjaText(planned, file));
    }

private:
    std::string output_;
};

}  // namespace

std::unique_ptr<Command> MakeNinjaCommand(CLI::App& app) {
    return std::make_unique<NinjaCommand>(app);
}
