// Extra command-line options: lines passed verbatim in front of what the
// tool's earlier options generate, and the check box of older projects
// derived from the text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/PluginHost.h"
#include "platform/Hostkit.h"
#include "tools/assembler/AssemblerOptions.h"
#include "tools/extra/ExtraOptions.h"
#include "tools/general/LibraryOptions.h"

namespace {

using namespace assembler;
using Args = std::vector<std::string>;

// The object directory and include arguments appear in every expected assembler line, so they are
// named once and reused below.
const std::string kObjects = "-OC:\\proj\\Obj\\";
const std::string kVireIncludes = "-I$TOOLKIT_DIR$\\SRC\\VIRE\\INC\\";
// These are the assembler arguments with no other option set, in line order; each expected line
// below is some head followed by these six.
const Args kDefaultLine = {"-v0", kObjects, "-s+", "-w+", kVireIncludes, "-M<>"};

// A fresh configuration per call keeps cases from sharing values. Settle runs the option updates
// before Line is asked, so the line is built from settled values.
Args LineWith(unsigned char checked, const char* text) {
    PluginHost host;
    PluginConfiguration& configuration = host.New();
    AExtraOptionsCheck.value(configuration) = checked;
    AExtraOptions.value(configuration) = text;
    configuration.Settle();
    return configuration.Line("assembler");
}

// `head` is taken by value, so the caller's vector is untouched. For example, Joined({"--foo"},
// kDefaultLine) yields seven arguments with "--foo" first.
Args Joined(Args head, const Args& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST(ExtraOptions, LinesGoFirstOnlyWhileTheBoxIsChecked) {
    const struct {
        unsigned char checked;
        const char* text;
        Args head;
    } cases[] = {
        {0, "a\r\n-b c", {}},
        {1, "a\r\n\r\n  -b c  ", {"a", "-b c"}},
        {1, "  -b c  \r\n\t\r\na", {"-b c", "a"}},
        {1, "$PROJ_DIR$\\x y", {"$PROJ_DIR$\\x y"}},
        {1, "", {}},
        {1, " \r\n ", {}},
    };
    // The cases show how the text is split: an unchecked box drops it, and CRLF separates lines.
    // Blank lines are skipped, and spaces and tabs at both ends are trimmed. Inner spaces stay, so
    // "-b c" is one argument, and "$PROJ_DIR$" is passed on unexpanded.
    for (const auto& c : cases) EXPECT_EQ(LineWith(c.checked, c.text), Joined(c.head, kDefaultLine)) << c.text;
}

// The lines must still lead even when options registered after them (errors, listing, #ifdef
// matching, processor) add arguments further along the line.
TEST(ExtraOptions, OptionsRegisteredAfterTheLinesStillFollowThem) {
    PluginHost host;
    PluginConfiguration& configuration = host.New();
    AExtraOptionsCheck.value(configuration) = 1;
    AExtraOptions.value(configuration) = "a\r\n-b c";
    AMaxErrOn.value(configuration) = 1;
    ANoIfdefMatching.value(configuration) = 1;
    AList.value(configuration) = 1;
    OnlyActive.value(configuration) = 1;
    configuration.Select(27);  // m128: enhanced core
    // The processor choice replaces -v0 with -v3 and adds -u_enhancedCore, while "a" and "-b c"
    // keep the first two places.
    EXPECT_EQ(configuration.Line("assembler"),
              (Args{"a", "-b c", "-v3", kObjects, "-s+", "-w+", kVireIncludes, "-M<>", "-LC:\\proj\\List\\", "-t8",
                    "-u_enhancedCore", "-E100", "-d", "-T"}));
}

TEST(ExtraOptions, TheEditIsUsableWhileTheBoxIsChecked) {
    PluginHost host;
    PluginConfiguration& configuration = host.New();
    // A new configuration has the check usable but the edit greyed.
    EXPECT_TRUE(configuration.Enabled(AExtraOptionsCheck));
    EXPECT_FALSE(configuration.Enabled(AExtraOptions));
    // No Settle runs before the next query, so Enabled is expected to follow the check's value
    // straight away.
    AExtraOptionsCheck.value(configuration) = 1;
    EXPECT_TRUE(configuration.Enabled(AExtraOptions));
}

// A project written before the option existed: the host asks the option to
// convert, or to take its default.
class ConversionTest : public ::testing::Test {
protected:
    // The conversion flag is reset on both construction and destruction, so that a flag left by
    // one test neither leaks into the next nor hides a missing detection.
    ConversionTest() { HkResetConversionDetected(); }
    ~ConversionTest() override { HkResetConversionDetected(); }

    // Lets the option of `descriptor` convert or take its default, the way
    // the host does for a project lacking it; whether a change was announced.
    bool ConvertOrDefault(COHOptionDescriptor* descriptor) {
        // The list is cleared first so that only this call's announcements are compared. The
        // result is true only if exactly this option, and no other, announced a change.
        configuration_.announced.clear();
        COHOption* option = configuration_.findOption(descriptor);
        option->ConvertOrDefault(configuration_, false);
        return configuration_.announced == std::vector<COHOption*>{option};
    }

    PluginHost host_;
    // This member is initialised from host_, so it must stay declared after host_.
    PluginConfiguration& configuration_ = host_.New();
};

TEST_F(ConversionTest, TheBoxIsCheckedExactlyWhenTheProjectHadText) {
    const struct {
        const char* text;
        unsigned char checked;
    } cases[] = {{"--foo", 1}, {"", 0}, {" ", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        // The flag is reset for each case, so every case must raise the detection itself.
        HkResetConversionDetected();
        AExtraOptions.value(configuration_) = c.text;
        // The box starts at the opposite of the expected value, so the conversion has to change
        // it, and that change is what gets announced.
        AExtraOptionsCheck.value(configuration_) = 1 - c.checked;
        EXPECT_TRUE(ConvertOrDefault(AExtraOptionsCheck.descriptor()));
        EXPECT_EQ(AExtraOptionsCheck.value(configuration_), c.checked);
        EXPECT_TRUE(HkConversionDetected());
    }
}

TEST_F(ConversionTest, AnOlderProjectsTextKeepsReachingTheAssembler) {
    AExtraOptions.value(configuration_) = "--foo";
    // The check is derived from "--foo" (checked), so after settling the text leads the assembler
    // line as it did before the check existed.
    ConvertOrDefault(AExtraOptionsCheck.descriptor());
    configuration_.Settle();
    EXPECT_EQ(configuration_.Line("assembler"), Joined({"--foo"}, kDefaultLine));
}

TEST_F(ConversionTest, TheTextItselfTakesItsDefault) {
    AExtraOptions.value(configuration_) = "left over";
    // The text option has no conversion of its own: it just returns to its empty default,
    // announces nothing and flags no conversion.
    EXPECT_FALSE(ConvertOrDefault(AExtraOptions.descriptor()));
    EXPECT_EQ(AExtraOptions.value(configuration_), "");
    EXPECT_FALSE(HkConversionDetected());
}

// A tool whose older projects kept the text in an option of its own.
constexpr COHConf::ToolVersion kVersion{1};
// The former option, whose text the new edit and check below take over.
COHConf::Edit FormerText{kVersion,
                         {.name = "XTFormerOtherOptions",
                          .controls = {1047, 1599},
                          .args = "",
                          .behaviour = new util::prefixedLinesBehavior}};
// The new check's conversion reads the former option's text, not the new edit.
COHConf::Check NewCheck{kVersion,
                        {.name = "XTExtraOptionsCheck",
                         .controls = {1251},
                         .behaviour = new extraoptions::CheckedWhenTextBehavior(&FormerText)}};
// The new edit is tied both to the check that gates it and to the former option it converts from.
COHConf::Edit NewText{kVersion,
                      {.name = "XTExtraOptions",
                       .controls = {1664, 1665},
                       .args = "",
                       .behaviour = new extraoptions::LinesAtHeadBehavior(&NewCheck, &FormerText)}};

TEST_F(ConversionTest, APairReplacingAFormerOptionTakesItsText) {
    // The empty former text still counts as a conversion, because the new text starts as "stale"
    // and has to change.
    for (const char* former : {"--foo\r\n--bar", ""}) {
        SCOPED_TRACE(former);
        HkResetConversionDetected();
        FormerText.value(configuration_) = former;
        NewText.value(configuration_) = "stale";
        EXPECT_TRUE(ConvertOrDefault(NewText.descriptor()));
        EXPECT_TRUE(ConvertOrDefault(NewCheck.descriptor()));
        EXPECT_EQ(NewText.value(configuration_), former);
        // The expected box state is whether the former text is non-empty: true for
        // "--foo\r\n--bar", false for "".
        EXPECT_EQ(NewCheck.checked(configuration_), former[0] != '\0');
        EXPECT_TRUE(HkConversionDetected());
    }
}

}  // namespace
