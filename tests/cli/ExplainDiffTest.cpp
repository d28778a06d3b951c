// explain, diff and args --explain: why an option is (not) on, what
// differs between two configurations or projects, and which option gave
// which argument.
#include <gtest/gtest.h>

#include <sstream>

#include "ProjectFixture.h"

namespace {

// Adds a helper that runs vekhost with the fixture's project put wherever an argument is exactly
// "P", so argument lists can be written before the path is known.
class ExplainDiffTest : public VekhostProject {
protected:
    // The arguments are taken by value, so replacing "P" changes only this copy. A non-zero status
    // is recorded with the error text, and standard output is still returned for the caller's
    // comparison.
    std::string out(std::vector<std::string> arguments) {
        for (std::string& argument : arguments)
            if (argument == "P") argument = project;
        VekhostRun run = RunVekhost(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        return run.out;
    }
};

// Option names match in any case, so amaxerrnum is reported under its registered spelling
// AMaxErrNum. The report gives tool, page and configuration, then the value, a range where the
// field has one, why the option is off, and which setting of which other option turns it on.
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
    // Only these two lines are searched for. A radio's current value appears as its label in the
    // enabled line and as label plus #index in the turned-on line.
    EXPECT_NE(one.find("  enabled:    no, while 'AWarnWhat' is \"All warnings\"\n"
                       "  turned on by 'AWarnWhat' (now \"All warnings #0\") set to \"Just warning: #1\"\n"),
              std::string::npos)
        << one;
    // A field enabled by the processor: many choices do, listed briefly.
    std::string heap = out({"explain", "P", "LCHeapSize"});
    // For the processor, the report names the current variant and then the values that would
    // enable the field, the first few spelled out.
    EXPECT_NE(heap.find("  enabled:    no, while 'Variant Processor' is \"-v0, Max 256 byte data, 8 Kbyte code\"\n"
                        "  turned on by 'Variant Processor' (now \"-v0, Max 256 byte data, 8 Kbyte code #0\") set to "
                        "\"--cpu=2313, AT90S2313 #7\", "),
              std::string::npos)
        << heap;
    // The size of the remainder is not pinned here. The case table below shows the form: three
    // values listed and 25 more of the 34 other values means 28 of them turn the option on.
    EXPECT_NE(heap.find(" more of its 34 other values\n"), std::string::npos) << heap;
    // An enabled option and its arguments now.
    EXPECT_EQ(out({"explain", "P", "ACaseSensitivity", "-c", "Release"}),
              "ACaseSensitivity: ZASAVR (assembler), page ASM-CODE, configuration Release\n"
              "  value:      1\n"
              "  enabled:    yes\n"
              "  arguments:  -s+\n");
    // An unknown option makes explain exit with status 1. RunVekhost is called directly because
    // out would record any non-zero status as a failure.
    EXPECT_EQ(RunVekhost({"explain", project, "NoSuch"}).status, 1);
}

// Every tool's ways of being greyed out: by a check box (util::ifChecked), by
// a rule over other options, and by the processor; and, where a tool has no
// option the processor greys out, the processor deciding its arguments.
struct ExplainCase {
    // Names the instantiated test, and is all that PrintTo shows.
    const char* what;
    std::vector<std::string> set;  // given to a new project's Debug configuration first
    // Follows explain and the project path, so it holds the option name and any -c choice.
    std::vector<std::string> explain;
    // The whole expected report, compared exactly.
    std::string expected;
};

// googletest finds this overload by argument type when it prints a parameter, so a failure shows
// the case name rather than the struct's raw bytes.
void PrintTo(const ExplainCase& given, std::ostream* out) {
    *out << given.what;
}

// Reuses out and the project fixture while taking each test's inputs from kExplainCases.
class ExplainEveryTool : public ExplainDiffTest, public ::testing::WithParamInterface<ExplainCase> {};

TEST_P(ExplainEveryTool, NamesTheOptionInControl) {
    const ExplainCase& given = GetParam();
    create();
    // set runs only when the case has assignments. It is given the real path because the "P"
    // substitution happens only in out.
    if (!given.set.empty()) {
        std::vector<std::string> arguments = {"set", project};
        arguments.insert(arguments.end(), given.set.begin(), given.set.end());
        VekhostRun set = RunVekhost(arguments);
        ASSERT_EQ(set.status, 0) << set.err;
    }
    // Here "P" is left for out to replace.
    std::vector<std::string> arguments = {"explain", "P"};
    arguments.insert(arguments.end(), given.explain.begin(), given.explain.end());
    EXPECT_EQ(out(arguments), given.expected);
}

// In the processor cases, the list of enabling values stops after three and counts the rest. For
// CCEepromUtil, three values plus 4 more means 7 of the 34 values other than the current one turn
// it on. The IProcessor case shows --cpu=m128 giving -v3.
const ExplainCase kExplainCases[] = {
    {"CompilerModuleNameWaitsForItsCheckBox",
     {},
     {"CCObjModuleName"},
     "CCObjModuleName: ZOKAVR (compiler), page CC-OUTPUT, configuration Debug\n"
     "  value:      (empty)\n"
     "  enabled:    no, while 'CCObjUseModuleName' is unchecked\n"
     "  turned on by 'CCObjUseModuleName' (now \"0\") set to \"1\"\n"
     "  arguments:  none while disabled\n"},
    {"CompilerEmbeddedCppNeedsTheCLibrary",
     {},
     {"CCEnableECPPSyntax"},
     "CCEnableECPPSyntax: ZOKAVR (compiler), page CC-LANGUAGE, configuration Debug\n"
     "  value:      0\n"
     "  enabled:    no, while 'LCLibType' is \"Oxu Systems VIre C-Library.\"\n"
     "  turned on by 'LCLibType' (now \"Oxu Systems VIre C-Library. #1\") set to \"C/EC++ ANSI-Library. #0\"\n"
     "  arguments:  none while disabled\n"},
    {"CompilerEepromIsTheNamedPartsOwn",
     {"Variant Processor=--cpu=m128"},
     {"CCEepromUtil"},
     "CCEepromUtil: ZOKAVR (compiler), page CC-CODE, configuration Debug\n"
     "  value:      1\n"
     "  enabled:    no, while 'Variant Processor' is \"--cpu=m128, AT90mega128\"\n"
     "  turned on by 'Variant Processor' (now \"--cpu=m128, AT90mega128 #22\") set to \"-v0, Max 256 byte data, 8 "
     "Kbyte code #0\", \"-v1, Max 64 Kbyte data, 8 Kbyte code #1\", \"-v2, Max 256 byte data, 128 Kbyte code #2\" "
     "and 4 more of its 34 other values\n"
     "  arguments:  none while disabled\n"},
    {"AssemblerListHeaderWaitsForTheListing",
     {},
     {"AListHeader"},
     "AListHeader: ZASAVR (assembler), page ASM-LIST, configuration Debug\n"
     "  value:      1\n"
     "  enabled:    no, while 'AList' is unchecked\n"
     "  turned on by 'AList' (now \"0\") set to \"1\"\n"
     "  arguments:  none while disabled\n"},
    {"AssemblerDebugInfoOfARelease",
     {},
     {"assembler:debuginfo", "-c", "Release"},
     "assembler:DebugInfo: ZASAVR (assembler), page ASM-OUTPUT, configuration Release\n"
     "  value:      Source file references in object file #0\n"
     "  enabled:    no, while 'CDebug' is unchecked\n"
     "  turned on by 'CDebug' (now \"0\") set to \"1\"\n"
     "  arguments:  none while disabled\n"},
    {"AssemblerProcessorOfANamedPartIsItsCoreVariant",
     {"Variant Processor=--cpu=m128"},
     {"IProcessor"},
     "IProcessor: ZASAVR (assembler), no page, configuration Debug\n"
     "  value:      0\n"
     "  enabled:    yes\n"
     "  arguments:  -v3\n"},
    {"LinkerSegmentMapWaitsForTheListing",
     {},
     {"SegmentMap"},
     "SegmentMap: KLUNE (linker), page KLUNE-LIST, configuration Debug\n"
     "  value:      1\n"
     "  enabled:    no, while 'XList' is unchecked\n"
     "  turned on by 'XList' (now \"0\") set to \"1\"\n"
     "  arguments:  none while disabled\n"},
    {"LinkerFormatOnlyWithoutKorvidDebugInformation",
     {},
     {"OutputFormat"},
     "OutputFormat: KLUNE (linker), page KLUNE-OUTPUT, configuration Debug\n"
     "  value:      debug (voltra) #12\n"
     "  enabled:    no, while 'DebugInformation' is \"Debug information for Korvid\"\n"
     "  turned on by 'DebugInformation' (now \"Debug information for Korvid #0\") set to \"Other #1\"\n"
     "  arguments:  none while disabled\n"},
    {"LinkerMemorySymbolsNeedANamedPart",
     {},
     {"OXSysConfig"},
     "OXSysConfig: KLUNE (linker), no page, configuration Debug\n"
     "  value:      1\n"
     "  enabled:    no, while 'Variant Processor' is \"-v0, Max 256 byte data, 8 Kbyte code\"\n"
     "  turned on by 'Variant Processor' (now \"-v0, Max 256 byte data, 8 Kbyte code #0\") set to \"--cpu=2313, "
     "AT90S2313 #7\", \"--cpu=2323, AT90S2323 #8\", \"--cpu=2333, AT90S2333 #9\" and 25 more of its 34 other values\n"
     "  arguments:  none while disabled\n"},
    {"DebuggerRunToNameWaitsForItsCheckBox",
     {"RunToEnable=0"},
     {"RunToName"},
     "RunToName: Korvid (debugger), page KORVID-SETUP, configuration Debug\n"
     "  value:      main\n"
     "  enabled:    no, while 'RunToEnable' is unchecked\n"
     "  turned on by 'RunToEnable' (now \"0\") set to \"1\"\n"
     "  arguments:  none while disabled\n"},
    {"DebuggerEmulatorOptionsFollowTheDriver",
     {},
     {"HighSpeed"},
     "HighSpeed: Korvid (debugger), page KORVID-EMULATOR_ICE200, configuration Debug\n"
     "  value:      1\n"
     "  enabled:    no, while 'Driver' is \"Simulator\"\n"
     "  turned on by 'Driver' (now \"Simulator #0\") set to \"ICE200 emulator #2\"\n"
     "  arguments:  none while disabled\n"},
    {"DebuggerTypedClockWaitsForItsUnlabelledButton",
     {"Driver=JTAG emulator"},
     {"JtagIceJtagFreqManually"},
     "JtagIceJtagFreqManually: Korvid (debugger), page KORVID-EMULATOR_JTAGICE, configuration Debug\n"
     "  value:      100000\n"
     "  enabled:    no, while 'JtagIceJtagFreqRadio' is #0\n"
     "  turned on by 'JtagIceJtagFreqRadio' (now \"#0\") set to \"#1\"\n"
     "  arguments:  none while disabled\n"},
    {"DebuggerEnhancedCoreOfAnEnhancedPart",
     {"Variant Processor=--cpu=m128"},
     {"OCEnhancedCore"},
     "OCEnhancedCore: Korvid (debugger), no page, configuration Debug\n"
     "  value:      1\n"
     "  enabled:    yes\n"
     "  arguments:  --enhanced_core\n"},
};

// The generated test names come from each case's what field. googletest needs them unique and made
// only of letters, digits and underscores, and every name in the table is.
INSTANTIATE_TEST_SUITE_P(Tools, ExplainEveryTool, ::testing::ValuesIn(kExplainCases),
                         [](const ::testing::TestParamInfo<ExplainCase>& info) { return info.param.what; });

// args --explain prints each argument padded and followed by the option that produced it. The
// Release configuration is given extra options here, and these come out first, ahead of the
// processor's -v0.
TEST_F(ExplainDiffTest, ArgsExplainPutsTheOptionBesideEachArgument) {
    create();
    ASSERT_EQ(RunVekhost({"set", project, "-c", "Release", "AExtraOptionsCheck=1", "AExtraOptions=--x"}).status, 0);
    // --base-dir makes the object directory absolute, so AObjPrefix shows as -OC:\p\Obj\.
    std::string text = out({"args", "P", "assembler", "-c", "Release", "--explain", "--base-dir", "C:\\p"});
    std::vector<std::pair<std::string, std::string>> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Splitting at the last double space keeps an argument whole even if it holds single
        // spaces; the padding before the gap is trimmed next. For example, "-s+
        // ACaseSensitivity" yields -s+ and ACaseSensitivity.
        size_t gap = line.rfind("  ");
        // ASSERT inside the loop ends the test at the first line that has no gap.
        ASSERT_NE(gap, std::string::npos) << line;
        std::string argument = line.substr(0, gap);
        // If the text before the gap were all spaces, find_last_not_of would return npos, and npos
        // + 1 wraps to 0, leaving an empty argument.
        argument.erase(argument.find_last_not_of(' ') + 1);
        lines.emplace_back(argument, line.substr(gap + 2));
    }
    // Compared as an ordered list, so both the pairing and the order of the arguments are checked.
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

// diff first lists each option whose stored value differs, then gives one unified diff per tool of
// the argument lines, one argument to a line. In the compiler hunk @@ -5,11 +5,6 @@, four
// unchanged lines plus seven removed make Debug's 11 lines, and the same four plus two added make
// Release's 6.
TEST_F(ExplainDiffTest, DiffOfDebugAndReleaseShowsOptionsThenEachToolsLine) {
    create();
    // With no -c, Debug is the old side and Release the new.
    std::string text = out({"diff", "P", "--base-dir", "C:\\p"});
    // a and b label the two sides as diff names them: project path followed by configuration.
    const std::string a = project + " Debug", b = project + " Release";
    // Builds the --- and +++ header pair that opens each tool's section.
    auto files = [&](const std::string& tool) {
        return "--- " + a + " / " + tool + "\n+++ " + b + " / " + tool + "\n";
    };
    // What a release configuration starts with: the linker's output in the
    // debug format instead of Korvid's (so the target file is a .dbg), the
    // compiler optimising fully without debug information, the assembler
    // without debug information; the debugger loads the other target file.
    EXPECT_EQ(text, "options (" + a + " -> " + b +
                        "):\n"
                        "  DebugInformation: Debug information for Korvid #0 -> Other #1\n"
                        "  OutputFile: demo.d90 -> demo.dbg\n"
                        "  CCOptimization: None (Best debug support) #1 -> High (Maximum optimization) #4\n"
                        "  CCAllowList: 00000 -> 11111\n"
                        "  CCDebugInfo: 1 -> 0\n"
                        "  CDebug: 1 -> 0\n" +
                        files("ZOKAVR") +
                        "@@ -5,11 +5,6 @@\n"
                        " -I\n"
                        " $TOOLKIT_DIR$\\SRC\\VIRE\\INC\\\n"
                        " --initializers_in_flash\n"
                        "--z2\n"
                        "---no_cse\n"
                        "---no_inline\n"
                        "---no_code_motion\n"
                        "---no_cross_call\n"
                        "---no_clustering\n"
                        "---debug\n"
                        "+-z9\n"
                        "+--cross_call_passes=2\n"
                        " -e\n" +
                        files("ZASAVR") +
                        "@@ -2,6 +2,5 @@\n"
                        " -OC:\\p\\Obj\\\n"
                        " -s+\n"
                        " -w+\n"
                        "--r\n"
                        " -I$TOOLKIT_DIR$\\SRC\\VIRE\\INC\\\n"
                        " -M<>\n" +
                        files("KLUNE") +
                        "@@ -1,10 +1,10 @@\n"
                        " $TOOLKIT_DIR$\\lib\\cl0t.r90\n"
                        " -o\n"
                        "-C:\\p\\Exe\\demo.d90\n"
                        "+C:\\p\\Exe\\demo.dbg\n"
                        "+-Fdebug\n"
                        " -I$TOOLKIT_DIR$\\LIB\\\n"
                        "--D_VEK_DEBUG_BUILD=1\n"
                        "+-D_VEK_DEBUG_BUILD=0\n"
                        " -f\n"
                        " $TOOLKIT_DIR$\\src\\template\\lnk0t.kcl\n"
                        "--rt\n"
                        " -s\n"
                        " ?C_STARTUP\n" +
                        files("Korvid") +
                        "@@ -10,6 +10,6 @@\n"
                        " kvbase.dll\n"
                        " -v0\n"
                        " /file\n"
                        "-C:\\p\\Exe\\demo.d90\n"
                        "+C:\\p\\Exe\\demo.dbg\n"
                        " /runto\n"
                        " main\n");
    // Reversed with -c twice, and in any case.
    std::string reversed = out({"diff", "P", "-c", "release", "-c", "DEBUG", "--base-dir", "C:\\p"});
    // With -c given twice, the first is the old side and the second the new, and names match in
    // any case. Each change therefore runs the other way, and the assembler's -r and the linker's
    // -rt appear as additions.
    EXPECT_NE(reversed.find("  CDebug: 0 -> 1\n"), std::string::npos) << reversed;
    EXPECT_NE(reversed.find("  OutputFile: demo.dbg -> demo.d90\n"), std::string::npos) << reversed;
    EXPECT_NE(reversed.find("\n+-r\n"), std::string::npos) << reversed;
    EXPECT_NE(reversed.find("\n+-rt\n"), std::string::npos) << reversed;
}

// Given two project paths, diff compares the same configuration of each. With one --base-dir, the
// absolute paths in the arguments come out alike.
TEST_F(ExplainDiffTest, DiffOfTwoProjectsComparesOneConfiguration) {
    create();
    // The same project file name in another directory: the output files are
    // named alike, and with one base directory every line is the same.
    std::filesystem::create_directories(directory / "copy");
    // The copy has the same file name as the fixture's project, so the output files derived from
    // that name match.
    std::string other = (directory / "copy" / "demo.vkp").string();
    ASSERT_EQ(RunVekhost({"new", other}).status, 0);
    // Two new projects differ in nothing, and diff then prints nothing at all, not even the
    // options heading.
    EXPECT_EQ(out({"diff", "P", other, "--base-dir", "C:\\p"}), "") << "two new projects are the same";
    // Only the copy's Release configuration gets a different macro quote pair, chosen by its
    // label.
    ASSERT_EQ(RunVekhost({"set", other, "-c", "Release", "MacroChars=[ ]"}).status, 0);
    // -c Release picks that configuration on both sides. In the hunk, three unchanged assembler
    // lines plus the one changed line give 4 lines on each side.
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
