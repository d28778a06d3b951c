#include "paths/PathUtil.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "paths/EnvironmentPrefix.h"
#include "paths/PathError.h"
#include "platform/Utf8.h"

namespace {

using paths::Join;
using paths::PathError;

// Expects `action` to throw PathError with exactly `message`.
template <typename Action>
void ExpectPathError(Action action, const std::string& message) {
    try {
        action();
        ADD_FAILURE() << "no PathError, expected \"" << message << "\"";
    } catch (const PathError& error) {
        EXPECT_EQ(std::string(error.what()), message);
    }
}

struct JoinCase {
    const char* base;
    const char* text;
    const char* expected;
};

TEST(PathJoinTest, JoinsRelativeTextsOntoTheBase) {
    const JoinCase cases[] = {
        {"C:\\proj", "Debug\\Exe", "C:\\proj\\Debug\\Exe"},
        {"C:\\proj", "..\\lib", "C:\\lib"},
        {"C:\\proj\\a\\b", "..\\..\\x", "C:\\proj\\x"},
        {"C:\\proj\\a\\b", "../..\\x", "C:\\proj\\x"},
        {"C:\\proj\\sub", "..\\", "C:\\proj"},
        {"C:\\proj", "..\\", "C:\\"},
        {"C:\\proj\\", "..\\x", "C:\\x"},
        {"C:\\proj", "", "C:\\proj"},
        {"C:\\proj\\", "", "C:\\proj\\"},
        {"C:\\proj\\", "\\out", "C:\\proj\\out"},
        {"C:\\proj\\", "out", "C:\\proj\\out"},
        {"C:\\proj", "\\out", "C:\\proj\\out"},
        {"C:\\", "out", "C:\\out"},
        // Dots not followed by a separator are part of a name.
        {"C:\\proj", "..x\\y", "C:\\proj\\..x\\y"},
        {"C:\\proj", ".\\y", "C:\\proj\\.\\y"},
        // Only leading steps go up; later ones are left for the tool.
        {"C:\\proj", "a\\..\\b", "C:\\proj\\a\\..\\b"},
        // Forward slashes inside the text are kept as written.
        {"C:\\proj", "out/bin", "C:\\proj\\out/bin"},
        // A base without any backslash is fine as long as nothing goes up from it.
        {"proj", "x", "proj\\x"},
        {"C:\\Projekte\\M\xC3\xBCller", "..\\\xC3\x96l\\\xE2\x82\xAC.c", "C:\\Projekte\\\xC3\x96l\\\xE2\x82\xAC.c"},
    };
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " + " + c.text);
        EXPECT_EQ(Join(c.base, c.text), c.expected);
    }
}

TEST(PathJoinTest, ReturnsTextUnchangedWhenItIsNotToBeJoined) {
    const JoinCase cases[] = {
        // With no base there is nothing to join onto, even for a relative text.
        {"", "Debug\\Exe", "Debug\\Exe"},
        {"", "..\\..\\x", "..\\..\\x"},
        // Absolute forms.
        {"C:\\proj", "D:\\out", "D:\\out"},
        {"C:\\proj", "D:/out", "D:/out"},
        {"C:\\proj", "\\\\server\\share\\x", "\\\\server\\share\\x"},
        {"C:\\proj", "//server/share/x", "//server/share/x"},
        // Argument variables are the host's to expand, wherever they appear.
        {"C:\\proj", "$PROJ_DIR$\\out", "$PROJ_DIR$\\out"},
        {"C:\\proj", "lib\\$TOOLKIT_DIR$\\x", "lib\\$TOOLKIT_DIR$\\x"},
        {"C:\\proj", "..\\..\\..\\$EXE_DIR$", "..\\..\\..\\$EXE_DIR$"},
    };
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " + " + c.text);
        EXPECT_EQ(Join(c.base, c.text), c.expected);
    }
}

