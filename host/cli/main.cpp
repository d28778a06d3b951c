#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include <CLI/CLI.hpp>

#include "BuildCommands.h"
#include "DeviceListing.h"
#include "FileCommands.h"

#include "host/CommandLine.h"
#include "host/Configuration.h"
#include "host/HostError.h"
#include "host/HostRegistry.h"
#include "host/HostSession.h"
#include "host/OptionEditor.h"
#include "host/OptionPages.h"
#include "host/PageRenderer.h"
#include "host/PluginLibrary.h"
#include "host/Project.h"
#include "host/ProjectLock.h"
#include "platform/CList.h"
#include "sdk/Option.h"
#include "sdk/VekBase.h"

namespace {

struct GlobalOptions {
    std::string plugin;
    std::string toolkitDir;
    std::string baseDir;
};

std::unique_ptr<HostSession> openSession(const GlobalOptions& global) {
    HostSettings settings;
    settings.toolkitDirectory = global.toolkitDir;
    if (settings.toolkitDirectory.empty())
        if (const char* fromEnvironment = std::getenv("TOOLKIT_DIR")) settings.toolkitDirectory = fromEnvironment;
    settings.baseDirectory = global.baseDir;
    return std::make_unique<HostSession>(global.plugin.empty() ? PluginLibrary::DefaultPath() : global.plugin,
                                         settings);
}

// What the plug-in said on the side (message boxes outside a refusal, log
// lines) goes to standard error, so that standard output stays the answer.
void reportSideTexts(HostSession& session) {
    for (const std::string& message : session.TakeMessages()) std::cerr << "vekhost: message: " << message << "\n";
    for (const std::string& line : session.TakeLog()) std::cerr << "vekhost: log " << line << "\n";
}

std::unique_ptr<Project> loadProject(HostSession& session, const std::string& file) {
    std::unique_ptr<Project> project = Project::Load(session, file);
    if (project->WasConverted())
        std::cerr << "vekhost: " << file << ": converted from an older option set; the next change saves it so\n";
    for (const std::string& warning : project->Warnings()) std::cerr << "vekhost: warning: " << warning << "\n";
    return project;
}

void reportUnregistered(const Project& project) {
    for (const auto& configuration : project.Configurations())
        for (const std::string& name : configuration->UnregisteredOptionNames())
            std::cerr << "vekhost: warning: configuration '" << configuration->Name() << "': the plug-in uses option '"
                      << name << "', which no tool registered\n";
}

Configuration& configurationOf(const Project& project, const std::string& name) {
    if (Configuration* configuration = project.FindConfiguration(name)) return *configuration;
    std::string known;
    for (const auto& configuration : project.Configurations())
        known += (known.empty() ? "" : ", ") + configuration->Name();
    throw HostError("unknown configuration '" + name + "'; the project has: " + known);
}

const HostCategory& toolOf(const HostRegistry& registry, const std::string& tool) {
    if (HostCategory* category = registry.Find(tool)) return *category;
    std::string known;
    for (const auto& category : registry.Categories())
        known += (known.empty() ? "" : ", ") + HostRegistry::RoleOf(*category) +
                 (category->ToolName().empty() ? "" : " (" + category->ToolName() + ")");
    throw HostError("unknown tool '" + tool + "'; the tools are: " + known);
}

std::string heading(const HostCategory& category) {
    return category.ToolName().empty() ? "General options"
                                       : category.ToolName() + " (" + HostRegistry::RoleOf(category) + ")";
}

// Values as a person reads them: a multi-line value on several lines.
std::string shown(const std::string& text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) result += text[i];
    return result;
}

std::string valueText(const COHOption* option) {
    CString text;
    option->GetValueText(0, text);
    return shown(text.str());
}

void printTargetDescription(const HostSession& session) {
    const PluginLibrary& plugin = *session.Plugin();
    VekBase& target = *session.Target();
    std::cout << "Plug-in:      " << plugin.Path() << "\n"
              << "Interface:    " << plugin.InterfaceVersion() << "\n"
              << "Version:      " << target.GetVersion().str() << "\n"
              << "Target:       " << target.GetTargetName().str() << "\n"
              << "Linker:       " << target.GetLinkerName().str() << "\n"
              << "Debugger:     " << target.GetDebuggerName().str() << "\n"
              << "Help file:    " << target.GetHelpFile().str() << "\n"
              << "Context help: " << (plugin.SupportsContextHelp() ? "yes" : "no") << "\n";
    CList<ToolEntry> tools;
    target.GetTools(tools);
    std::cout << "Tools:\n";
    for (const ToolEntry& tool : tools)
        std::cout << "  " << tool.id << "  " << tool.name.str() << "  " << tool.executable.str() << "\n";
    CList<ExtensionMapEntry> map;
    target.GetExtensionMap(map);
    std::cout << "Extensions:\n";
    for (const ExtensionMapEntry& entry : map)
        std::cout << "  " << (entry.inputExtension.IsEmpty() ? "(none)" : entry.inputExtension.str()) << " -> "
                  << entry.outputExtension.str() << "  "
                  << (entry.toolName.IsEmpty() ? "(no tool)" : entry.toolName.str()) << "\n";
}

