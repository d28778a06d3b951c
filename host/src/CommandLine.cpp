/*
 * Turns argument lists into POSIX shell text and checks that every build tool's command line can
 * be produced. appendQuoted leaves an argument bare when every character is in the precomputed
 * plain table, and otherwise wraps it in single quotes, writing each embedded quote as '\''.
 * ShellQuote and ShellLine both go through it, and ShellLine joins the arguments with single
 * spaces. ToolsInBuildOrder gives tool, linker and debugger categories in that order, and
 * CommandLineProblems asks the configuration for each one's arguments, collecting HostError
 * messages rather than stopping at the first.
 */
#include "host/CommandLine.h"

#include "host/Configuration.h"
#include "host/HostError.h"
#include "host/HostRegistry.h"

namespace {
// Characters no POSIX shell treats specially, as a table: command lines of
// thousands of files are quoted when a build is written.
struct PlainCharacters {
    bool plain[256] = {};
    constexpr PlainCharacters() {
        for (const char* c = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_@%+=:,./-"; *c; ++c)
            plain[static_cast<unsigned char>(*c)] = true;
    }
};
constexpr PlainCharacters kPlain;

void appendQuoted(std::string& out, const std::string& argument) {
    // An empty argument starts as not plain, so it is written as '' and does not vanish from the
    // line.
    bool plain = !argument.empty();
    for (char c : argument) plain = plain && kPlain.plain[static_cast<unsigned char>(c)];
    if (plain) {
        out += argument;
        return;
    }
    out += '\'';
    size_t start = 0;
    // Each quote closes the quoted run, emits an escaped quote and reopens it. For it's: quote at
    // 2, "it" is appended, then '\'', start becomes 3, the loop ends and "s" is appended, giving
    // 'it'\''s'.
    for (size_t quote = argument.find('\''); quote != std::string::npos; quote = argument.find('\'', start)) {
        out.append(argument, start, quote - start);
        out += "'\\''";
        start = quote + 1;
    }
    out.append(argument, start, std::string::npos);
    out += '\'';
}
}  // namespace

std::string ShellQuote(const std::string& argument) {
    std::string quoted;
    appendQuoted(quoted, argument);
    return quoted;
}

std::string ShellLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        if (!line.empty()) line += ' ';
        appendQuoted(line, argument);
    }
    return line;
}

std::vector<const HostCategory*> ToolsInBuildOrder(const HostRegistry& registry) {
    std::vector<const HostCategory*> tools;
    // Kinds form the outer loop, so all tools come before any linker, and within one kind
    // categories keep registry order.
    for (CategoryKind kind : {CategoryKind::Tool, CategoryKind::Linker, CategoryKind::Debugger})
        for (const auto& category : registry.Categories())
            if (category->Kind() == kind) tools.push_back(category.get());
    return tools;
}

std::vector<std::string> CommandLineProblems(Configuration& configuration, const HostRegistry& registry) {
    std::vector<std::string> problems;
    for (const HostCategory* tool : ToolsInBuildOrder(registry)) {
        try {
            // Called only to see whether it throws; the arguments it returns are discarded.
            configuration.Arguments(*tool);
        } catch (const HostError& error) {
            problems.push_back(std::string(error.what()) + " (no command line for " + tool->ToolName() + ")");
        }
    }
    return problems;
}