TEST(PathJoinTest, RecognisesEveryArgumentVariableAndOnlyItsExactSpelling) {
    // Spelled out here, not taken from the plug-in's table, so a typo there shows.
    const char* const variables[] = {
        "$TS_DIR$",  "$WS_DIR$",     "$TOOLKIT_DIR$", "$PROJ_DIR$",     "$PROJ_PATH$", "$LIST_DIR$",   "$OBJ_DIR$",
        "$EXE_DIR$", "$TARGET_DIR$", "$TARGET_PATH$", "$TARGET_BPATH$", "$FILE_PATH$", "$FILE_BPATH$", "$FILE_DIR$",
    };
    for (const char* variable : variables) {
        const std::string text = std::string("a\\") + variable + "\\b";
        EXPECT_EQ(Join("C:\\proj", text), text) << variable;
    }

    const JoinCase lookalikes[] = {
        {"C:\\proj", "$proj_dir$\\out", "C:\\proj\\$proj_dir$\\out"},
        {"C:\\proj", "$PROJ_DIR\\out", "C:\\proj\\$PROJ_DIR\\out"},
        {"C:\\proj", "$MY_DIR$\\out", "C:\\proj\\$MY_DIR$\\out"},
    };
    for (const JoinCase& c : lookalikes) {
        EXPECT_EQ(Join(c.base, c.text), c.expected) << c.text;
    }
}