void printOptions(const HostSession& session, const std::string& tool) {
    const HostRegistry& registry = session.Registry();
    OptionPages pages(registry);
    std::vector<const HostCategory*> categories;
    if (!tool.empty())
        categories.push_back(&toolOf(registry, tool));
    else
        for (const auto& category : registry.Categories()) categories.push_back(category.get());
    bool first = true;
    for (const HostCategory* category : categories) {
        if (!first) std::cout << "\n";
        first = false;
        std::cout << heading(*category) << "\n  pages:";
        for (const OptionPages::Page& page : pages.Pages()) {
            if (page.category != category) continue;
            std::cout << " " << page.name << (page.ideOwned ? " (IDE)" : page.dialog ? "" : " (no template)");
        }
        if (category->Pages().empty()) std::cout << " (none)";
        std::cout << "\n";
        // Names as `set` and `get` take them; retired options are only read
        // from older projects, except the runtime library options, which the
        // IDE's own page shows.
        auto row = [&](const COHOptionDescriptor* descriptor, const std::string& note) {
            bool shown = !category->IsOnlyRead(descriptor);
            OptionPlacement placement = shown ? pages.Place(*category, descriptor) : OptionPlacement{};
            std::ostringstream line;
            line << "  " << std::left << std::setw(28) << registry.UserName(descriptor) << " " << std::setw(10)
                 << (shown ? EditKindName(placement.kind) : "-") << " " << std::setw(22)
                 << (placement.pageName.empty() ? "-" : placement.pageName) << note;
            std::string text = line.str();
            text.erase(text.find_last_not_of(' ') + 1);
            std::cout << text << "\n";
        };
        int revision = category->Revisions() > 1 ? -1 : 0;
        for (const HostCategory::Entry& entry : category->Entries()) {
            if (entry.revision != revision) {
                revision = entry.revision;
                std::cout << "  --- revision " << revision << " ---\n";
            }
            std::string note;
            if (entry.retired) {
                note = "retired in revision " + std::to_string(entry.retiredIn);
                if (category->IsLibraryOption(entry.descriptor)) note += "; runtime library, arguments first";
            }
            row(entry.descriptor, note);
        }
        auto special = [&](const COHOptionDescriptor* descriptor, const char* what) {
            if (!descriptor) return;
            for (const HostCategory::Entry& entry : category->Entries())
                if (entry.descriptor == descriptor) return;
            row(descriptor, what);
        };
        special(category->ExecutableDirOption(), "executable directory");
        special(category->ObjectDirOption(), "object directory");
        special(category->ListDirOption(), "list directory");
        special(category->OutputFileOption(), "output file");
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"vekhost: loads the AVR target plug-in, keeps projects and prints command lines"};
    app.require_subcommand(1);
    app.fallthrough();
    GlobalOptions global;
    app.add_option("--plugin", global.plugin,
                   "the target plug-in library (default: $VEKHOST_PLUGIN or next to vekhost)");
    app.add_option("--toolkit-dir", global.toolkitDir, "the value of $TOOLKIT_DIR$ (default: $TOOLKIT_DIR)");
    app.add_option("--base-dir", global.baseDir,
                   "the project directory as the tools see it (default: Z: and the project's directory)");

    std::string projectFile, configurationName = "Debug", tool, page;
    bool force = false, all = false, shell = false, items = false;
    std::vector<std::string> assignments, names;

    CLI::App* info = app.add_subcommand("info", "print the target description");
    CLI::App* create = app.add_subcommand("new", "create a project with a Debug and a Release configuration");
    create->add_option("PROJECT", projectFile, "the project file to create")->required();
    create->add_flag("--force", force, "replace an existing file");

    CLI::App* args = app.add_subcommand("args", "print a tool's command line, one argument per line");
    args->add_option("PROJECT", projectFile, "the project file")->required();
    args->add_option("TOOL", tool, "compiler, assembler, linker, debugger, general or a tool's name");
    args->add_option("-c,--config", configurationName, "the configuration")->capture_default_str();
    args->add_flag("--all", all, "every configuration and tool, under headings");
    args->add_flag("--shell", shell, "one line, quoted for a POSIX shell");

    CLI::App* set = app.add_subcommand("set", "change options as on their option pages");
    set->add_option("PROJECT", projectFile, "the project file")->required();
    set->add_option("NAME=VALUE", assignments,
                    "check boxes 1/0/on/off; radio groups and lists a choice's label or #N; edits the text as given")
        ->required();
    set->add_option("-c,--config", configurationName, "the configuration")->capture_default_str();

    CLI::App* get = app.add_subcommand("get", "print option values");
    get->add_option("PROJECT", projectFile, "the project file")->required();
    get->add_option("NAME", names, "options to print (default: every option)");
    get->add_option("-c,--config", configurationName, "the configuration")->capture_default_str();

    CLI::App* pageCommand = app.add_subcommand("page", "show an option page as text");
    pageCommand->add_option("PROJECT", projectFile, "the project file")->required();
    pageCommand->add_option("PAGE", page, "the page's template name (TOOL:PAGE for a page several tools show)")
        ->required();
    pageCommand->add_option("-c,--config", configurationName, "the configuration")->capture_default_str();
    pageCommand->add_flag("--items", items, "list every item of the combo boxes");

    CLI::App* options = app.add_subcommand("options", "list pages and options in registration order");
    options->add_option("TOOL", tool, "only this tool");

    CLI::App* devices = app.add_subcommand("devices", "list the AVR parts the plug-in knows");
    std::string deviceKey;
    devices->add_option("KEY", deviceKey, "only this part");

    FileCommands fileCommands(app);
    BuildCommands buildCommands(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForAllHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "vekhost: " << error.what() << " (see vekhost --help)\n";
        return 2;
    }

    int status = 0;
    try {
        if (*devices) {
            if (deviceKey.empty())
                ListDevices(std::cout);
            else
                DescribeDevice(std::cout, deviceKey);
            return 0;
        }

        std::unique_ptr<HostSession> session = openSession(global);
        if (*info) {
            printTargetDescription(*session);
        } else if (*options) {
            printOptions(*session, tool);
        } else if (*create) {
            if (!force && std::filesystem::exists(projectFile))
                throw HostError("'" + projectFile + "' exists already (--force replaces it)");
            ProjectLock lock(projectFile);
            std::unique_ptr<Project> project = Project::Create(*session, projectFile);
            project->Save();
            reportUnregistered(*project);
        } else if (*args) {
            if (all == !tool.empty()) throw HostError("args: give either a TOOL or --all");
            std::unique_ptr<Project> project = loadProject(*session, projectFile);
            auto print = [&](const std::vector<std::string>& arguments) {
                if (shell)
                    std::cout << ShellLine(arguments) << "\n";
                else
                    for (const std::string& argument : arguments) std::cout << argument << "\n";
            };
            if (all) {
                for (const auto& configuration : project->Configurations())
                    for (const HostCategory* category : ToolsInBuildOrder(session->Registry())) {
                        std::cout << "== " << configuration->Name() << " / " << category->ToolName() << " ==\n";
                        print(configuration->Arguments(*category));
                    }
            } else {
                const HostCategory& category = toolOf(session->Registry(), tool);
                print(configurationOf(*project, configurationName).Arguments(category));
            }
            reportUnregistered(*project);
        } else if (*set) {
            ProjectLock lock(projectFile);
            std::unique_ptr<Project> project = loadProject(*session, projectFile);
            Configuration& configuration = configurationOf(*project, configurationName);
            OptionEditor editor(*session, configuration);
            for (const std::string& assignment : assignments) {
                size_t equals = assignment.find('=');
                if (equals == std::string::npos || equals == 0)
                    throw HostError("expected NAME=VALUE, not \"" + assignment + "\"");
                editor.Set(assignment.substr(0, equals), assignment.substr(equals + 1));
            }
            project->Save();
            for (const std::string& problem : CommandLineProblems(configuration, session->Registry()))
                std::cerr << "vekhost: warning: " << problem << "; the change is saved\n";
            reportUnregistered(*project);
        } else if (*get) {
            std::unique_ptr<Project> project = loadProject(*session, projectFile);
            Configuration& configuration = configurationOf(*project, configurationName);
            const HostRegistry& registry = session->Registry();
            std::ostringstream out;
            if (names.empty()) {
                for (const auto& category : registry.Categories())
                    for (COHOptionDescriptor* descriptor : category->AllDescriptors())
                        if (!category->IsOnlyRead(descriptor))
                            out << registry.UserName(descriptor) << "=" << valueText(configuration.Find(descriptor))
                                << "\n";
            } else {
                for (const std::string& name : names) {
                    const COHOption* option = configuration.Find(name);
                    if (!option) throw HostError("unknown option '" + name + "'");
                    out << name << "=" << valueText(option) << "\n";
                }
            }
            std::cout << out.str();
        } else if (*pageCommand) {
            std::unique_ptr<Project> project = loadProject(*session, projectFile);
            PageRenderOptions renderOptions;
            renderOptions.items = items;
            std::cout << RenderPage(*session, configurationOf(*project, configurationName), page, renderOptions);
        } else if (fileCommands.Chosen()) {
            fileCommands.Run(*session, loadProject);
        } else if (buildCommands.Chosen()) {
            status = buildCommands.Run(*session, loadProject, configurationOf);
        }
        reportSideTexts(*session);
    } catch (const std::exception& error) {
        std::cerr << "vekhost: " << error.what() << "\n";
        return 1;
    }
    return status;
}
