/*
 * This file implements CommandContext and the name helpers the commands share. The context swaps
 * std::cout's buffer for its own string stream when it is built and puts the original back when it
 * is destroyed. Everything a command prints is held until WriteAnswer sends it with raw write
 * calls. Session opens the plug-in session once, on first use; Load reads a project through it and
 * reports conversions and warnings. ConfigurationOf and ToolOf resolve names, and an unknown name
 * throws an error that lists the known names and adds a suggestion.
 */
#include "CliSupport.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "host/Configuration.h"
#include "host/HostRegistry.h"
#include "host/HostSession.h"
#include "host/NameMatcher.h"
#include "host/PluginLibrary.h"
#include "host/Project.h"

CommandContext::CommandContext(const GlobalOptions& global)
    : global_(global), terminal_(std::cout.rdbuf(answer_.rdbuf())) {}

CommandContext::~CommandContext() {
    std::cout.rdbuf(terminal_);
}

void CommandContext::WriteAnswer() {
    // Flushing std::cout moves everything into answer_ before it is read.
    std::cout.flush();
    const std::string text = answer_.str();
    // Clearing the stream makes a second call write only text collected since the first.
    answer_.str("");
    for (size_t written = 0; written < text.size();) {
        // write can take only part of the text, so the loop continues from where it stopped: for
        // 10000 bytes, a first count of 4096 leaves 5904 for the next call.
        ssize_t count = ::write(STDOUT_FILENO, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) continue;
        // A count of 0 sets no errno, so EIO is used as the reason.
        if (count <= 0)
            throw HostError(std::string("cannot write to standard output: ") + std::strerror(count < 0 ? errno : EIO));
        written += static_cast<size_t>(count);
    }
}

HostSession& CommandContext::Session() {
    // The session is opened once and reused by every later call.
    if (session_) return *session_;
    HostSettings settings;
    settings.toolkitDirectory = global_.toolkitDir;
    // An empty --toolkit-dir falls back to the TOOLKIT_DIR environment variable; a non-empty one
    // wins over it.
    if (settings.toolkitDirectory.empty())
        if (const char* fromEnvironment = std::getenv("TOOLKIT_DIR")) settings.toolkitDirectory = fromEnvironment;
    // Only an explicitly given --base-dir overrides the setting, even if it is empty.
    if (global_.baseDirGiven) settings.baseDirectory = global_.baseDir;
    session_ =
        std::make_unique<HostSession>(global_.plugin.empty() ? PluginLibrary::DefaultPath() : global_.plugin, settings);
    return *session_;
}

std::unique_ptr<Project> CommandContext::Load(const std::string& file) {
    std::unique_ptr<Project> project = Project::Load(Session(), file);
    if (project->WasConverted())
        std::cerr << "vekhost: " << file << ": converted from an older option set; the next change saves it so\n";
    for (const std::string& warning : project->Warnings()) std::cerr << "vekhost: warning: " << warning << "\n";
    return project;
}

void CommandContext::ReportSideTexts() {
    // Without a session no plug-in has run, and none is opened just to report.
    if (!session_) return;
    // What the plug-in said on the side goes to standard error, so that
    // standard output stays the answer.
    for (const std::string& message : session_->TakeMessages()) std::cerr << "vekhost: message: " << message << "\n";
    for (const std::string& line : session_->TakeLog()) std::cerr << "vekhost: log " << line << "\n";
}

void CommandContext::ReportUnregistered(const Project& project) {
    for (const auto& configuration : project.Configurations())
        for (const std::string& name : configuration->UnregisteredOptionNames())
            std::cerr << "vekhost: warning: configuration '" << configuration->Name() << "': the plug-in uses option '"
                      << name << "', which no tool registered\n";
}

