/*
 * The add subcommand checks each file given on the command line and, if it passes, adds it to the
 * project under one group. Run first builds two case-insensitive maps from the files already in
 * the project: stored path to group, and object file name to source. Each new file is checked
 * against both maps and then entered into them. Any failed check throws HostError before Save is
 * reached, so the file on disk stays as it was. Warnings about files that no tool builds are
 * printed only after a successful Save.
 */
#include <filesystem>
#include <iostream>
#include <unordered_map>

#include "CliSupport.h"
#include "Command.h"
#include "ProjectFileSupport.h"
#include "host/PathMapping.h"
#include "host/Project.h"
#include "host/ProjectLock.h"
#include "host/TargetTools.h"
#include "host/Text.h"

namespace {

class AddCommand : public Command {
public:
    explicit AddCommand(CLI::App& parent) : Command(parent, "add", "add source files to a project") {
        app_->add_option("PROJECT", file_, "the project file")->required();
        app_->add_option("FILE", files_, "the files to add")->required();
        app_->add_option("--group", group_, "the group to put them in (made when missing)");
    }

    void Run(CommandContext& context) override {
        // The lock object lives until Run returns, which is after Save.
        ProjectLock lock(file_);
        std::unique_ptr<Project> project = context.Load(file_);
        TargetTools tools = ToolsOf(context.Session());
        PathMapping paths = PathsOf(*project);
        // What is in the project already: stored paths and the object files
        // they become, both compared in any case as Windows does.
        std::unordered_map<std::string, std::string> groupOf, sourceOfObject;
        // Seeding the maps from the existing files means a new file can clash with an old one, not
        // only with an earlier file on the same command line.
        for (const ProjectFiles::File& file : project->Files().Files()) {
            groupOf.emplace(ToLower(file.path), file.group);
            std::string object = tools.ObjectNameOf(file.path);
            // An empty object name means the file has no object file, so it takes no slot in this
            // map.
            if (!object.empty()) sourceOfObject.emplace(ToLower(object), file.path);
        }
        std::vector<std::string> warnings;
        for (const std::string& given : files_) {
            std::filesystem::path file(given);
            std::error_code error;
            if (!std::filesystem::is_regular_file(file, error))
                throw HostError("cannot add '" + given + "': " +
                                (std::filesystem::exists(file, error) ? "it is not a file" : "there is no such file"));
            std::string stored = paths.StoredForm(file);
            // The key is entered before the later checks, so giving "a.c" and then "A.C" fails on
            // the second: both lower to "a.c", and emplace returns false.
            auto [known, added] = groupOf.emplace(ToLower(stored), group_);
            if (!added)
                throw HostError("'" + given + "' is in the project already, as " + stored +
                                (known->second.empty() ? "" : " in group '" + known->second + "'"));
            std::string object = tools.ObjectNameOf(stored);
            if (!object.empty()) {
                // Object names are lowered before comparing, so two sources whose object names
                // differ only in case count as a collision.
                auto [owner, fresh] = sourceOfObject.emplace(ToLower(object), stored);
                if (!fresh)
                    throw HostError("'" + owner->second + "' and '" + given +
                                    "' would both be built into object file '" + object + "'; rename one of them");
            } else if (!tools.RuleFor(stored)) {
                std::string extension = ExtensionOf(stored);
                warnings.push_back("'" + given + "': no tool builds " +
                                   (extension.empty() ? "files without an extension" : "'" + extension + "' files") +
                                   "; it is kept in the project but not built");
            }
            // Files added before a later throw are only in memory, because Save is never reached.
            project->Files().Add(stored, group_);
        }
        project->Save();
        for (const std::string& warning : warnings) std::cerr << "vekhost: warning: " << warning << "\n";
    }

private:
    std::string file_, group_;
    std::vector<std::string> files_;
};

}  // namespace

std::unique_ptr<Command> MakeAddCommand(CLI::App& app) {
    return std::make_unique<AddCommand>(app);
}
