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

Check ANoIfdefMatching("ANoIfdefMatching", 1, 1066, ArgSpec("-d"), 0, nullptr);
Check ACaseSensitivity("ACaseSensitivity", 1, 1065, ArgSpec("-s-"), ArgSpec("-s+"), 1, 1, nullptr);
Check CDebug("CDebug", 1, 1136, ArgSpec("-r"), 0, 1, new Switchable<Check::defaultBehavior>(&gEnabled));
Radio AWarnEnable("AWarnEnable", 1, 2, {1068, 1069, 1067}, {ArgSpec("-w+"), ArgSpec("-w-")}, 0, 0, nullptr);
List MacroChars("MacroChars", 1, {1077, 1078},
                {{"< >", 0, ArgSpec("-M<>"), 0, "", 0},
                 {"( )", 0, ArgSpec("-M()"), -1, "", 0},
                 {"[ ]", 0, ArgSpec("-M[]"), -1, "", 0},
                 {"{ }", 0, ArgSpec("-M{}"), -1, "", 0}},
                0, 0, nullptr);
List CCOptimization("CCOptimization", 1, {1044, 1045},
                    {{"None", 0, ArgSpec("-z0"), 0, "", 0},
                     {"None (Best debug support)", 0, ArgSpec("-z1"), 4, "", 0},
                     {"Low", 0, ArgSpec("-z2"), 1, "", 0},
                     {"Medium", 0, ArgSpec("-z3"), 2, "", 0},
                     {"High (Maximum optimization)", 0, ArgSpec("-z9"), 3, "", 1}},
                    3, 4, nullptr);
Edit TwoArgs("TwoArgs", 1, {1200}, ArgSpec("--diag", "x="), "abc", "abc", nullptr);
Edit OneArg("OneArg", 1, {1201, 1202}, ArgSpec("-E"), "100", "100", nullptr);
CheckList Allow("Allow", 1, {1300},
                {{"first", 0, ArgSpec("+a"), ArgSpec("-a"), 1, 1, 0, 0},
                 {"second", 0, ArgSpec("+b"), ArgSpec("-b"), 0, 0, 1, 2}},
                nullptr);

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

}  // namespace
