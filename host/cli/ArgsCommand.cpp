/*
 * The args subcommand prints the arguments each chosen configuration gives each chosen tool. The
 * output is either plain lines, one shell-quoted line, a table of argument beside option, or one
 * JSON document. Run first rejects conflicting flags. It then picks the tools (one by name, or all
 * in build order) and the configurations, with the loop running over configurations outside and
 * tools inside. With --expand, variables are substituted, and a $TOOLKIT_DIR$ left over after
 * substitution leads to a hint on standard error. The private print method writes the three text
 * forms.
 */
#include <algorithm>
#include <iomanip>
#include <iostream>

#include "CliSupport.h"
#include "Command.h"
#include "host/CommandLine.h"
#include "host/Configuration.h"
#include "host/HostRegistry.h"
#include "host/HostSession.h"
#include "host/JsonRendering.h"
#include "host/Project.h"

namespace {

class ArgsCommand : public Command {
public:
    explicit ArgsCommand(CLI::App& parent)
        : Command(parent, "args", "print a tool's command line, one argument per line") {
        app_->add_option("PROJECT", file_, "the project file")->required();
        app_->add_option("TOOL", tool_, "compiler, assembler, linker, debugger, general or a tool's name");
        configurations_.AddTo(*app_, false);
        app_->add_flag("--all", all_, "every tool in build order (and every configuration unless -c is given)");
        app_->add_flag("--shell", shell_, "one line, quoted for a POSIX shell");
        app_->add_flag("--expand", expand_, "argument variables replaced by the values the host knows");
        app_->add_flag("--explain", explain_, "each argument beside the option that gave it");
        app_->add_flag("--json", json_, "one JSON document: the arguments per configuration and tool");
    }

    void Run(CommandContext& context) override {
        // This is true when both or neither are given (true == true, false == false), so exactly
        // one of TOOL and --all passes.
        if (all_ == !tool_.empty()) throw UsageError("args: give either a TOOL or --all");
        // The flags add up as integers, so --shell with --json gives 2 and is rejected, while any
        // one of them alone gives 1.
        if (shell_ + explain_ + json_ > 1) throw UsageError("args: give at most one of --shell, --explain and --json");
        HostSession& session = context.Session();
        std::unique_ptr<Project> project = context.Load(file_);
        std::vector<const HostCategory*> tools;
        if (all_)
            tools = ToolsInBuildOrder(session.Registry());
        else
            tools.push_back(&ToolOf(session.Registry(), tool_));
        std::vector<std::string> defaults;
        // These defaults apply only when no -c is given: every configuration with --all, otherwise
        // Debug.
        if (all_)
            for (const auto& configuration : project->Configurations()) defaults.push_back(configuration->Name());
        else
            defaults.push_back("Debug");
        std::vector<Configuration*> chosen = configurations_.Select(*project, defaults);
        // Headings appear whenever more than one block can be printed; a single tool in a single
        // configuration prints bare lines.
        bool headings = all_ || chosen.size() > 1;

        // Documents are collected in every mode but printed only with --json.
        nlohmann::json documents = nlohmann::json::array();
        bool unknownToolkit = false;
        for (Configuration* configuration : chosen) {
            nlohmann::json perTool = nlohmann::json::array();
            for (const HostCategory* tool : tools) {
                std::vector<Configuration::Argument> arguments = configuration->AttributedArguments(*tool);
                if (expand_) {
                    ArgumentVariables variables = configuration->Variables();
                    for (Configuration::Argument& argument : arguments) {
                        argument.text = variables.Expand(argument.text);
                        // A $TOOLKIT_DIR$ still present after Expand is taken to mean the host had
                        // no value for it. The flag stays set across all configurations and tools,
                        // so the hint is printed once.
                        unknownToolkit |= argument.text.find("$TOOLKIT_DIR$") != std::string::npos;
                    }
                }
                if (json_) {
                    perTool.push_back(json::Arguments(*tool, arguments));
                    // In JSON mode nothing is written per tool; everything goes out in the one
                    // PrintJson call after the loops.
                    continue;
                }
                if (headings) std::cout << "== " << configuration->Name() << " / " << tool->ToolName() << " ==\n";
                print(arguments);
            }
            documents.push_back(
                {{"name", configuration->Name()}, {"debug", configuration->IsDebug()}, {"tools", perTool}});
        }
        if (json_) PrintJson({{"project", file_}, {"configurations", documents}});
        if (unknownToolkit) std::cerr << "vekhost: $TOOLKIT_DIR$ is not known; give --toolkit-dir or set TOOLKIT_DIR\n";
        // This report runs in every output mode, after the answer has been written.
        CommandContext::ReportUnregistered(*project);
    }

private:
    // With --shell the texts are joined into one quoted line. Otherwise each argument gets its own
    // line, and --explain pads the text to the widest argument, capped at 40. For example, a
    // widest argument of 12 characters gives a 12-wide column. An argument of 60 characters is not
    // cut, because setw only pads; its option is pushed further right.
    void print(const std::vector<Configuration::Argument>& arguments) const {
        if (shell_) {
            std::vector<std::string> texts;
            for (const Configuration::Argument& argument : arguments) texts.push_back(argument.text);
            std::cout << ShellLine(texts) << "\n";
            return;
        }
        size_t width = 0;
        for (const Configuration::Argument& argument : arguments) width = std::max(width, argument.text.size());
        for (const Configuration::Argument& argument : arguments) {
            if (explain_)
                std::cout << std::left << std::setw(static_cast<int>(std::min<size_t>(width, 40))) << argument.text
                          << "  " << argument.option << "\n";
            else
                std::cout << argument.text << "\n";
        }
    }

    std::string file_, tool_;
    ConfigurationChoice configurations_;
    bool all_ = false, shell_ = false, expand_ = false, explain_ = false, json_ = false;
};

}  // namespace

std::unique_ptr<Command> MakeArgsCommand(CLI::App& app) {
    return std::make_unique<ArgsCommand>(app);
}
