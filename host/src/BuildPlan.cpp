/*
 * Turns a configuration's files into build steps: one compile step for each file whose extension
 * maps to a tool, and one link step over the resulting objects and over the files that go to the
 * linker as they are. ToolLocator decides each tool's program path, from a --tool override or from
 * the tool-chain directory. The constructor expands each tool's arguments once, or once per file
 * when they name the file through $FILE_...$ variables, and turns any "$NAME$" left unexpanded
 * into a warning. Paths are kept twice: in Windows form for the tools' arguments, and in Unix
 * form, through PathMapping, for the steps' inputs and outputs.
 */
#include "host/BuildPlan.h"

#include <cctype>
#include <set>
#include <unordered_map>

#include "host/ArgumentVariables.h"
#include "host/Configuration.h"
#include "host/HostError.h"
#include "host/HostRegistry.h"
#include "host/Text.h"

ToolLocator::ToolLocator(const TargetTools& tools, std::string toolkitDirectory,
                         const std::map<std::string, std::string>& overrides)
    : toolkitDirectory_(std::move(toolkitDirectory)) {
    // Each override name is matched against the plug-in's tools in any case and stored under the
    // plug-in's spelling, so ExecutableOf finds it by exact lookup. An unknown name fails and
    // lists the known tool names.
    for (const auto& [name, path] : overrides) {
        const TargetTools::Program* match = nullptr;
        std::string known;
        for (const TargetTools::Program& program : tools.Programs()) {
            if (ToLower(program.tool) == ToLower(name)) match = &program;
            known += (known.empty() ? "" : ", ") + program.tool;
        }
        if (!match) throw HostError("--tool " + name + ": no tool of that name; the tools are: " + known);
        if (path.empty()) throw HostError("--tool " + name + ": the program's path is empty");
        overrides_[match->tool] = path;
    }
}

std::string ToolLocator::ExecutableOf(const TargetTools::Program& program) const {
    auto found = overrides_.find(program.tool);
    if (found != overrides_.end()) return found->second;
    if (toolkitDirectory_.empty())
        throw HostError("cannot tell where " + program.tool + "'s program " + program.executable +
                        " is: give --toolkit-dir, set TOOLKIT_DIR or give --tool " + program.tool + "=PATH");
    // A tool-chain directory given in Windows form (for a launcher) keeps it.
    bool windows = toolkitDirectory_.find('\\') != std::string::npos ||
                   (toolkitDirectory_.size() >= 2 && toolkitDirectory_[1] == ':');
    char separator = windows ? '\\' : '/';
    // ninja may run the commands from anywhere.
    std::string directory = windows ? toolkitDirectory_ : std::filesystem::absolute(toolkitDirectory_).string();
    while (directory.size() > 1 && directory.back() == separator) directory.pop_back();
    // With "/opt/kit/" this gives "/opt/kit/bin/zokavr.exe"; with "C:\kit" it gives
    // "C:\kit\bin\zokavr.exe", kept in Windows form.
    return directory + separator + "bin" + separator + program.executable;
}

std::vector<std::string> BuildStep::Command() const {
    // The program comes first, then the input files, then the arguments.
    std::vector<std::string> command{tool->executable};
    command.insert(command.end(), inputArguments.begin(), inputArguments.end());
    command.insert(command.end(), Arguments().begin(), Arguments().end());
    return command;
}

namespace {

// Names of the "$NAME$" variables left in an expanded text.
void collectUnexpanded(const std::string& text, std::set<std::string>& names) {
    // Only names made of upper-case letters, digits and underscores count. In "$a$B$", "a" is not
    // one, so the search goes on from its closing dollar and finds "B". After a name is found, the
    // search moves past its closing dollar so that dollar opens no new name.
    for (size_t open = text.find('$'); open != std::string::npos; open = text.find('$', open + 1)) {
        size_t close = text.find('$', open + 1);
        if (close == std::string::npos) return;
        std::string name = text.substr(open + 1, close - open - 1);
        bool variable = !name.empty();
        for (char c : name)
            if (!std::isupper(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c)) &&
                c != '_')
                variable = false;
        if (variable) {
            names.insert(name);
            open = close;
        }
    }
}

// "C:\p\a.c" gives "C:\p"; a path with no backslash gives an empty directory.
std::string directoryOf(const std::string& windowsPath) {
    size_t separator = windowsPath.rfind('\\');
    return separator == std::string::npos ? std::string() : windowsPath.substr(0, separator);
}

}  // namespace

