// explain, diff and args --explain: why an option is (not) on, what
// differs between two configurations or projects, and which option gave
// which argument.
#include <gtest/gtest.h>

#include <sstream>

#include "ProjectFixture.h"

namespace {

class ExplainDiffTest : public VekhostProject {
protected:
    std::string out(std::vector<std::string> arguments) {
        for (std::string& argument : arguments)
            if (argument == "P") argument = project;
        VekhostRun run = RunVekhost(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        return run.out;
    }
};

TEST_F(ExplainDiffTest, ExplainNamesWhatTurnsAnOptionOn) {
    create();
    // A field enabled by a check box.
    EXPECT_EQ(out({"explain", "P", "amaxerrnum"}),
              "AMaxErrNum: ZASAVR (assembler), page ASM-CODE, configuration Debug\n"
              "  value:      100\n"
              "  range:      1 to 1342177279\n"
              "  enabled:    no, while 'AMaxErrOn' is unchecked\n"
              "  turned on by 'AMaxErrOn' (now \"0\") set to \"1\"\n"
              "  arguments:  none while disabled\n");
    // A field enabled by one choice of a radio group.
    std::string one = out({"explain", "P", "AWarnOne"});
    EXPECT_NE(one.find("  enabled:    no, while 'AWarnWhat' is \"All warnings\"\n"
                       "  turned on by 'AWarnWhat' (now \"All warnings #0\") set to \"Just warning: #1\"\n"),
              std::string::npos)
        << one;
    // A field enabled by the processor: many choices do, listed briefly.
    std::string heap = out({"explain", "P", "LCHeapSize"});
    EXPECT_NE(heap.find("  enabled:    no, while 'Variant Processor' is \"-v0, Max 256 byte data, 8 Kbyte code\"\n"
                        "  turned on by 'Variant Processor' (now \"-v0, Max 256 byte data, 8 Kbyte code #0\") set to "
                        "\"--cpu=2313, AT90S2313 #7\", "),
              std::string::npos)
        << heap;
    EXPECT_NE(heap.find(" more of its 34 other values\n"), std::string::npos) << heap;
    // An enabled option and its arguments now.
    EXPECT_EQ(out({"explain", "P", "ACaseSensitivity", "-c", "Release"}),
              "ACaseSensitivity: ZASAVR (assembler), page ASM-CODE, configuration Release\n"
              "  value:      1\n"
              "  enabled:    yes\n"
              "  arguments:  -s+\n");
    EXPECT_EQ(RunVekhost({"explain", project, "NoSuch"}).status, 1);
}

TEST_F(ExplainDiffTest, ArgsExplainPutsTheOptionBesideEachArgument) {
    create();
    ASSERT_EQ(RunVekhost({"set", project, "-c", "Release", "AExtraOptionsCheck=1", "AExtraOptions=--x"}).status, 0);
    std::string text = out({"args", "P", "assembler", "-c", "Release", "--explain", "--base-dir", "C:\\p"});
    std::vector<std::pair<std::string, std::string>> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        size_t gap = line.rfind("  ");
        ASSERT_NE(gap, std::string::npos) << line;
        std::string argument = line.substr(0, gap);
        argument.erase(argument.find_last_not_of(' ') + 1);
        lines.emplace_back(argument, line.substr(gap + 2));
    }
    EXPECT_EQ(lines, (std::vector<std::pair<std::string, std::string>>{
                         {"--x", "AExtraOptions"},
                         {"-v0", "IProcessor"},
                         {"-OC:\\p\\Obj\\", "AObjPrefix"},
                         {"-s+", "ACaseSensitivity"},
                         {"-w+", "AWarnEnable"},
                         {"-I$TOOLKIT_DIR$\\SRC\\VIRE\\INC\\", "AIncludes"},
                         {"-M<>", "MacroChars"},
                     }));
}

TEST_F(ExplainDiffTest, DiffOfDebugAndReleaseShowsOptionsThenEachToolsLine) {
    create();
    std::string text = out({"diff", "P", "--base-dir", "C:\\p"});
    const std::string a = project + " Debug", b = project + " Release";
    EXPECT_EQ(text, "options (" + a + " -> " + b +
                        "):\n"
                        "  CDebug: 1 -> 0\n"
                        "--- " +
                        a +
                        " / ZASAVR\n"
                        "+++ " +
                        b +
                        " / ZASAVR\n"
                        "@@ -2,6 +2,5 @@\n"
                        " -OC:\\p\\Obj\\\n"
                        " -s+\n"
                        " -w+\n"
                        "--r\n"
                        " -I$TOOLKIT_DIR$\\SRC\\VIRE\\INC\\\n"
                        " -M<>\n");
    // Reversed with -c twice, and in any case.
    std::string reversed = out({"diff", "P", "-c", "release", "-c", "DEBUG", "--base-dir", "C:\\p"});
    EXPECT_NE(reversed.find("  CDebug: 0 -> 1\n"), std::string::npos) << reversed;
    EXPECT_NE(reversed.find("\n+-r\n"), std::string::npos) << reversed;
}

TEST_F(ExplainDiffTest, DiffOfTwoProjectsComparesOneConfiguration) {
    create();
    std::string other = (directory / "other.vkp").string();
    ASSERT_EQ(RunVekhost({"new", other}).status, 0);
    EXPECT_EQ(out({"diff", "P", other}), "") << "two new projects are the same but for their directory";
    ASSERT_EQ(RunVekhost({"set", other, "-c", "Release", "MacroChars=[ ]"}).status, 0);
    std::string text = out({"diff", "P", other, "-c", "Release", "--base-dir", "C:\\p"});
    EXPECT_EQ(text, "options (" + project + " Release -> " + other +
                        " Release):\n"
                        "  MacroChars: < > #0 -> [ ] #2\n"
                        "--- " +
                        project +
                        " Release / ZASAVR\n"
                        "+++ " +
                        other +
                        " Release / ZASAVR\n"
                        "@@ -3,4 +3,4 @@\n"
                        " -s+\n"
                        " -w+\n"
                        " -I$TOOLKIT_DIR$\\SRC\\VIRE\\INC\\\n"
                        "--M<>\n"
                        "+-M[]\n");
}

}  // namespace
