#include <algorithm>
#include <cctype>

#include "host/BuildFiles.h"
#include "host/BuildPlan.h"
#include "host/CommandLine.h"
#include "host/HostError.h"

namespace {

// A rule or variable name ninja accepts, made of the tool's name.
std::string identifier(const std::string& tool) {
    std::string name;
    for (char c : tool) name += std::isalnum(static_cast<unsigned char>(c)) || c == '_' ? c : '_';
    return name;
}

// What needs a dollar in front in a ninja file: dollars everywhere, blanks
// and colons in the paths of build statements. Line breaks end a value and
// cannot be carried at all. A table, as every byte of the file passes here.
enum Escape : unsigned char { kKeep, kInPath, kAlways, kLineBreak };
struct EscapeTable {
    Escape of[256] = {};
    constexpr EscapeTable() {
        of[static_cast<unsigned char>('$')] = kAlways;
        of[static_cast<unsigned char>(' ')] = kInPath;
        of[static_cast<unsigned char>(':')] = kInPath;
        of[static_cast<unsigned char>('\n')] = kLineBreak;
        of[static_cast<unsigned char>('\r')] = kLineBreak;
    }
};
constexpr EscapeTable kEscapes;

void append(std::string& out, const std::string& text, bool path, const char* what) {
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        Escape escape = kEscapes.of[static_cast<unsigned char>(text[i])];
        if (escape == kKeep || (escape == kInPath && !path)) continue;
        if (escape == kLineBreak)
            throw HostError(std::string(what) + " holds a line break, which a ninja file cannot carry: " + text);
        out.append(text, start, i - start);
        out += '$';
        start = i;
    }
    out.append(text, start, std::string::npos);
}

void appendPath(std::string& out, const std::string& path) {
    append(out, path, true, "the path");
}

// " = " and the words quoted for the shell, or " =" for none.
void appendWords(std::string& out, const std::vector<std::string>& words) {
    out += words.empty() ? " =" : " = ";
    append(out, ShellLine(words), false, "an argument");
    out += '\n';
}

}  // namespace

std::string NinjaFile(const BuildPlan& plan, const NinjaFileOptions& options) {
    std::string out;
    out.reserve(4096 + 160 * plan.Compiles().size());
    out += "# " + options.heading + "\n";
    out += "# Written by vekhost from the project's options; write it again after changing them.\n\n";
    out += "ninja_required_version = 1.3\nbuilddir = ";
    append(out, options.buildDirectory.string(), false, "the build directory");
    out += "\n\n";

    // The tools write their list files into a directory that has to exist.
    std::string listDirectory;
    appendPath(listDirectory, plan.ListDirectory().string());
    out += "rule vekhost_mkdir\n  command = mkdir -p $out\n  description = mkdir $out\n";
    out += "build " + listDirectory + ": vekhost_mkdir\n\n";

    // One rule per tool. The arguments every file gets are a variable that
    // a file whose arguments name it (through the per-file variables)
    // binds again for itself.
    std::string launcher;
    if (!options.launcher.empty()) append(launcher, options.launcher + " ", false, "the launcher");
    std::vector<const ToolCommand*> written;
    auto rule = [&](const BuildStep& step, const char* describe) {
        if (std::find(written.begin(), written.end(), step.tool) != written.end()) return;
        written.push_back(step.tool);
        std::string name = identifier(step.tool->tool);
        out += "args_" + name;
        appendWords(out, step.tool->arguments);
        out += "rule " + name + "\n  command = " + launcher;
        append(out, ShellQuote(step.tool->executable), false, "the program's path");
        out += " $files $args_" + name + "\n  description = " + step.tool->tool + " " + describe + "\n\n";
    };
    for (const BuildStep& step : plan.Compiles()) rule(step, "$in");
    if (plan.Link()) rule(*plan.Link(), "$out");

    auto edge = [&](const BuildStep& step, const std::string& orderOnly) {
        std::string name = identifier(step.tool->tool);
        out += "build ";
        appendPath(out, step.output);
        out += ": ";
        out += name;
        for (const std::string& input : step.inputs) {
            out += ' ';
            appendPath(out, input);
        }
        out += orderOnly;
        out += "\n  files";
        appendWords(out, step.inputArguments);
        if (step.ownArguments) {
            out += "  args_";
            out += name;
            appendWords(out, *step.ownArguments);
        }
    };
    const std::string orderOnly = " || " + listDirectory;
    for (const BuildStep& step : plan.Compiles()) edge(step, orderOnly);
    if (plan.Link()) {
        out += '\n';
        edge(*plan.Link(), "");
        out += "\ndefault ";
        appendPath(out, plan.Link()->output);
        out += '\n';
    }
    return out;
}
