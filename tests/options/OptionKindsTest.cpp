// The option kinds: defaults, copying, comparing, value texts, arguments and
// the value holders driven the way an option page drives them.
#include <gtest/gtest.h>

#include <memory>

#include "FakeContext.h"
#include "behaviours/Declarations.h"
#include "options/EditROKinds.h"
#include "platform/Hostkit.h"

namespace {

using namespace COHConf;

// A behaviour that can be switched off, for the enabling rules.
template <class Base>
class Switchable : public Base {
public:
    explicit Switchable(bool* enabled) : enabled_(enabled) {}
    bool isEnabled(OptionContext&) override { return *enabled_; }

private:
    bool* enabled_;
};

bool gEnabled = true;

constexpr ToolVersion kVersion{1};

Check ANoIfdefMatching{kVersion, {.name = "ANoIfdefMatching", .controls = {1066}, .checked = "-d"}};
Check ACaseSensitivity{
    kVersion, {.name = "ACaseSensitivity", .controls = {1065}, .unchecked = "-s-", .checked = "-s+", .release = 1}};
Check CDebug{kVersion,
             {.name = "CDebug",
              .controls = {1136},
              .checked = "-r",
              .release = 0,
              .debug = 1,
              .behaviour = new Switchable<Check::defaultBehavior>(&gEnabled)}};
Radio AWarnEnable{kVersion,
                  {.name = "AWarnEnable", .choices = 2, .controls = {1068, 1069, 1067}, .args = {"-w+", "-w-"}}};
List MacroChars{kVersion,
                {.name = "MacroChars",
                 .controls = {1077, 1078},
                 .items = {{.label = "< >", .args = "-M<>", .id = 0},
                           {.label = "( )", .args = "-M()"},
                           {.label = "[ ]", .args = "-M[]"},
                           {.label = "{ }", .args = "-M{}"}}}};
List CCOptimization{kVersion,
                    {.name = "CCOptimization",
                     .controls = {1044, 1045},
                     .items = {{.label = "None", .args = "-z0", .id = 0},
                               {.label = "None (Best debug support)", .args = "-z1", .id = 4},
                               {.label = "Low", .args = "-z2", .id = 1},
                               {.label = "Medium", .args = "-z3", .id = 2},
                               {.label = "High (Maximum optimization)", .args = "-z9", .id = 3, .addedInVersion = 1}},
                     .release = 3,
                     .debug = 4}};
Edit TwoArgs{kVersion, {.name = "TwoArgs", .controls = {1200}, .args = {"--diag", "x="}, .release = "abc"}};
Edit OneArg{kVersion, {.name = "OneArg", .controls = {1201, 1202}, .args = "-E", .release = "100"}};
CheckList Allow{kVersion,
                {.name = "Allow",
                 .controls = {1300},
                 .items = {{.label = "first", .checked = "+a", .unchecked = "-a", .release = 1, .debug = 1, .id = 0},
                           {.label = "second", .checked = "+b", .unchecked = "-b", .id = 1, .addedInVersion = 2}}}};

// Follows gFollowed, reporting a change whenever it moves the value.
unsigned char gFollowed = 0;
class FollowsFlag : public Check::defaultBehavior {
public:
    bool update(unsigned char* value, OptionContext&) override {
        if (*value == gFollowed) return false;
        *value = gFollowed;
        return true;
    }
};
Check Follower{kVersion, {.name = "Follower", .controls = {1400}, .behaviour = new FollowsFlag}};

TEST(OptionDefaults, ReleaseAndDebugDefaultsDiffer) {
    std::unique_ptr<COHOption> release(CDebug.descriptor()->CreateOption(false));
    std::unique_ptr<COHOption> debug(CDebug.descriptor()->CreateOption(true));
    std::unique_ptr<COHOption> debug2(CDebug.descriptor()->CreateDebugOption());
    EXPECT_FALSE(release->Equals(debug.get()));
    EXPECT_TRUE(debug->Equals(debug2.get()));
    CString text;
    debug->GetValueText(0, text);
    EXPECT_EQ(text, "On");
    release->GetValueText(0, text);
    EXPECT_EQ(text, "Off");
}

TEST(OptionDefaults, ListDefaultsAreItemIdsNotPositions) {
    FakeContext release(false), debug(true);
    // id 3 is the fifth item, id 4 the second.
    EXPECT_EQ(CCOptimization.value(release).selected, 4u);
    EXPECT_EQ(CCOptimization.value(debug).selected, 1u);
    EXPECT_EQ(CCOptimization.selectedId(debug), 4);
    EXPECT_EQ(CCOptimization.selectedItem(debug)->label.Get(), "None (Best debug support)");
    EXPECT_EQ(CCOptimization.descriptor()->Choices().Current(), 1u);
    EXPECT_EQ(MacroChars.descriptor()->PositionOf(0), 0);
    EXPECT_EQ(MacroChars.descriptor()->PositionOf(7), -1);
}

TEST(OptionCopy, CopyToReportsWhetherAnythingChanged) {
    FakeContext context;
    std::unique_ptr<COHOption> a(MacroChars.descriptor()->CreateOption(false));
    std::unique_ptr<COHOption> b(a->Clone());
    EXPECT_FALSE(a->CopyTo(b.get()));
    static_cast<COHListOption&>(*b).value.available[2] = 0;  // same index, other availability
    EXPECT_TRUE(a->Equals(b.get()));
    EXPECT_TRUE(a->CopyTo(b.get()));
    EXPECT_EQ(static_cast<COHListOption&>(*b).value.available[2], 1);
    static_cast<COHListOption&>(*b).value.selected = 3;
    EXPECT_FALSE(a->Equals(b.get()));
    EXPECT_TRUE(a->CopyTo(b.get()));
    EXPECT_TRUE(a->Equals(b.get()));
}

TEST(OptionCopy, EqualsComparesKindAndCaseSensitiveText) {
    std::unique_ptr<COHOption> list(MacroChars.descriptor()->CreateOption(false));
    std::unique_ptr<COHOption> check(ANoIfdefMatching.descriptor()->CreateOption(false));
    EXPECT_FALSE(list->Equals(check.get()));
    EXPECT_FALSE(check->Equals(list.get()));
    std::unique_ptr<COHOption> lower(OneArg.descriptor()->CreateOption(false));
    std::unique_ptr<COHOption> upper(OneArg.descriptor()->CreateOption(false));
    static_cast<COHEditOption&>(*lower).value = "a";
    static_cast<COHEditOption&>(*upper).value = "A";
    EXPECT_FALSE(lower->Equals(upper.get()));
    std::unique_ptr<COHOption> checklist(Allow.descriptor()->CreateOption(false));
    std::unique_ptr<COHOption> other(checklist->Clone());
    static_cast<COHCheckListOption&>(*other).value.enabled[0] = 0;  // enabling is not part of equality
    EXPECT_TRUE(checklist->Equals(other.get()));
    static_cast<COHCheckListOption&>(*other).value.checked[1] = 1;
    EXPECT_FALSE(checklist->Equals(other.get()));
}

TEST(OptionArguments, EachKindEmitsItsTemplates) {
    FakeContext context;
    EXPECT_EQ(Strings(context.Arguments({ANoIfdefMatching.descriptor(), ACaseSensitivity.descriptor(),
                                         AWarnEnable.descriptor(), MacroChars.descriptor(), TwoArgs.descriptor(),
                                         OneArg.descriptor(), Allow.descriptor()})),
              (std::vector<std::string>{"-s+", "-w+", "-M<>", "--diag", "x=abc", "-E100", "+a", "-b"}));
    ANoIfdefMatching.value(context) = 1;
    ACaseSensitivity.value(context) = 0;
    AWarnEnable.value(context).selected = 1;
    MacroChars.value(context).selected = 2;
    OneArg.value(context) = "";
    EXPECT_EQ(Strings(context.Arguments({ANoIfdefMatching.descriptor(), ACaseSensitivity.descriptor(),
                                         AWarnEnable.descriptor(), MacroChars.descriptor(), OneArg.descriptor()})),
              (std::vector<std::string>{"-d", "-s-", "-w-", "-M[]", "-E"}));
}

TEST(OptionArguments, DisabledCheckListItemUsesItsFixedState) {
    FakeContext context;
    auto& value = Allow.value(context);
    value.checked = {1, 1};
    value.enabled = {0, 1};
    value.valueWhenDisabled = {0, 0};
    EXPECT_EQ(Strings(context.Arguments({Allow.descriptor()})), (std::vector<std::string>{"-a", "+b"}));
}

TEST(OptionArguments, DisabledOptionContributesNothingAndKeepsItsValue) {
    FakeContext context(true);
    gEnabled = false;
    ArgumentList arguments;
    EXPECT_EQ(context.findOption(CDebug.descriptor())->GenerateArguments(arguments, context), 0);
    EXPECT_TRUE(arguments.IsEmpty());
    EXPECT_TRUE(context.Arguments({CDebug.descriptor()}).IsEmpty());
    gEnabled = true;
    EXPECT_EQ(Strings(context.Arguments({CDebug.descriptor()})), (std::vector<std::string>{"-r"}));
    EXPECT_EQ(CDebug.value(context), 1);
}

TEST(OptionValueText, RadioAndListFallBackToTheIndex) {
    FakeContext context;
    CString text;
    AWarnEnable.value(context).selected = 1;
    context.findOption(AWarnEnable.descriptor())->GetValueText(0, text);
    EXPECT_EQ(text, "1");
    context.findOption(CCOptimization.descriptor())->GetValueText(0, text);
    EXPECT_EQ(text, "4");
    Allow.value(context).checked = {0, 1};
    context.findOption(Allow.descriptor())->GetValueText(0, text);
    EXPECT_EQ(text, "01");
}

// An update that moves the value announces it once, and the context's answer
// to that announcement is what Update returns.
TEST(OptionUpdate, AChangeIsAnnouncedOnceAndTheContextsAnswerIsTheResult) {
    for (bool accepted : {true, false}) {
        SCOPED_TRACE(accepted ? "accepted" : "refused");
        FakeContext context;
        context.acceptChanges = accepted;
        COHOption* option = context.findOption(Follower.descriptor());
        gFollowed = 1;
        EXPECT_EQ(option->Update(context), accepted);
        EXPECT_EQ(context.changed, std::vector<COHOption*>{option});
        EXPECT_EQ(Follower.value(context), 1);
        context.changed.clear();
        EXPECT_FALSE(option->Update(context));
        EXPECT_TRUE(context.changed.empty());
        gFollowed = 0;
    }
}

}  // namespace
