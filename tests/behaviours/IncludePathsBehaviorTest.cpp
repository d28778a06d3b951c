// Include paths that follow the runtime library family: the sentinel of a
// new option, and the toolkit's include directory swapped back and forth.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../options/FakeContext.h"
#include "behaviours/util/IncludePathsBehavior.h"

namespace {

using namespace COHConf;

constexpr ToolVersion kVersion{1};

// The library choice the include path follows; each test selects it before updating.
Radio LCLibType{kVersion, {.name = "BLCLibType", .version = 0, .choices = 2, .controls = {1164, 1165, 1171}}};
// Starts as the sentinel given by its release value, which the first update replaces.
Edit AIncludes{kVersion,
               {.name = "BAIncludes",
                .controls = {1054, 1053},
                .args = "-I",
                .release = util::kIncludePathSentinel,
                .behaviour = new util::includePathsBehavior(&LCLibType)}};

class IncludePathsTest : public ::testing::Test {
protected:
    // Runs the option's update; true when it reported a change.
    bool Update() { return context.findOption(AIncludes.descriptor())->Update(context); }
    CString& Text() { return AIncludes.value(context); }
    void SelectLibrary(unsigned char choice) { LCLibType.value(context).selected = choice; }

    FakeContext context;
};

TEST_F(IncludePathsTest, SentinelBecomesTheToolkitIncludeDirectory) {
    // Even with library 1 selected, the first update yields the plain toolkit directory.
    // context.changed counts the changes reported through the context, and there is one so far.
    ASSERT_EQ(Text(), CString("\x01"));
    SelectLibrary(1);
    EXPECT_TRUE(Update());
    EXPECT_EQ(Text(), "$TOOLKIT_DIR$\\INC\\");
    EXPECT_EQ(context.changed.size(), 1u);
    // The library family applies from the next update on.
    EXPECT_TRUE(Update());
    EXPECT_EQ(Text(), "$TOOLKIT_DIR$\\SRC\\VIRE\\INC\\");
    EXPECT_EQ(Strings(context.Arguments({AIncludes.descriptor()})),
              (std::vector<std::string>{"-I$TOOLKIT_DIR$\\SRC\\VIRE\\INC\\"}));
}

TEST_F(IncludePathsTest, SwitchingTheLibraryAndBackRestoresTheTextExactly) {
    const CString original = "$TOOLKIT_DIR$\\INC\\\r\nC:\\mine\r\n$TOOLKIT_DIR$\\INC\\sys$TOOLKIT_DIR$\\INC\\";
    Text() = original;
    SelectLibrary(0);
    EXPECT_FALSE(Update());
    SelectLibrary(1);
    // Every occurrence is swapped, including the one joined to "sys", and the unrelated line
    // stays. A second update with the same library reports no change.
    EXPECT_TRUE(Update());
    EXPECT_EQ(Text(),
              "$TOOLKIT_DIR$\\SRC\\VIRE\\INC\\\r\nC:\\mine\r\n"
              "$TOOLKIT_DIR$\\SRC\\VIRE\\INC\\sys$TOOLKIT_DIR$\\SRC\\VIRE\\INC\\");
    EXPECT_FALSE(Update());
    SelectLibrary(0);
    // Switching back restores the original text exactly, for two reported changes in all.
    EXPECT_TRUE(Update());
    EXPECT_EQ(Text(), original);
    EXPECT_EQ(context.changed.size(), 2u);
}

TEST_F(IncludePathsTest, TextWithNeitherDirectoryIsLeftAlone) {
    const char* texts[] = {"C:\\inc\r\n$PROJ_DIR$\\inc", "", "$toolkit_dir$\\inc\\", "$TOOLKIT_DIR$\\INC"};
    // Only the exact directory text matches. Different case or a missing trailing backslash leaves
    // the text untouched under either library, and no change is reported.
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        for (unsigned char choice : {0, 1}) {
            Text() = text;
            SelectLibrary(choice);
            EXPECT_FALSE(Update());
            EXPECT_EQ(Text(), text);
        }
    }
    EXPECT_TRUE(context.changed.empty());
}

}  // namespace
