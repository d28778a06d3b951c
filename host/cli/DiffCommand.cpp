/*
 * Compares two configurations, either two of one project or one from each of two projects. It
 * first prints every option whose inspected value differs, under a single header. It then prints a
 * unified diff of each tool's command-line arguments, with tools in build order. Options are
 * paired by their position in the two InspectAll results, not by name.
 */
#include <iostream>

#include "CliSupport.h"
#include "Command.h"
#include "host/CommandLine.h"
#include "host/Configuration.h"
#include "host/HostRegistry.h"
#include "host/HostSession.h"
#include "host/LineDiff.h"
#include "host/OptionInspector.h"
#include "host/Project.h"

namespace {

class DiffCommand : public Command {
public:
    explicit DiffCommand(CLI::App& parent)
        : Command(parent, "diff",
                  "the options and command lines that differ between two configurations (default Debug and "
                  "Release) or two projects") {
        app_->add_option("A", fileA_, "the project file")->required();
        app_->add_option("B", fileB_, "a second project file");
        app_->add_option("-c,--config", names_,
                         "the configuration to compare (any case); a second -c names the other side's")
            ->allow_extra_args(false);
    }

    // Accepted -c counts: a single project allows zero or two, and two projects allow zero, one or
    // two. By default a single project compares Debug with Release, and two projects compare Debug
    // with Debug. A single -c names both sides, so `diff a b -c Release` compares Release with
    // Release.
    void Run(CommandContext& context) override {
        bool twoProjects = !fileB_.empty();
        if (names_.size() > 2) throw UsageError("diff: give at most two configurations");
        if (!twoProjects && names_.size() == 1)
            throw UsageError("diff: give two configurations of one project, or a second project");
        std::vector<std::string> names = names_;
        if (names.empty())
            names = twoProjects ? std::vector<std::string>{"Debug"} : std::vector<std::string>{"Debug", "Release"};
        if (names.size() == 1) names.push_back(names.front());

        HostSession& session = context.Session();
        std::unique_ptr<Project> projectA = context.Load(fileA_);
        // projectB stays null for a single project, and both configurations are then taken from
        // projectA.
        std::unique_ptr<Project> projectB = twoProjects ? context.Load(fileB_) : nullptr;
        Configuration& a = ConfigurationOf(*projectA, names[0]);
        Configuration& b = ConfigurationOf(twoProjects ? *projectB : *projectA, names[1]);
        // The labels use the configuration's name as the project spells it, not as typed, because
        // -c is matched in any case.
        std::string nameA = fileA_ + " " + a.Name(), nameB = (twoProjects ? fileB_ : fileA_) + " " + b.Name();

        std::vector<OptionFacts> factsA = OptionInspector(session, a).InspectAll();
        std::vector<OptionFacts> factsB = OptionInspector(session, b).InspectAll();
        bool header = false;
        // Stops at the shorter list. The header is printed once, just before the first difference,
        // and is never printed when every value matches.
        for (size_t i = 0; i < factsA.size() && i < factsB.size(); ++i) {
            if (factsA[i].value == factsB[i].value) continue;
            if (!header) std::cout << "options (" << nameA << " -> " << nameB << "):\n";
            header = true;
            std::cout << "  " << factsA[i].name << ": " << factsA[i].value << " -> " << factsB[i].value << "\n";
        }
        // Each tool's arguments are diffed with labels of the form "file configuration / tool".
        for (const HostCategory* tool : ToolsInBuildOrder(session.Registry()))
            std::cout << UnifiedDiff(a.Arguments(*tool), b.Arguments(*tool), nameA + " / " + tool->ToolName(),
                                     nameB + " / " + tool->ToolName());
    }

private:
    std::string fileA_, fileB_;
    std::vector<std::string> names_;
};

}  // namespace

std::unique_ptr<Command> MakeDiffCommand(CLI::App& app) {
    return std::make_unique<DiffCommand>(app);
}
