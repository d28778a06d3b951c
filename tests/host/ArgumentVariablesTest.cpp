/*
 * Tests the host's helpers for project paths and tool arguments, each as a table of input and
 * expected output. Expand replaces $NAME$ only for names set on the ArgumentVariables object and
 * leaves any other text exactly as written. Collapse does the reverse: it writes a path as the
 * variable whose value is its longest prefix ending at a directory boundary. ToWindowsPath and
 * JoinWindowsPath show Unix paths under drive Z:. ShellQuote adds quotes only where a shell would
 * otherwise read an argument differently.
 */
#include "host/ArgumentVariables.h"

#include <gtest/gtest.h>

#include "host/CommandLine.h"

namespace {

struct Case {
    const char* input;
    const char* expected;
};

// Only PROJ_DIR and TOOLKIT_DIR are set, so an unknown name, a dollar that opens no known name, an
// unterminated name and the empty string all pass through unchanged.
TEST(ArgumentVariables, ExpandsKnownVariablesAndKeepsOthers) {
    ArgumentVariables variables;
    variables.Set("PROJ_DIR", "C:\\proj");
    variables.Set("TOOLKIT_DIR", "C:\\kit");
    const Case cases[] = {
        {"$PROJ_DIR$\\a", "C:\\proj\\a"},
        {"$TOOLKIT_DIR$\\lib\\$PROJ_DIR$", "C:\\kit\\lib\\C:\\proj"},
        {"$VEKCONVERTION_DETECTED$", "$VEKCONVERTION_DETECTED$"},
        {"cost $5 $PROJ_DIR$", "cost $5 C:\\proj"},
        {"$$PROJ_DIR$$", "$C:\\proj$"},
        {"$PROJ_DIR", "$PROJ_DIR"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(variables.Expand(c.input), c.expected) << c.input;
}

// Matching ignores letter case and slash direction. EXE_DIR wins over PROJ_DIR because it is the
// longer prefix. "/work/project" is not collapsed because "proj" must end at a directory boundary.
// TOOLKIT_DIR still matches although its value ends in a backslash.
TEST(ArgumentVariables, CollapsesTheLongestWholeDirectoryPrefix) {
    ArgumentVariables variables;
    variables.Set("PROJ_DIR", "Z:\\work\\proj");
    variables.Set("EXE_DIR", "Z:\\work\\proj\\Debug\\Exe");
    variables.Set("TOOLKIT_DIR", "C:\\kit\\");
    const Case cases[] = {
        {"/work/proj/src/a.c", "$PROJ_DIR$\\src\\a.c"},         {"Z:\\WORK\\Proj\\b.c", "$PROJ_DIR$\\b.c"},
        {"/work/proj/Debug/Exe/app.d90", "$EXE_DIR$\\app.d90"}, {"/work/project/c.c", "Z:\\work\\project\\c.c"},
        {"C:\\kit\\lib\\x.r90", "$TOOLKIT_DIR$\\lib\\x.r90"},   {"D:\\other", "D:\\other"},
    };
    for (const Case& c : cases) EXPECT_EQ(variables.Collapse(c.input), c.expected) << c.input;
}

TEST(WindowsPaths, UnixPathsShowUnderDriveZ) {
    EXPECT_EQ(ToWindowsPath("/home/u/p"), "Z:\\home\\u\\p");
    EXPECT_EQ(ToWindowsPath("/"), "Z:\\");
    EXPECT_EQ(ToWindowsPath("C:/x"), "C:\\x");
    EXPECT_EQ(ToWindowsPath("rel/dir"), "rel\\dir");
    EXPECT_EQ(JoinWindowsPath("C:\\p", "Debug\\Exe"), "C:\\p\\Debug\\Exe");
    EXPECT_EQ(JoinWindowsPath("C:\\", "x"), "C:\\x");
    // A second part that is absolute, or that starts with a variable, replaces the first part
    // instead of being appended to it.
    EXPECT_EQ(JoinWindowsPath("C:\\p", "D:\\x"), "D:\\x");
    EXPECT_EQ(JoinWindowsPath("C:\\p", "$TOOLKIT_DIR$\\x"), "$TOOLKIT_DIR$\\x");
    EXPECT_EQ(JoinWindowsPath("C:\\p", ""), "C:\\p");
}

// Options and plain words stay as they are. A backslash, blank, dollar or empty string gets single
// quotes, and an embedded quote is closed, escaped and reopened.
TEST(ShellQuote, QuotesOnlyWhatAShellWouldRead) {
    const Case cases[] = {
        {"-v", "-v"},
        {"--cpu=m128", "--cpu=m128"},
        {"C:\\dir\\x", "'C:\\dir\\x'"},
        {"two words", "'two words'"},
        {"it's", "'it'\\''s'"},
        {"", "''"},
        {"$TOOLKIT_DIR$", "'$TOOLKIT_DIR$'"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShellQuote(c.input), c.expected) << c.input;
    EXPECT_EQ(ShellLine({"-f", "a b", "-o"}), "-f 'a b' -o");
}

}  // namespace
