/*
 * Holds a target's extension rules, tool programs and linker name, copied by Of from a VekBase
 * into plain vectors, and tells which rule and program apply to a source path. ExtensionOf and
 * StemOf work on the last path component, split at its last dot.
 */
#include "host/TargetTools.h"

#include "host/Text.h"
#include "platform/CList.h"
#include "sdk/VekBase.h"

TargetTools::TargetTools(std::vector<ExtensionRule> rules, std::vector<Program> programs, std::string linker)
    : rules_(std::move(rules)), programs_(std::move(programs)), linker_(std::move(linker)) {}

TargetTools TargetTools::Of(VekBase& target) {
    CList<ExtensionMapEntry> map;
    target.GetExtensionMap(map);
    std::vector<ExtensionRule> rules;
    for (const ExtensionMapEntry& entry : map)
        rules.push_back({entry.inputExtension.str(), entry.outputExtension.str(), entry.toolName.str()});
    CList<ToolEntry> tools;
    target.GetTools(tools);
    std::vector<Program> programs;
    for (const ToolEntry& tool : tools) programs.push_back({tool.name.str(), tool.executable.str()});
    return TargetTools(std::move(rules), std::move(programs), target.GetLinkerName().str());
}

const TargetTools::ExtensionRule* TargetTools::RuleFor(const std::string& path) const {
    std::string extension = ExtensionOf(path);
    if (extension.empty()) return nullptr;
    // Extensions are compared with their dot, ignoring case; the first match wins, and a rule with
    // no input never matches.
    for (const ExtensionRule& rule : rules_)
        if (!rule.input.empty() && SameIgnoringCase(rule.input, extension)) return &rule;
    return nullptr;
}

const TargetTools::Program* TargetTools::ProgramOf(const std::string& tool) const {
    for (const Program& program : programs_)
        if (program.tool == tool) return &program;
    return nullptr;
}

std::string TargetTools::ObjectNameOf(const std::string& path) const {
    const ExtensionRule* rule = RuleFor(path);
    // "src/Main.C" under a rule ".c" to ".o" with a tool gives "Main.o", without the directory; a
    // rule with no tool gives "".
    return rule && !rule->tool.empty() ? StemOf(path) + rule->output : std::string();
}

namespace {
std::string fileNameOf(const std::string& path) {
    size_t separator = path.find_last_of("\\/");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}
}  // namespace

std::string ExtensionOf(const std::string& path) {
    std::string name = fileNameOf(path);
    size_t dot = name.rfind('.');
    // "lib.d/file" gives ""; "a.tar.gz" gives ".gz"; ".profile" gives ".profile".
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string StemOf(const std::string& path) {
    std::string name = fileNameOf(path);
    return name.substr(0, name.rfind('.'));
}
