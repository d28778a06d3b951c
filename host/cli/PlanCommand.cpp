/*
 * Shared setup for commands that work from a build plan. `MakePlan` parses the `--tool` overrides,
 * loads the project and resolves the configuration. It then locates the tool programs and builds a
 * `BuildPlan`. `NinjaText` renders that plan as a ninja file and reads the project, configuration
 * and plan stored in `Planned`, so `MakePlan` must come first.
 */
#include "PlanCommand.h"

#include <iostream>
#include <map>

#include "CliSupport.h"
#include "ProjectFileSupport.h"
#include "host/BuildFiles.h"
#include "host/HostSession.h"
#include "host/Project.h"

namespace {

// Each text splits at its first '=': "cc=/a=b" maps "cc" to "/a=b". A repeated TOOL keeps the last
// path, and an empty PATH is kept as given.
std::map<std::string, std::string> toolOverrides(const std::vector<std::string>& given) {
    std::map<std::string, std::string> overrides;
    for (const std::string& text : given) {
        size_t equals = text.find('=');
        if (equals == std::string::npos || equals == 0)
            throw UsageError("--tool expects TOOL=PATH, not \"" + text + "\"");
        overrides[text.substr(0, equals)] = text.substr(equals + 1);
    }
    return overrides;
}

}  // namespace

PlanCommand::PlanCommand(CLI::App& parent, const char* name, const char* description)
    : Command(parent, name, description) {
    app_->add_option("PROJECT", file_, "the project file")->required();
    app_->add_option("-c,--config", configuration_, "the configuration (any case)")->capture_default_str();
    app_->add_option("--tool", tools_, "TOOL=PATH: the program of a tool (default: in the bin folder of --toolkit-dir)")
        ->allow_extra_args(false);
}

PlanCommand::Planned PlanCommand::MakePlan(CommandContext& context) const {
    // Parsed before the project is loaded, so a malformed `--tool` fails first.
    std::map<std::string, std::string> overrides = toolOverrides(tools_);
    HostSession& session = context.Session();
    Planned planned;
    planned.project = context.Load(file_);
    planned.configuration = &ConfigurationOf(*planned.project, configuration_);
    TargetTools tools = ToolsOf(session);
    ToolLocator locator(tools, session.Settings().toolkitDirectory, overrides);
    planned.projectDirectory = std::filesystem::absolute(planned.project->File()).parent_path();
    PathMapping paths = PathsOf(*planned.project);
    planned.plan =
        std::make_unique<BuildPlan>(*planned.configuration, planned.project->Files().Files(), tools, locator, paths);
    // Warnings are printed but do not stop the command; the plan is still returned.
    for (const std::string& warning : planned.plan->Warnings()) std::cerr << "vekhost: warning: " << warning << "\n";
    return planned;
}

std::string PlanCommand::NinjaText(const Planned& planned, const std::filesystem::path& file) const {
    NinjaFileOptions options;
    options.heading = "Configuration '" + planned.configuration->Name() + "' of " +
                      std::filesystem::absolute(planned.project->File()).lexically_normal().string();
    options.launcher = launcher_;
    // Ninja's log directory is the ninja file's own directory, made absolute against the current
    // directory.
    options.buildDirectory = std::filesystem::absolute(file).parent_path();
    return NinjaFile(*planned.plan, options);
}