BuildPlan::BuildPlan(Configuration& configuration, const std::vector<ProjectFiles::File>& files,
                     const TargetTools& tools, const ToolLocator& locator, const PathMapping& paths) {
    const ArgumentVariables variables = configuration.Variables();
    const std::string base = configuration.baseDirectory().str();
    // A plug-in that names no directory for its output gets the project's.
    auto directoryVariable = [&](const char* name) {
        const std::string* value = variables.Find(name);
        return value ? *value : base;
    };
    const std::string objectDirectory = directoryVariable("OBJ_DIR");
    objectDirectory_ = paths.ToUnix(objectDirectory);
    listDirectory_ = paths.ToUnix(directoryVariable("LIST_DIR"));

    std::set<std::string> unexpanded;
    // complete is false on the first pass over per-file arguments, whose $FILE_...$ values are not
    // set yet; those arguments are checked when each file's own copy is expanded.
    auto expandAll = [&](const std::vector<std::string>& arguments, const ArgumentVariables& values, bool complete) {
        std::vector<std::string> expanded;
        expanded.reserve(arguments.size());
        for (const std::string& argument : arguments) {
            expanded.push_back(values.Expand(argument));
            if (complete) collectUnexpanded(expanded.back(), unexpanded);
        }
        return expanded;
    };
    // Each tool's program and arguments are the same for every file, unless
    // the arguments name the file through its variables; they are worked
    // out once.
    struct ToolData {
        const ToolCommand* command;
        std::vector<std::string> arguments;  // as the plug-in gives them
        bool perFile = false;                // they use $FILE_...$
    };
    // The ToolCommand objects are owned by tools_ through unique_ptr, so the pointers kept here
    // and in each BuildStep stay valid as tools_ grows.
    std::unordered_map<std::string, ToolData> toolData;
    auto dataOf = [&](const std::string& tool) -> const ToolData& {
        auto found = toolData.find(tool);
        if (found != toolData.end()) return found->second;
        const TargetTools::Program* program = tools.ProgramOf(tool);
        if (!program)
            throw HostError("the plug-in maps files to tool '" + tool + "', but its tool list has no program for it");
        auto command = std::make_unique<ToolCommand>(ToolCommand{tool, locator.ExecutableOf(*program), {}});
        ToolData data{command.get(), {}};
        // A tool with no category in the registry gets no arguments.
        if (const HostCategory* category = configuration.Registry().Find(tool))
            data.arguments = configuration.Arguments(*category);
        // perFile marks a tool whose arguments mention any $FILE_ variable. The linker's arguments
        // are still expanded and checked only once, since the link has no single file.
        for (const std::string& argument : data.arguments)
            data.perFile = data.perFile || argument.find("$FILE_") != std::string::npos;
        // Arguments naming the file are expanded again for each file; the
        // linker has no one file, so there they stay as they are.
        command->arguments = expandAll(data.arguments, variables, !data.perFile || tool == tools.Linker());
        tools_.push_back(std::move(command));
        return toolData.emplace(tool, std::move(data)).first->second;
    };

    BuildStep link{};
    link.inputArguments.reserve(files.size());
    link.inputs.reserve(files.size());
    compiles_.reserve(files.size());
    // Keyed in lower case because Windows file names ignore case: "src\A.c" and "lib\a.c" would
    // both make "a.r90" in one directory, and the second file is refused.
    std::unordered_map<std::string, const std::string*> objectOwners;  // object name in lower case: its source
    objectOwners.reserve(files.size());
    // objectPrefix is the Windows form used in the linker's arguments; unixObjectPrefix is the
    // Unix form used for outputs, with no doubled slash when the directory is "/".
    const std::string objectPrefix =
        objectDirectory.empty() || objectDirectory.back() == '\\' ? objectDirectory : objectDirectory + '\\';
    const std::string unixObjectPrefix = objectDirectory_.string() + (objectDirectory_ == "/" ? "" : "/");
    for (const ProjectFiles::File& file : files) {
        const TargetTools::ExtensionRule* rule = tools.RuleFor(file.path);
        // Files that no rule maps are neither built nor linked.
        if (!rule) continue;
        std::string source = JoinWindowsPath(base, variables.Expand(file.path));
        // A rule with no tool sends the file to the linker as it is, with no compile step.
        if (rule->tool.empty()) {
            link.inputArguments.push_back(source);
            link.inputs.push_back(paths.ToUnix(source));
            continue;
        }
        // The object is named from the file's stem and the rule's output extension: "C:\p\src\a.c"
        // with ".r90" gives "a.r90" in the object directory.
        std::string objectName = StemOf(source) + rule->output;
        auto [owner, added] = objectOwners.emplace(ToLower(objectName), &file.path);
        if (!added)
            throw HostError("'" + *owner->second + "' and '" + file.path + "' would both be built into object file '" +
                            objectName + "'; rename one of them");
        const ToolData& data = dataOf(rule->tool);
        BuildStep step{};
        step.tool = data.command;
        if (data.perFile) {
            ArgumentVariables fileVariables = variables;
            fileVariables.Set("FILE_PATH", source);
            // FILE_BPATH is the path without its extension: "C:\p\a.c" gives "C:\p\a".
            fileVariables.Set("FILE_BPATH", source.substr(0, source.size() - ExtensionOf(source).size()));
            fileVariables.Set("FILE_DIR", directoryOf(source));
            step.ownArguments = expandAll(data.arguments, fileVariables, true);
        }
        step.inputs.push_back(paths.ToUnix(source));
        step.inputArguments.push_back(std::move(source));
        step.output = unixObjectPrefix + objectName;
        link.inputArguments.push_back(objectPrefix + objectName);
        link.inputs.push_back(step.output);
        compiles_.push_back(std::move(step));
    }

    // There is no link step when nothing goes to the linker, and only then is the linker's program
    // left unlooked-up.
    if (!link.inputs.empty()) {
        link.tool = dataOf(tools.Linker()).command;
        std::string target =
            JoinWindowsPath(directoryVariable("EXE_DIR"), variables.Expand(configuration.targetFileName().str()));
        link.output = paths.ToUnix(target);
        link_ = std::move(link);
    }

    // Each missing name is reported once and in sorted order, since unexpanded is a set.
    for (const std::string& name : unexpanded)
        warnings_.push_back(
            "the arguments hold $" + name + "$, which has no value here" +
            (name == "TOOLKIT_DIR" || name == "TS_DIR" ? " (give --toolkit-dir or set TOOLKIT_DIR)" : "") +
            "; the tools get it as written");
}
