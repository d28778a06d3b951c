/*
 * Prints what the loaded plug-in reports about its target: the plug-in path, interface version,
 * version, target, linker and debugger names, help file and context-help support. It then prints
 * the tool list and the extension map, as filled by the target into CList containers. With --json,
 * the whole description comes from json::Target instead.
 */
#include <iostream>

#include "CliSupport.h"
#include "Command.h"
#include "host/HostSession.h"
#include "host/JsonRendering.h"
#include "host/PluginLibrary.h"
#include "platform/CList.h"
#include "sdk/VekBase.h"

namespace {

class InfoCommand : public Command {
public:
    explicit InfoCommand(CLI::App& parent) : Command(parent, "info", "print the target description") {
        app_->add_flag("--json", json_, "one JSON document");
    }

    void Run(CommandContext& context) override {
        HostSession& session = context.Session();
        // The JSON path returns before any text is printed.
        if (json_) return PrintJson(json::Target(session));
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
        // Each tool line shows its id, its name and its executable, separated by two spaces.
        for (const ToolEntry& tool : tools)
            std::cout << "  " << tool.id << "  " << tool.name.str() << "  " << tool.executable.str() << "\n";
        CList<ExtensionMapEntry> map;
        target.GetExtensionMap(map);
        std::cout << "Extensions:\n";
        // An entry with an empty input extension prints "(none)", and one with an empty tool name
        // prints "(no tool)". The output extension is printed as it is.
        for (const ExtensionMapEntry& entry : map)
            std::cout << "  " << (entry.inputExtension.IsEmpty() ? "(none)" : entry.inputExtension.str()) << " -> "
                      << entry.outputExtension.str() << "  "
                      << (entry.toolName.IsEmpty() ? "(no tool)" : entry.toolName.str()) << "\n";
    }

private:
    bool json_ = false;
};

}  // namespace

std::unique_ptr<Command> MakeInfoCommand(CLI::App& app) {
    return std::make_unique<InfoCommand>(app);
}
