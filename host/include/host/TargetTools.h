#pragma once

#include <string>
#include <vector>

class VekBase;

// Which tool turns a source file into what, and the tools' programs: what a
// target plug-in reports through its extension map and its tool list.
class TargetTools {
public:
    struct ExtensionRule {
        std::string input;   // ".c"; empty for a hidden output of a tool
        std::string output;  // ".r90"
        std::string tool;    // "ZOKAVR"; empty: the file goes to the linker as it is
    };
    struct Program {
        std::string tool;        // "ZOKAVR"
        std::string executable;  // "zokavr.exe"
    };

    TargetTools(std::vector<ExtensionRule> rules, std::vector<Program> programs, std::string linker);
    // What the plug-in's target object reports.
    static TargetTools Of(VekBase& target);

    // The rule for a file by its extension, compared in any case as Windows
    // does; null when no rule maps it or the file has no extension. Rules
    // without an input extension only name a tool's hidden output and never
    // match a file.
    const ExtensionRule* RuleFor(const std::string& path) const;
    // The program of a tool by its name; null when the plug-in lists none.
    const Program* ProgramOf(const std::string& tool) const;
    const std::vector<Program>& Programs() const { return programs_; }
    // The name of the object file a tool makes of the file: its name with
    // the rule's output extension; empty when no tool builds the file.
    std::string ObjectNameOf(const std::string& path) const;
    // The linker's tool name ("KLUNE").
    const std::string& Linker() const { return linker_; }

private:
    std::vector<ExtensionRule> rules_;
    std::vector<Program> programs_;
    std::string linker_;
};

// The extension of the file name at the end of a Windows or Unix path,
// with its dot (".c"); empty when the name has none.
std::string ExtensionOf(const std::string& path);
// The file name at the end of a Windows or Unix path without its extension.
std::string StemOf(const std::string& path);
