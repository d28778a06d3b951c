/*
 * Implements the add, remove and files subcommands, which share one project-file argument, file
 * list and group. Run loads the project once through the supplied loader and then acts for each
 * subcommand that CLI11 reports as parsed. add checks that each path is an existing file, that it
 * is not in the project already, and that its object file name is not taken by another source.
 * Both comparisons ignore case. remove accepts a path as stored or as given, and files prints each
 * source with the tool its extension maps to. Paths are stored in the form PathMapping derives
 * from the project file's directory and its location's base directory.
 */
#include "FileCommands.h"

#include <iostream>
#include <unordered_map>

#include "host/HostError.h"
#include "host/HostSession.h"
#include "host/PathMapping.h"
#include "host/Project.h"
#include "host/TargetTools.h"
#include "host/Text.h"

namespace {

TargetTools toolsOf(HostSession& session) {
    // Tool names come from the plug-in's target object, so add and files fail when the session has
    // none.
    if (!session.Target()) throw HostError("the plug-in has no target object to name its tools");
    return TargetTools::Of(*session.Target());
}

PathMapping pathsOf(const Project& project) {
    // The project file is made absolute, so a relative project path given on the command line
    // still yields the right directory.
    return PathMapping(std::filesystem::absolute(project.File()).parent_path(), project.Location().baseDirectory);
}

}  // namespace

// All three subcommands write into the same projectFile_, files_ and group_ fields.
FileCommands::FileCommands(CLI::App& app) {
    add_ = app.add_subcommand("add", "add source files to a project");
    add_->add_option("PROJECT", projectFile_, "the project file")->required();
    add_->add_option("FILE", files_, "the files to add")->required();
    add_->add_option("--group", group_, "the group to put them in (made when missing)");

    remove_ = app.add_subcommand("remove", "remove source files from a project");
    remove_->add_option("PROJECT", projectFile_, "the project file")->required();
    remove_->add_option("FILE", files_, "the files, as paths or as `vekhost files` shows them")->required();

    list_ = app.add_subcommand("files", "list a project's source files and the tool each goes to");
    list_->add_option("PROJECT", projectFile_, "the project file")->required();
}

void FileCommands::Run(HostSession& session, const ProjectLoader& load) {
    std::unique_ptr<Project> project = load(session, projectFile_);
    // A CLI11 subcommand converts to true when it was parsed on the command line.
    if (*add_) add(session, *project);
    if (*remove_) remove(*project);
    if (*list_) list(session, *project);
}

void FileCommands::add(HostSession& session, Project& project) {
    TargetTools tools = toolsOf(session);
    PathMapping paths = pathsOf(project);
    // What is in the project already: stored paths and the object files
    // they become, both compared in any case as Windows does.
    std::unordered_map<std::string, std::string> groupOf, sourceOfObject;
    // Seeds both maps from the project, keyed in lower case. A file whose name yields no object
    // file name is left out of sourceOfObject.
    for (const ProjectFiles::File& file : project.Files().Files()) {
        groupOf.emplace(ToLower(file.path), file.group);
        std::string object = tools.ObjectNameOf(file.path);
        if (!object.empty()) sourceOfObject.emplace(ToLower(object), file.path);
    }
    std::vector<std::string> warnings;
    // Every check can throw. Save runs only after all files pass, so a failure leaves the file on
    // disk unchanged even though earlier files were already added in memory.
    for (const std::string& given : files_) {
        std::filesystem::path file(given);
        std::error_code error;
        // The error_code overloads turn filesystem errors into false instead of exceptions. exists
        // then tells an existing non-file, such as a directory, apart from a missing path.
        if (!std::filesystem::is_regular_file(file, error))
            throw HostError("cannot add '" + given + "': " +
                            (std::filesystem::exists(file, error) ? "it is not a file" : "there is no such file"));
        std::string stored = paths.StoredForm(file);
        // emplace both tests for a duplicate and records the new file. A file given twice in one
        // command is therefore rejected the second time as already in the project.
        auto [known, added] = groupOf.emplace(ToLower(stored), group_);
        if (!added)
            throw HostError("'" + given + "' is in the project already, as " + stored +
                            (known->second.empty() ? "" : " in group '" + known->second + "'"));
        std::string object = tools.ObjectNameOf(stored);
        if (!object.empty()) {
            // Two sources whose object names differ only in case are treated as a clash, as they
            // would be on Windows.
            auto [owner, fresh] = sourceOfObject.emplace(ToLower(object), stored);
            if (!fresh)
                throw HostError("'" + owner->second + "' and '" + given + "' would both be built into object file '" +
                                object + "'; rename one of them");
        } else if (!tools.RuleFor(stored)) {
            std::string extension = ExtensionOf(stored);
            warnings.push_back("'" + given + "': no tool builds " +
                               (extension.empty() ? "files without an extension" : "'" + extension + "' files") +
                               "; it is kept in the project but not built");
        }
        project.Files().Add(stored, group_);
    }
    project.Save();
    for (const std::string& warning : warnings) std::cerr << "vekhost: warning: " << warning << "\n";
}

void FileCommands::remove(Project& project) {
    PathMapping paths = pathsOf(project);
    // Tries the text exactly as given, then its stored form. The first miss throws before Save, so
    // removals made earlier in the same command are not written.
    for (const std::string& given : files_)
        if (!project.Files().Remove(given) && !project.Files().Remove(paths.StoredForm(given)))
            throw HostError("'" + given + "' is not in the project (vekhost files lists what is)");
    project.Save();
}

// A group header is printed only when the group changes to a non-empty one. A grouped file is
// indented; an ungrouped one is not.
void FileCommands::list(HostSession& session, const Project& project) {
    TargetTools tools = toolsOf(session);
    std::string group;
    for (const ProjectFiles::File& file : project.Files().Files()) {
        if (file.group != group && !file.group.empty()) std::cout << file.group << ":\n";
        group = file.group;
        const TargetTools::ExtensionRule* rule = tools.RuleFor(file.path);
        std::cout << (group.empty() ? "" : "  ") << file.path << "  "
                  << (!rule                ? "not built"
                      : rule->tool.empty() ? tools.Linker() + " (linked as it is)"
                                           : rule->tool)
                  << "\n";
    }
}
