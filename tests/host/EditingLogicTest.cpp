// The host's editing logic on a small fake tool: facts read through the
// pages, values applied in an order that works, the options that turn
// another one on, what a change did, and which option gave which argument.
#include <gtest/gtest.h>

#include "FakeTool.h"
#include "host/Assignments.h"
#include "host/ChangeReport.h"
#include "host/EnablingFinder.h"
#include "host/HostError.h"
#include "host/OptionInspector.h"
#include "host/Project.h"

namespace {

// Each test gets a fresh fake tool, a session built from it and a project created in that session.
// Members are initialised in declaration order, so tool must stay above session and session above
// project.
class EditingLogicTest : public ::testing::Test {
protected:
    Configuration& release() { return *project->FindConfiguration("Release"); }
    Configuration& debug() { return *project->FindConfiguration("Debug"); }
    // Looks the option up by name in the session's registry, then has an inspector bound to the
    // given configuration read its facts.
    OptionFacts facts(Configuration& configuration, const std::string& name) {
        return OptionInspector(*session, configuration).Inspect(session->Registry().FindDescriptor(name));
    }

    fake::Tool tool;
    std::unique_ptr<HostSession> session = tool.Session();
    std::unique_ptr<Project> project = Project::Create(*session, "/p/demo.vkp");
};

TEST_F(EditingLogicTest, FactsOfEachKind) {
    OptionFacts verbose = facts(debug(), "Verbose");
    EXPECT_EQ(verbose.placement.kind, EditKind::Check);
    EXPECT_EQ(verbose.value, "1");
    EXPECT_TRUE(verbose.enabled);
    // Color is disabled in Release because its enabled hook needs Verbose at "1", and Verbose's
    // release default is "0".
    EXPECT_FALSE(facts(release(), "Color").enabled);

    OptionFacts speed = facts(debug(), "Speed");
    // Speed's debug default is index "1", which comes back as its label followed by that index.
    EXPECT_EQ(speed.value, "Small #1");
    ASSERT_EQ(speed.choices.size(), 2u);
    EXPECT_EQ(speed.choices[0].label, "Fast");

    OptionFacts level = facts(debug(), "Level");
    EXPECT_EQ(level.value, "Low #0");
    // All three Level choices are offered here because Verbose's debug default is "1", which lets
    // "Extreme" through the available hook.
    EXPECT_EQ(level.choices.size(), 3u);

    OptionFacts hidden = facts(debug(), "Hidden");
    EXPECT_EQ(hidden.placement.kind, EditKind::Hidden);
    EXPECT_EQ(hidden.value, hidden.state);
}

TEST_F(EditingLogicTest, AssignmentsApplyInAnOrderThatWorks) {
    // Color is greyed out until Verbose is on; given first, it still holds.
    Assignments({{"Color", "1"}, {"Verbose", "1"}}).ApplyTo(*session, release());
    // Color ends at "1" even though it is listed before the Verbose assignment that enables it.
    EXPECT_EQ(facts(release(), "Color").value, "1");
    // Nothing makes Level offer a choice it does not have.
    EXPECT_THROW(Assignments({{"Level", "Nonsense"}, {"Verbose", "0"}}).ApplyTo(*session, release()), UnknownNameError);
    // A text without "=" is rejected. The next line shows the split happens at the first "=" only,
    // so "A=b=c" keeps "b=c" as the value.
    EXPECT_THROW(Assignments::Parse("novalue"), HostError);
    EXPECT_EQ(Assignments::Parse("A=b=c"), (Assignments::Assignment{"A", "b=c"}));
}

TEST_F(EditingLogicTest, TheOptionThatTurnsAnotherOnIsFound) {
    const COHOptionDescriptor* color = session->Registry().FindDescriptor("Color");
    std::string before = project->ToXml();
    // In Release, Color is off only because Verbose is unchecked, so the finder yields exactly one
    // enabler: Verbose with the value "1".
    std::vector<Enabler> enablers = EnablingFinder(*session, release()).Find(color);
    ASSERT_EQ(enablers.size(), 1u);
    EXPECT_EQ(enablers[0].option, "Verbose");
    EXPECT_EQ(enablers[0].values, (std::vector<std::string>{"1"}));
    EXPECT_EQ(EnablingFinder::Reason(enablers), "while 'Verbose' is unchecked");
    EXPECT_EQ(project->ToXml(), before) << "the search works on a scratch copy";
    // In Debug, Verbose defaults to "1", so Color is already enabled and no enabler is returned.
    EXPECT_TRUE(EnablingFinder(*session, debug()).Find(color).empty()) << "already enabled";
    EXPECT_EQ(EnablingFinder::Reason({}), "by the settings of other options (no single change turns it on)");
}

TEST_F(EditingLogicTest, AChangeReportTellsSetFromFollowedValues) {
    ChangeReport report(*session, release());
    // Choosing Small (index 1) makes Hidden's update hook turn Hidden to "1", so Hidden is
    // reported as followed rather than set. Verbose "0" is already the release default and does
    // not appear.
    Assignments({{"Speed", "Small"}, {"Verbose", "0"}}).ApplyTo(*session, release());
    // The lowercase name still marks Speed as the one that was set.
    report.Finish({"speed"});
    ASSERT_EQ(report.Changes().size(), 2u);
    EXPECT_EQ(report.Changes()[0].option, "Speed");
    EXPECT_EQ(report.Changes()[0].cause, ChangeReport::Cause::Set);
    EXPECT_EQ(report.Changes()[1].option, "Hidden");
    EXPECT_EQ(report.Changes()[1].cause, ChangeReport::Cause::Followed);

    ChangeReport none(*session, release());
    // After the first part, Release already holds Speed at index 1 and Verbose off, so these
    // assignments change nothing.
    Assignments({{"Speed", "Small #1"}, {"Verbose", "off"}}).ApplyTo(*session, release());
    none.Finish({"Speed"});
    EXPECT_FALSE(none.AnyChange());
}

TEST_F(EditingLogicTest, ArgumentsKnowTheirOptions) {
    // The two lines of Defines each become an argument of their own.
    Assignments({{"Name", "x"}, {"Defines", "A\nB"}}).ApplyTo(*session, debug());
    const HostCategory& fakecc = *session->Registry().Find("FAKECC");
    std::vector<Configuration::Argument> arguments = debug().AttributedArguments(fakecc);
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& argument : arguments) pairs.emplace_back(argument.text, argument.option);
    // Disabled Color and empty arguments add nothing. Speed at 1 gives -Os, and Successor's debug
    // default "1" gives --new.
    EXPECT_EQ(pairs, (std::vector<std::pair<std::string, std::string>>{{"-v", "Verbose"},
                                                                       {"-Os", "Speed"},
                                                                       {"-nx", "Name"},
                                                                       {"-DA", "Defines"},
                                                                       {"-DB", "Defines"},
                                                                       {"-h", "Hidden"},
                                                                       {"--new", "Successor"}}));
    // Plain arguments and attributed ones agree in count.
    EXPECT_EQ(debug().Arguments(fakecc).size(), arguments.size());
}

}  // namespace
