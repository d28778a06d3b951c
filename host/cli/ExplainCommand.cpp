/*
 * Explains one option in one configuration: its value and range, whether it is retired or enabled,
 * which other options would turn it on, and the arguments it adds to its tool's command line now.
 * OptionInspector gathers the facts, and EnablingFinder finds the enablers. The arguments are the
 * entries of AttributedArguments whose option name matches. Output is text or a single JSON
 * document.
 */
#include <iostream>

#include "CliSupport.h"
#include "Command.h"
#include "host/Configuration.h"
#include "host/EnablingFinder.h"
#include "host/HostRegistry.h"
#include "host/HostSession.h"
#include "host/JsonRendering.h"
#include "host/OptionInspector.h"
#include "host/Project.h"

namespace {

// Values beyond these are counted, not listed.
constexpr size_t kValuesListed = 3;

class ExplainCommand : public Command {
public:
    explicit ExplainCommand(CLI::App& parent)
        : Command(parent, "explain",
                  "an option's value, whether it is enabled and by what, and the arguments it gives now") {
        app_->add_option("PROJECT", file_, "the project file")->required();
        app_->add_option("NAME", name_, "the option, any case")->required();
        app_->add_option("-c,--config", configuration_, "the configuration (any case)")->capture_default_str();
        app_->add_flag("--json", json_, "one JSON document");
    }

    void Run(CommandContext& context) override {
        HostSession& session = context.Session();
        std::unique_ptr<Project> project = context.Load(file_);
        // The configuration defaults to Debug through configuration_'s initializer.
        Configuration& configuration = ConfigurationOf(*project, configuration_);
        const COHOptionDescriptor* descriptor;
        try {
            descriptor = session.Registry().RequireDescriptor(name_);
        } catch (const UnknownNameError& error) {
            throw HostError(WithListing(error, file_));
        }
        OptionFacts facts = OptionInspector(session, configuration, true).Inspect(descriptor);
        std::vector<std::string> arguments;
        // Arguments are collected only when the option belongs to a tool and is not read-only, so
        // a retired option shows none.
        if (facts.category && !facts.OnlyRead())
            for (const Configuration::Argument& argument : configuration.AttributedArguments(*facts.category))
                if (argument.option == facts.name) arguments.push_back(argument.text);
        std::vector<Enabler> enablers = EnablingFinder(session, configuration).Find(descriptor);
        // The JSON path returns before any text is printed.
        if (json_) return printJson(facts, arguments, enablers);

        std::cout << facts.name << ": " << (facts.category ? Heading(*facts.category) : "no tool")
                  << (facts.placement.pageName.empty() ? ", no page" : ", page " + facts.placement.pageName)
                  << ", configuration " << configuration.Name() << "\n";
        std::cout << "  value:      " << (facts.value.empty() ? "(empty)" : facts.value) << "\n";
        if (facts.range) std::cout << "  range:      " << facts.range->first << " to " << facts.range->second << "\n";
        if (facts.library)
            std::cout << "  library:    retired in revision " << facts.retiredIn
                      << ", kept on the IDE's runtime library page; its arguments come first\n";
        // The retired check comes first, so a read-only option never reports itself as enabled or
        // disabled.
        if (facts.OnlyRead())
            std::cout << "  retired:    only read from older projects\n";
        else if (facts.enabled)
            std::cout << "  enabled:    yes\n";
        else
            std::cout << "  enabled:    no, " << EnablingFinder::Reason(enablers) << "\n";
        // Each enabler lists at most kValuesListed values. With 5 values, the first 3 are quoted,
        // followed by "and 2 more of its N other values", where N is valuesTried.
        for (const Enabler& enabler : enablers) {
            std::cout << "  turned on by '" << enabler.option << "' (now \"" << enabler.current << "\") set to ";
            for (size_t i = 0; i < enabler.values.size() && i < kValuesListed; ++i)
                std::cout << (i ? ", \"" : "\"") << enabler.values[i] << "\"";
            if (enabler.values.size() > kValuesListed)
                std::cout << " and " << enabler.values.size() - kValuesListed << " more of its " << enabler.valuesTried
                          << " other values";
            std::cout << "\n";
        }
        std::cout << "  arguments:  ";
        // An empty argument list is worded by the enabled flag, so a disabled option says why it
        // has nothing.
        if (arguments.empty()) std::cout << (facts.enabled ? "none now" : "none while disabled");
        for (size_t i = 0; i < arguments.size(); ++i) std::cout << (i ? " " : "") << arguments[i];
        std::cout << "\n";
    }

private:
    // Mirrors the text output: the inspected facts rendered by json::Option, the argument texts,
    // and one object per enabler with all its values, not cut at kValuesListed.
    static void printJson(const OptionFacts& facts, const std::vector<std::string>& arguments,
                          const std::vector<Enabler>& enablers) {
        nlohmann::json turnedOnBy = nlohmann::json::array();
        for (const Enabler& enabler : enablers)
            turnedOnBy.push_back({{"option", enabler.option},
                                  {"value", enabler.current},
                                  {"values", enabler.values},
                                  {"valuesTried", enabler.valuesTried}});
        PrintJson({{"option", json::Option(facts)}, {"arguments", arguments}, {"turnedOnBy", turnedOnBy}});
    }

    std::string file_, name_, configuration_ = "Debug";
    bool json_ = false;
};

}  // namespace

std::unique_ptr<Command> MakeExplainCommand(CLI::App& app) {
    return std::make_unique<ExplainCommand>(app);
}
