/*
 * Registers the files subcommand. It loads a project through CommandContext and prints each source
 * file with the tool its extension maps to, under headers for the groups. Tool names come from the
 * session's target through ToolsOf.
 */
#include <iostream>

#include "CliSupport.h"
#include "Command.h"
#include "ProjectFileSupport.h"
#include "host/Project.h"
#include "host/TargetTools.h"

namespace {

class FilesCommand : public Command {
public:
    explicit FilesCommand(CLI::App& parent)
        : Command(parent, "files", "list a project's source files and the tool each goes to") {
        app_->add_option("PROJECT", file_, "the project file")->required();
    }

    void Run(CommandContext& context) override {
        std::unique_ptr<Project> project = context.Load(file_);
        TargetTools tools = ToolsOf(context.Session());
        std::string group;
        // Group headers assume files of one group are adjacent. A group whose files are split up
        // gets its header again, and an ungrouped file after a grouped one is printed flush with
        // no header.
        for (const ProjectFiles::File& file : project->Files().Files()) {
            if (file.group != group && !file.group.empty()) std::cout << file.group << ":\n";
            group = file.group;
            // There are three outcomes: no rule means the file is not built, a rule with an empty
            // tool names the linker, and otherwise the rule's tool is named.
            const TargetTools::ExtensionRule* rule = tools.RuleFor(file.path);
            std::cout << (group.empty() ? "" : "  ") << file.path << "  "
                      << (!rule                ? "not built"
                          : rule->tool.empty() ? tools.Linker() + " (linked as it is)"
                                               : rule->tool)
                      << "\n";
        }
    }

private:
    std::string file_;
};

}  // namespace

std::unique_ptr<Command> MakeFilesCommand(CLI::App& app) {
    return std::make_unique<FilesCommand>(app);
}
