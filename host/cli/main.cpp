#include <iostream>

#include <CLI/CLI.hpp>

#include "host/HostError.h"
#include "host/PluginLibrary.h"
#include "platform/CList.h"
#include "sdk/VekBase.h"

namespace {

void printTargetDescription(const PluginLibrary& plugin) {
    std::unique_ptr<VekBase> target = plugin.CreateTarget();
    std::cout << "Plug-in:      " << plugin.Path() << "\n"
              << "Interface:    " << plugin.InterfaceVersion() << "\n"
              << "Version:      " << target->GetVersion().str() << "\n"
              << "Target:       " << target->GetTargetName().str() << "\n"
              << "Linker:       " << target->GetLinkerName().str() << "\n"
              << "Debugger:     " << target->GetDebuggerName().str() << "\n"
              << "Help file:    " << target->GetHelpFile().str() << "\n"
              << "Context help: " << (plugin.SupportsContextHelp() ? "yes" : "no") << "\n";
    CList<ToolEntry> tools;
    target->GetTools(tools);
    std::cout << "Tools:\n";
    for (const ToolEntry& tool : tools)
        std::cout << "  " << tool.id << "  " << tool.name.str() << "  " << tool.executable.str() << "\n";
    CList<ExtensionMapEntry> map;
    target->GetExtensionMap(map);
    std::cout << "Extensions:\n";
    for (const ExtensionMapEntry& entry : map)
        std::cout << "  " << (entry.inputExtension.IsEmpty() ? "(none)" : entry.inputExtension.str()) << " -> "
                  << entry.outputExtension.str() << "  "
                  << (entry.toolName.IsEmpty() ? "(no tool)" : entry.toolName.str()) << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"vekhost: loads the AVR target plug-in, keeps projects and prints command lines"};
    app.require_subcommand(1);
    std::string pluginPath;
    app.add_option("--plugin", pluginPath, "the target plug-in library (default: $VEKHOST_PLUGIN or next to vekhost)");

    CLI::App* info = app.add_subcommand("info", "print the target description");
    CLI11_PARSE(app, argc, argv);

    try {
        PluginLibrary plugin(pluginPath.empty() ? PluginLibrary::DefaultPath() : pluginPath);
        if (*info) printTargetDescription(plugin);
    } catch (const std::exception& error) {
        std::cerr << "vekhost: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