void ConfigurationChoice::AddTo(CLI::App& app, bool withAll) {
    // One name after each -c, so that NAME=VALUE after it stays an argument.
    app.add_option("-c,--config", names, "a configuration (any case; may be given several times; default Debug)")
        ->allow_extra_args(false);
    // args passes false here because it has its own --all flag.
    if (withAll) app.add_flag("--all-configs", all, "every configuration of the project");
}

std::vector<Configuration*> ConfigurationChoice::Select(const Project& project,
                                                        const std::vector<std::string>& defaults) const {
    std::vector<Configuration*> chosen;
    if (all) {
        // -c together with --all-configs is a usage error (exit status 2), not a host error.
        if (!names.empty()) throw UsageError("give either -c or --all-configs");
        for (const auto& configuration : project.Configurations()) chosen.push_back(configuration.get());
        return chosen;
    }
    // Duplicates are dropped by resolved pointer while the order given is kept. For example, "-c
    // debug -c Debug" resolves both names to one configuration and keeps it once.
    for (const std::string& name : names.empty() ? defaults : names) {
        Configuration* configuration = &ConfigurationOf(project, name);
        if (std::find(chosen.begin(), chosen.end(), configuration) == chosen.end()) chosen.push_back(configuration);
    }
    return chosen;
}

Configuration& ConfigurationOf(const Project& project, const std::string& name) {
    std::vector<std::string> names;
    for (const auto& configuration : project.Configurations()) names.push_back(configuration->Name());
    NameMatcher matcher(names);
    // On a match, found.index indexes project.Configurations() in the same order as names.
    if (auto found = matcher.Find(name); found.index) return *project.Configurations()[*found.index];
    std::string known;
    // The known names are joined with ", " and no leading separator.
    for (const std::string& candidate : names) known += (known.empty() ? "" : ", ") + candidate;
    std::string hint = DidYouMean(matcher.Suggest(name));
    throw HostError("unknown configuration '" + name + "'; the project has: " + known +
                    (hint.empty() ? "" : "; " + hint));
}

const HostCategory& ToolOf(const HostRegistry& registry, const std::string& tool) {
    // If the lookup fails, the error lists each category as its role plus its tool name in
    // parentheses. Both the roles and the tool names are candidates for the suggestion.
    if (HostCategory* category = registry.Find(tool)) return *category;
    std::string known;
    std::vector<std::string> names;
    for (const auto& category : registry.Categories()) {
        known += (known.empty() ? "" : ", ") + HostRegistry::RoleOf(*category) +
                 (category->ToolName().empty() ? "" : " (" + category->ToolName() + ")");
        names.push_back(HostRegistry::RoleOf(*category));
        if (!category->ToolName().empty()) names.push_back(category->ToolName());
    }
    std::string hint = DidYouMean(NameMatcher(names).Suggest(tool));
    throw HostError("unknown tool '" + tool + "'; the tools are: " + known + (hint.empty() ? "" : "; " + hint));
}

std::string Heading(const HostCategory& category) {
    // A category with an empty tool name is the general one.
    return category.ToolName().empty() ? "General options"
                                       : category.ToolName() + " (" + HostRegistry::RoleOf(category) + ")";
}

std::string WithListing(const UnknownNameError& error, const std::string& projectFile) {
    switch (error.What()) {
        case UnknownNameError::Of::Option:
            return std::string(error.what()) + " (vekhost options TOOL lists every option)";
        case UnknownNameError::Of::Choice:
            // A choice error without a page has no listing command to point to.
            if (error.Page().empty()) return error.what();
            return std::string(error.what()) + " (vekhost page " + projectFile + " " + error.Page() +
                   " --items lists every choice)";
        case UnknownNameError::Of::Page:
            return std::string(error.what()) + " (vekhost page " + projectFile + " lists every page)";
    }
    // This return is reached only by a What value outside the listed cases.
    return error.what();
}

void PrintJson(const nlohmann::json& document) {
    // The JSON is indented by two spaces and ends with a newline.
    std::cout << document.dump(2) << "\n";
}
