/*
 * Prints option values for one or more configurations, either as NAME=VALUE lines that set takes
 * back or as JSON with every fact per option. The options are those named (any case) or every
 * non-retired option of every registry category. ConfigurationChoice picks the configurations and
 * defaults to Debug. Text is gathered in a buffer and written at the end, so an error partway
 * prints nothing.
 */
#include <iostream>
#include <sstream>

#include "CliSupport.h"
#include "Command.h"
#include "host/Configuration.h"
#include "host/HostRegistry.h"
#include "host/HostSession.h"
#include "host/JsonRendering.h"
#include "host/OneLineText.h"
#include "host/OptionInspector.h"
#include "host/Project.h"

namespace {

class GetCommand : public Command {
public:
    explicit GetCommand(CLI::App& parent)
        : Command(parent, "get", "print option values as NAME=VALUE lines that set takes back") {
        app_->add_option("PROJECT", file_, "the project file")->required();
        app_->add_option("NAME", names_, "options to print, any case (default: every option)");
        configurations_.AddTo(*app_);
        app_->add_flag("--raw", raw_, "the stored state instead of the value as set takes it");
        app_->add_flag("--json", json_, "one JSON document with every fact of each option");
    }

    void Run(CommandContext& context) override {
        HostSession& session = context.Session();
        std::unique_ptr<Project> project = context.Load(file_);
        std::vector<Configuration*> chosen = configurations_.Select(*project, {"Debug"});
        std::vector<const COHOptionDescriptor*> descriptors = wanted(session.Registry());
        nlohmann::json documents = nlohmann::json::array();
        std::ostringstream out;
        for (Configuration* configuration : chosen) {
            OptionInspector inspector(session, *configuration, json_);
            // The "== name ==" separator appears only when text covers several configurations. A
            // single one prints bare lines.
            if (chosen.size() > 1 && !json_) out << "== " << configuration->Name() << " ==\n";
            nlohmann::json options = nlohmann::json::array();
            for (const COHOptionDescriptor* descriptor : descriptors) {
                OptionFacts facts = inspector.Inspect(descriptor);
                if (json_)
                    options.push_back(json::Option(facts));
                else
                    out << facts.name << "=" << (raw_ ? OneLineText::Encode(facts.state) : facts.value) << "\n";
            }
            documents.push_back(
                {{"name", configuration->Name()}, {"debug", configuration->IsDebug()}, {"options", options}});
        }
        if (json_)
            PrintJson({{"project", file_}, {"configurations", documents}});
        else
            std::cout << out.str();
    }

private:
    // The named options, or every option that is not retired.
    std::vector<const COHOptionDescriptor*> wanted(const HostRegistry& registry) const {
        std::vector<const COHOptionDescriptor*> descriptors;
        // With no names, options are listed category by category in registry order, skipping those
        // the category treats as read-only.
        if (names_.empty()) {
            for (const auto& category : registry.Categories())
                for (const COHOptionDescriptor* descriptor : category->AllDescriptors())
                    if (!category->IsOnlyRead(descriptor)) descriptors.push_back(descriptor);
            return descriptors;
        }
        // Names keep their given order and are not de-duplicated, so a name given twice prints
        // twice. The first unknown name aborts with the project's listing.
        for (const std::string& name : names_) try {
                descriptors.push_back(registry.RequireDescriptor(name));
            } catch (const UnknownNameError& error) {
                throw HostError(WithListing(error, file_));
            }
        return descriptors;
    }

    std::string file_;
    std::vector<std::string> names_;
    ConfigurationChoice configurations_;
    bool raw_ = false, json_ = false;
};

}  // namespace

std::unique_ptr<Command> MakeGetCommand(CLI::App& app) {
    return std::make_unique<GetCommand>(app);
}