TEST(PathJoinTest, GoingAboveTheBaseThrows) {
    const struct {
        const char* base;
        const char* text;
        const char* message;
    } cases[] = {
        {"C:\\proj", "..\\..\\x", "path is at root level"},
        {"C:\\", "..\\x", "path is at root level"},
        {"proj", "..\\x", "invalid path"},
        {"\\proj", "..\\x", "invalid path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " + " + c.text);
        ExpectPathError([&] { Join(c.base, c.text); }, c.message);
    }
}

// Sets environment variables for one test and puts the previous values back.
class EnvironmentPrefixTest : public ::testing::Test {
protected:
    void Set(const char* name, const char* value) {
        Remember(name);
        ::setenv(name, value, 1);
    }
    void Unset(const char* name) {
        Remember(name);
        ::unsetenv(name);
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

private:
    void Remember(const char* name) {
        const char* value = std::getenv(name);
        saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(EnvironmentPrefixTest, ExpandedPrefixIsJoinedOrReturnedAsGiven) {
    const struct {
        const char* value;  // of MYTOOLS; nullptr for undefined
        const char* base;
        const char* text;
        const char* expected;
    } cases[] = {
        // Absolute after expansion: the tool gets the prefix, not its value.
        {"D:\\tools", "C:\\proj", "$_MYTOOLS_$\\bin", "$_MYTOOLS_$\\bin"},
        {"$TOOLKIT_DIR$\\t", "C:\\proj", "$_MYTOOLS_$\\bin", "$_MYTOOLS_$\\bin"},
        // Relative after expansion: joined like any other relative text.
        {"tools", "C:\\proj", "$_MYTOOLS_$\\bin", "C:\\proj\\tools\\bin"},
        {"..\\tools", "C:\\proj\\sub", "$_MYTOOLS_$\\bin", "C:\\proj\\tools\\bin"},
        {"", "C:\\proj", "$_MYTOOLS_$\\bin", "C:\\proj\\bin"},
        {"t\xC3\xB6\xC3\xB6ls", "C:\\proj", "$_MYTOOLS_$\\bin", "C:\\proj\\t\xC3\xB6\xC3\xB6ls\\bin"},
        // Undefined: the prefix stays and is an ordinary relative name.
        {nullptr, "C:\\proj", "$_MYTOOLS_$\\bin", "C:\\proj\\$_MYTOOLS_$\\bin"},
        // Only a prefix at the very start is expanded.
        {"D:\\tools", "C:\\proj", "x\\$_MYTOOLS_$\\bin", "C:\\proj\\x\\$_MYTOOLS_$\\bin"},
        // No base: nothing is expanded either.
        {"tools", "", "$_MYTOOLS_$\\bin", "$_MYTOOLS_$\\bin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(undefined)");
        if (c.value) {
            Set("MYTOOLS", c.value);
        } else {
            Unset("MYTOOLS");
        }
        EXPECT_EQ(Join(c.base, c.text), c.expected);
    }
}

TEST(MatchEnvironmentPrefixTest, MatchesOnlyAWellFormedPrefixAtTheStart) {
    const struct {
        const wchar_t* text;
        const wchar_t* name;  // nullptr: no match
    } cases[] = {
        {L"$_MYTOOLS_$\\bin", L"MYTOOLS"},
        {L"$_MY_TOOLS_$", L"MY_TOOLS"},
        {L"$_a1_$", L"a1"},
        {L"$___$x", L"_"},
        {L"$_A_$_B_$", L"A"},
        {L"$_1A_$", nullptr},
        {L"$__$", nullptr},
        {L"$_A-B_$", nullptr},
        {L"$_A_", nullptr},
        {L" $_A_$", nullptr},
        {L"x$_A_$", nullptr},
        {L"$PROJ_DIR$", nullptr},
        {L"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::WideToUtf8(c.text));
        std::wstring name = L"untouched";
        const bool matched = paths::MatchEnvironmentPrefix(c.text, name);
        EXPECT_EQ(matched, c.name != nullptr);
        EXPECT_EQ(name, c.name ? c.name : L"untouched");
    }
}

TEST(PathPartsTest, SplitsFileNameExtensionAndBase) {
    const struct {
        const char* path;
        const char* fileName;
        const char* extension;
        const char* withoutExtension;
    } cases[] = {
        {"C:\\x\\prog.d90", "prog.d90", "d90", "C:\\x\\prog"},
        {"prog.d90", "prog.d90", "d90", "prog"},
        {"C:\\x\\lib.tar.gz", "lib.tar.gz", "gz", "C:\\x\\lib.tar"},
        {"a.b\\c", "c", "", "a.b\\c"},
        {"C:\\x\\", "", "", "C:\\x\\"},
        {"C:\\x\\prog.", "prog.", "", "C:\\x\\prog."},
        {"C:\\x\\.hidden", ".hidden", "hidden", "C:\\x\\"},
        {"", "", "", ""},
        {"$PROJ_DIR$\\M\xC3\xBCller.\xC3\xA4", "M\xC3\xBCller.\xC3\xA4", "\xC3\xA4", "$PROJ_DIR$\\M\xC3\xBCller"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(paths::FileName(c.path), c.fileName);
        EXPECT_EQ(paths::Extension(c.path), c.extension);
        EXPECT_EQ(paths::WithoutExtension(c.path), c.withoutExtension);
    }
    // The default output names take the file name first, then drop the extension.
    EXPECT_EQ(paths::WithoutExtension(paths::FileName("C:\\x\\prog.d90")), "prog");
}

TEST(ParentDirectoryTest, GoesUpOneDirectory) {
    const struct {
        const char* path;
        const char* parent;
    } cases[] = {
        {"C:\\a", "C:\\"},
        {"C:\\a\\", "C:\\"},
        {"C:\\a\\b", "C:\\a"},
        {"C:\\a\\b\\", "C:\\a"},
        {"C:\\a\\b\\c.txt", "C:\\a\\b"},
        {"rel\\dir", "rel"},
        {"C:\\\xC3\xA4\\\xE2\x82\xAC", "C:\\\xC3\xA4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(paths::ParentDirectory(std::string_view(c.path)), c.parent);
    }
    EXPECT_EQ(paths::ParentDirectory(std::wstring_view(L"C:\\a\\b\\")), L"C:\\a");
}

TEST(ParentDirectoryTest, ThrowsWhenThereIsNothingToGoUpTo) {
    const struct {
        const char* path;
        const char* message;
    } cases[] = {
        {"C:\\", "path is at root level"}, {"", "invalid path"},       {"proj", "invalid path"},
        {"\\proj", "invalid path"},        {"proj\\", "invalid path"}, {"\\proj\\", "invalid path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ExpectPathError([&] { paths::ParentDirectory(std::string_view(c.path)); }, c.message);
    }
}

// The plug-in lives in the IDE's process; converting and joining paths must
// not leave the C library's character-type locale different from how the
// host set it.
TEST(PathLocaleTest, ConversionsAndJoinsLeaveTheLocaleAlone) {
    const std::string before = std::setlocale(LC_CTYPE, nullptr);

    EXPECT_EQ(Join("C:\\M\xC3\xBCller\\proj", "..\\\xE2\x82\xAC\\x.c"), "C:\\M\xC3\xBCller\\\xE2\x82\xAC\\x.c");
    EXPECT_EQ(Join("C:\\proj", "$PROJ_DIR$\\x"), "$PROJ_DIR$\\x");
    EXPECT_EQ(paths::ParentDirectory(std::string_view("C:\\\xC3\xA4\\b")), "C:\\\xC3\xA4");
    ExpectPathError([] { Join("C:\\", "..\\x"); }, "path is at root level");

    EXPECT_EQ(std::string(std::setlocale(LC_CTYPE, nullptr)), before);
}

}  // namespace
