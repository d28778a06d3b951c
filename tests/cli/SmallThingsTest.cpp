// What users hit on the side: args for chosen configurations and with its
// variables expanded, a failing standard output, an empty base directory,
// the output-directory options in their revision group.
#include <gtest/gtest.h>

#include <sstream>

#include "ProjectFixture.h"

namespace {

class SmallThingsTest : public VekhostProject {};

TEST_F(SmallThingsTest, ArgsAllWithAConfigurationPrintsOnlyThatOne) {
    create();
    // The lowercase "release" still selects Release, and it suppresses Debug even together with
    // --all.
    VekhostRun run = RunVekhost({"args", project, "--all", "-c", "release"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find("== Debug"), std::string::npos) << run.out;
    // Every tool, in build order, under its heading.
    std::vector<std::string> headings;
    std::istringstream lines(run.out);
    // Only lines starting with "== " are collected, so the tool arguments between the headings are
    // ignored.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("== ", 0) == 0) headings.push_back(line);
    EXPECT_EQ(headings, (std::vector<std::string>{"== Release / ZOKAVR ==", "== Release / ZASAVR ==",
                                                  "== Release / KLUNE ==", "== Release / Korvid =="}));
    // The first heading is at offset 0, so nothing is printed before it.
    EXPECT_EQ(run.out.rfind("== Release / ZOKAVR ==\n", 0), 0u) << run.out;
    // A tool for two configurations gets the headings too.
    VekhostRun two = RunVekhost({"args", project, "assembler", "-c", "Debug", "-c", "Release"});
    EXPECT_EQ(two.out.rfind("== Debug / ZASAVR ==\n", 0), 0u) << two.out;
    EXPECT_NE(two.out.find("\n== Release / ZASAVR ==\n"), std::string::npos) << two.out;
}

TEST_F(SmallThingsTest, ArgsExpandReplacesTheVariablesTheHostKnows) {
    create();
    // $TOOLKIT_DIR$ becomes C:\Kit and the base directory becomes C:\p. With --shell, only the
    // words holding backslashes or angle brackets come out single-quoted.
    VekhostRun run = RunVekhost(
        {"args", project, "assembler", "--expand", "--toolkit-dir", "C:\\Kit", "--base-dir", "C:\\p", "--shell"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "-v0 '-OC:\\p\\Obj\\' -s+ -w+ -r '-IC:\\Kit\\SRC\\VIRE\\INC\\' '-M<>'\n");
    // With no toolkit directory, the command still succeeds (status 0) but warns once on standard
    // error.
    VekhostRun unknown = RunVekhost({"args", project, "assembler", "--expand"});
    EXPECT_EQ(unknown.status, 0);
    EXPECT_EQ(unknown.err, "vekhost: $TOOLKIT_DIR$ is not known; give --toolkit-dir or set TOOLKIT_DIR\n");
}

TEST_F(SmallThingsTest, AStandardOutputThatCannotBeWrittenFailsTheCommand) {
    create();
    // /dev/full makes every write fail with ENOSPC, so each of these four commands must notice the
    // failed output and exit 1 with the strerror text.
    for (std::vector<std::string> arguments : std::vector<std::vector<std::string>>{
             {"args", project, "--all"}, {"get", project}, {"devices"}, {"get", project, "--json"}}) {
        VekhostRun run = RunVekhost(arguments, "", "/dev/full");
        EXPECT_EQ(run.status, 1) << arguments[0];
        EXPECT_EQ(run.err, "vekhost: cannot write to standard output: No space left on device\n");
    }
}

TEST_F(SmallThingsTest, AnEmptyBaseDirectoryIsTakenAsGiven) {
    create();
    // An empty --base-dir is passed on as an empty string. The output directory then stays
    // relative ("Obj\") instead of falling back to a default.
    VekhostRun empty = RunVekhost({"args", project, "assembler", "--base-dir", ""});
    ASSERT_EQ(empty.status, 0) << empty.err;
    EXPECT_NE(empty.out.find("\n-OObj\\\n"), std::string::npos) << empty.out;
    VekhostRun fallback = RunVekhost({"args", project, "assembler"});
    EXPECT_NE(fallback.out.find("\n-OZ:\\"), std::string::npos) << fallback.out;
}

TEST_F(SmallThingsTest, OutputDirectoriesAreListedWhereTheGeneralOptionsHandThemOver) {
    VekhostRun run = RunVekhost({"options", "general"});
    ASSERT_EQ(run.status, 0) << run.err;
    // A missing name yields npos, the largest size_t, so it fails any of the checks below in which
    // it stands on the left.
    size_t memory = run.out.find("  Variant Memory "), exe = run.out.find("  ExePath "),
           list = run.out.find("  ListPath "), boundary = run.out.find("--- revision 1 ---");
    EXPECT_LT(memory, exe);
    EXPECT_LT(exe, list);
    EXPECT_LT(list, boundary) << run.out;
}

}  // namespace

namespace {

// The README's quick start, run as written (words split as a POSIX shell
// splits these simple lines, single quotes kept together).
std::vector<std::string> shellWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    // any records that a word has begun, so '' yields an empty word while runs of blanks yield
    // none. For example, "a  ''" gives {"a", ""}.
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '\'') {
            // Quote marks toggle quoting and are dropped; blanks inside quotes stay in the word.
            // Backslashes and double quotes get no special treatment.
            quoted = !quoted;
            any = true;
        } else if (c == ' ' && !quoted) {
            if (any) words.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) words.push_back(word);
    return words;
}

TEST_F(SmallThingsTest, TheReadmeQuickStartWorksAsWritten) {
    std::string readme = read(std::filesystem::path(VEK_TEST_DATA_DIR) / ".." / "README.md");
    size_t start = readme.find("## Quick start");
    ASSERT_NE(start, std::string::npos);
    // Adding 6 skips the "```sh\n" fence, so the block text starts on the first command line and
    // ends before the closing fence.
    size_t block = readme.find("```sh\n", start) + 6;
    std::istringstream lines(readme.substr(block, readme.find("```", block) - block));
    int commands = 0;
    VekhostRun last;
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> words = shellWords(line);
        // Each README line must begin with the binary's path. That word is dropped because
        // RunVekhost supplies the executable itself.
        ASSERT_EQ(words.front(), "build/bin/vekhost") << line;
        words.erase(words.begin());
        // Running in the fixture's directory lets the README's relative project path resolve
        // there.
        last = RunVekhost(words, directory.string());
        EXPECT_EQ(last.status, 0) << line << ": " << last.err;
        ++commands;
    }
    EXPECT_EQ(commands, 3);
    EXPECT_NE(last.out.find("== Release / ZASAVR ==\n-v3\n"), std::string::npos) << last.out;
}

}  // namespace
