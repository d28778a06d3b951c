#include <iostream>

#include "CliSupport.h"
#include "Command.h"
#include "host/Assignments.h"
#include "host/ChangeReport.h"
#include "host/CommandLine.h"
#include "host/Configuration.h"
#include "host/EnablingFinder.h"
#include "host/HostSession.h"
#include "host/Project.h"
#include "host/ProjectLock.h"

namespace {

class SetCommand : public Command {
public:
    explicit SetCommand(CLI::App& parent) : Command(parent, "set", "change options as on their option pages") {
        app_->add_option("PROJECT", file_, "the project file")->required();
        app_->add_option("NAME=VALUE", texts_,
                         "check boxes 1/0/on/off; radio groups and lists a choice's label, #N or label #N; edits "
                         "the text as given; in any order")
            ->required();
        configurations_.AddTo(*app_);
        app_->add_flag("-v,--verbose", verbose_, "list every value that changed, also those that followed");
    }

    void Run(CommandContext& context) override {
        std::vector<Assignments::Assignment> parsed;
        for (const std::string& text : texts_) {
            try {
                parsed.push_back(Assignments::Parse(text));
            } catch (const HostError& error) {
                throw UsageError(error.what());
            }
        }
        Assignments assignments(std::move(parsed));
        HostSession& session = context.Session();
        // Load, change and save under the project's lock: another run that
        // changes it at the same time waits, and no change is lost.
        ProjectLock lock(file_);
        std::unique_ptr<Project> project = context.Load(file_);
        std::vector<Configuration*> chosen = configurations_.Select(*project, {"Debug"});
        std::vector<ChangeReport> reports;
        for (Configuration* configuration : chosen) {
            reports.emplace_back(session, *configuration);
            apply(session, assignments, *configuration, chosen.size() > 1);
            reports.back().Finish(assignments.Names());
        }
        bool changed = project->WasConverted();
        for (const ChangeReport& report : reports) changed |= report.AnyChange();
        // A set that changes nothing leaves the file as it is.
        if (changed) project->Save();
        for (size_t i = 0; i < chosen.size(); ++i) report(chosen[i]->Name(), reports[i]);
        // A change may be sound here and still leave a tool without a command
        // line (a directory above the base directory): say so, keep the change.
        if (changed)
            for (Configuration* configuration : chosen)
                for (const std::string& problem : CommandLineProblems(*configuration, session.Registry()))
                    std::cerr << "vekhost: warning: " << problem << "; the change is saved\n";
        CommandContext::ReportUnregistered(*project);
    }

private:
    void apply(HostSession& session, const Assignments& assignments, Configuration& configuration, bool nameIt) const {
        std::string where = nameIt ? "configuration '" + configuration.Name() + "': " : "";
        try {
            assignments.ApplyTo(session, configuration);
        } catch (const DisabledOptionError& error) {
            // Only one choice or line may be greyed out while the option is on.
            if (configuration.IsEnabled(error.Descriptor())) throw HostError(where + error.what());
            EnablingFinder finder(session, configuration);
            throw HostError(where + error.Because(EnablingFinder::Reason(finder.Find(error.Descriptor()))));
        } catch (const UnknownNameError& error) {
            throw HostError(where + WithListing(error, file_));
        } catch (const HostError& error) {
            throw HostError(where + error.what());
        }
    }

    // What an update did behind the user's back goes to standard error; with
    // -v every change is listed on standard output.
    void report(const std::string& configuration, const ChangeReport& report) const {
        for (const ChangeReport::Change& change : report.Changes()) {
            if (verbose_)
                std::cout << configuration << ": " << change.option << ": " << change.before << " -> " << change.after
                          << "  (" << ChangeReport::CauseName(change.cause) << ")\n";
            if (change.cause == ChangeReport::Cause::Moved)
                std::cerr << "vekhost: " << configuration << ": '" << change.option << "' moved from \""
                          << change.before << "\" to \"" << change.after << "\"\n";
        }
        for (const ChangeReport::Stranded& stranded : report.StrandedChoices())
            std::cerr << "vekhost: " << configuration << ": '" << stranded.option << "' stays on \"" << stranded.value
                      << "\", which is not offered any more\n";
    }

    std::string file_;
    std::vector<std::string> texts_;
    ConfigurationChoice configurations_;
    bool verbose_ = false;
};

}  // namespace

std::unique_ptr<Command> MakeSetCommand(CLI::App& app) {
    return std::make_unique<SetCommand>(app);
}
