#include "host/CommandLine.h"

#include <cstring>

#include "host/Configuration.h"
#include "host/HostError.h"
#include "host/HostRegistry.h"

std::string ShellQuote(const std::string& argument) {
    static constexpr const char* kPlain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_@%+=:,./-";
    bool plain = !argument.empty();
    for (char c : argument)
        if (!std::strchr(kPlain, c) || c == '\0') plain = false;
    if (plain) return argument;
    std::string quoted = "'";
    for (char c : argument) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

std::string ShellLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) line += (line.empty() ? "" : " ") + ShellQuote(argument);
    return line;
}

std::vector<const HostCategory*> ToolsInBuildOrder(const HostRegistry& registry) {
    std::vector<const HostCategory*> tools;
    for (CategoryKind kind : {CategoryKind::Tool, CategoryKind::Linker, CategoryKind::Debugger})
        for (const auto& category : registry.Categories())
            if (category->Kind() == kind) tools.push_back(category.get());
    return tools;
}

std::vector<std::string> CommandLineProblems(Configuration& configuration, const HostRegistry& registry) {
    std::vector<std::string> problems;
    for (const HostCategory* tool : ToolsInBuildOrder(registry)) {
        try {
            configuration.Arguments(*tool);
        } catch (const HostError& error) {
            problems.push_back(std::string(error.what()) + " (no command line for " + tool->ToolName() + ")");
        }
    }
    return problems;
}
