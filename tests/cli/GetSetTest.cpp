// get and set fit together: what get prints, set takes back without a
// change; values apply in any order that works; several configurations at
// once; what an update moved is reported; nothing changed, nothing written.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>

#include "ProjectFixture.h"

namespace {

class GetSetTest : public VekhostProject {
protected:
    VekhostRun run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin() + 1, project);
        return RunVekhost(arguments);
    }
    void set(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "set");
        VekhostRun result = run(arguments);
        ASSERT_EQ(result.status, 0) << result.err;
    }
    // `get` output as the arguments of a `set`: one per line.
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> result;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) result.push_back(line);
        return result;
    }
};

TEST_F(GetSetTest, EverythingGetPrintsSetTakesBackLeavingTheFileByteIdentical) {
    create();
    // A project a user worked on in every tool: a part, a choice left
    // unavailable by the processor, multi-line texts, paths with
    // backslashes, a quoted text, a list choice with blanks, the IDE's
    // runtime library page, a name two tools share, a radio button without
    // a label.
    set({"Variant Processor=--cpu=m128, AT90mega128",
         "AMaxErrOn=1",
         "AMaxErrNum=7",
         "ADefines=DEBUG\nVERSION=\"2\"",
         "AIncludes=C:\\new\\table\\\n$PROJ_DIR$\\inc",
         "AExtraOptionsCheck=1",
         "AExtraOptions=\"C:\\Program Files\\x\"",
         "AWarnWhat=#1",
         "AWarnOne=12",
         "CCDefines=A=1\nB",
         "CCOptimization=High",
         "CCLockRegs=4",
         "LibOverride=1",
         "LibFile=C:\\lib\\my lib.r90",
         "LibIgnore=1",
         "XList=1",
         "linker:PageLengthCheck=1",
         "linker:PageLength=66",
         "Driver=JTAG emulator",
         "JtagIceJtagFreqRadio=#1",
         "JtagIceJtagFreqManually=250000",
         "RunToName=start"});
    for (const char* configuration : {"Debug", "Release"}) {
        std::string before = read(project);
        VekhostRun get = run({"get", "-c", configuration});
        ASSERT_EQ(get.status, 0) << get.err;
        EXPECT_EQ(get.out.find("\n\n"), std::string::npos) << "one option per line";
        std::vector<std::string> arguments = {"set", project, "-c", configuration};
        for (const std::string& line : lines(get.out)) arguments.push_back(line);
        EXPECT_GT(arguments.size(), 200u) << "every tool's options";
        VekhostRun back = RunVekhost(arguments);
        EXPECT_EQ(back.status, 0) << back.err;
        EXPECT_EQ(back.out + back.err, "");
        EXPECT_EQ(read(project), before) << configuration;
    }
    // The texts as shown: quoted with escapes only where needed.
    VekhostRun get = run({"get", "ADefines", "AIncludes", "AExtraOptions", "AWarnWhat", "GGEnhancedCore"});
    EXPECT_EQ(get.out,
              "ADefines=\"DEBUG\\nVERSION=\\\"2\\\"\"\n"
              "AIncludes=\"C:\\\\new\\\\table\\\\\\n$PROJ_DIR$\\\\inc\"\n"
              "AExtraOptions=\"C:\\Program Files\\x\"\n"
              "AWarnWhat=Just warning: #1\n"
              "GGEnhancedCore=1\n");
    EXPECT_EQ(run({"get", "LibFile", "LibIgnore", "linker:pagelength", "JtagIceJtagFreqRadio", "CCLockRegs"}).out,
              "LibFile=C:\\lib\\my lib.r90\n"
              "LibIgnore=1\n"
              "linker:PageLength=66\n"
              "JtagIceJtagFreqRadio=#1\n"
              "CCLockRegs=4   [ R12..R15 ] #4\n");
    // --raw: what the file stores.
    VekhostRun raw = run({"get", "--raw", "Variant Processor", "GGEnhancedCore", "ADefines"});
    EXPECT_EQ(raw.out, "Variant Processor=22\nGGEnhancedCore=1\nADefines=\"DEBUG\\nVERSION=\\\"2\\\"\"\n");
}

TEST_F(GetSetTest, AChoiceGivenBackMustMatchItsNumber) {
    create();
    VekhostRun wrong = run({"set", "AWarnWhat=All warnings #1"});
    EXPECT_EQ(wrong.status, 1);
    EXPECT_EQ(wrong.err, "vekhost: option 'AWarnWhat': choice #1 is \"Just warning:\", not \"All warnings\"\n");
}

TEST_F(GetSetTest, ValuesApplyInWhicheverOrderWorks) {
    create();
    // The number's field is greyed out until its check box is set.
    set({"AMaxErrNum=5", "AMaxErrOn=1"});
    EXPECT_EQ(run({"get", "AMaxErrNum", "AMaxErrOn"}).out, "AMaxErrNum=5\nAMaxErrOn=1\n");
    // Heap size needs a part with a heap, given after it.
    set({"LCHeapSize=0x40", "Variant Processor=--cpu=m16"});
    EXPECT_EQ(run({"get", "LCHeapSize"}).out, "LCHeapSize=0x40\n");
    // No order works: nothing is written.
    std::string before = read(project);
    VekhostRun never = run({"set", "SCRamSize=0x100", "AMaxErrOn=0"});
    EXPECT_EQ(never.status, 1);
    EXPECT_EQ(never.err.rfind("vekhost: option 'SCRamSize' is disabled", 0), 0u) << never.err;
    EXPECT_EQ(read(project), before);
}

TEST_F(GetSetTest, SeveralConfigurationsAtOnce) {
    create();
    set({"-c", "Debug", "-c", "release", "AList=1"});
    EXPECT_EQ(run({"get", "--all-configs", "AList"}).out, "== Debug ==\nAList=1\n== Release ==\nAList=1\n");
    set({"--all-configs", "AList=0", "CDebug=1"});
    EXPECT_EQ(run({"get", "-c", "Debug", "-c", "Release", "AList", "CDebug"}).out,
              "== Debug ==\nAList=0\nCDebug=1\n== Release ==\nAList=0\nCDebug=1\n");
    // A refusal in one configuration names it, and neither is written.
    std::string before = read(project);
    set({"-c", "Release", "AMaxErrOn=1"});
    before = read(project);
    VekhostRun partly = run({"set", "--all-configs", "AMaxErrNum=9"});
    EXPECT_EQ(partly.status, 1);
    EXPECT_EQ(partly.err.rfind("vekhost: configuration 'Debug': option 'AMaxErrNum' is disabled while", 0), 0u)
        << partly.err;
    EXPECT_EQ(read(project), before);
    VekhostRun both = run({"set", "-c", "Debug", "--all-configs", "AList=1"});
    EXPECT_EQ(both.status, 2);
}

TEST_F(GetSetTest, ChangesAnUpdateMadeAreReportedAndVerboseListsEveryOne) {
    create();
    // The library type moves the printf formatter and the include paths the
    // user could have set themselves (the compiler's and the assembler's):
    // all are reported.
    set({"LCLibType=#0", "LCPrintfSize=#2"});
    VekhostRun moved = run({"set", "LCLibType=#1"});
    ASSERT_EQ(moved.status, 0) << moved.err;
    EXPECT_EQ(moved.out, "");
    EXPECT_EQ(moved.err,
              "vekhost: Debug: 'LCPrintfSize' moved from \"Reduced formating #2\" to \"Minimal #3\"\n"
              "vekhost: Debug: 'CCIncludePaths' moved from \"$TOOLKIT_DIR$\\INC\\\" to "
              "\"$TOOLKIT_DIR$\\SRC\\VIRE\\INC\\\"\n"
              "vekhost: Debug: 'AIncludes' moved from \"$TOOLKIT_DIR$\\INC\\\" to "
              "\"$TOOLKIT_DIR$\\SRC\\VIRE\\INC\\\"\n");
    // A memory model the new part does not offer stays chosen, and says so.
    set({"Variant Processor=-v3", "Variant Memory=Small"});
    VekhostRun stranded = run({"set", "Variant Processor=-v0"});
    ASSERT_EQ(stranded.status, 0) << stranded.err;
    EXPECT_EQ(stranded.err, "vekhost: Debug: 'Variant Memory' stays on \"Small #1\", which is not offered any more\n");
    // -v: every change on standard output, the given ones and the followers
    // in registry order: the enhanced core, the linker's runtime library and
    // command file (a named part configured through the dialogs), the
    // compiler's EEPROM of the part and the debugger's device description.
    VekhostRun verbose = run({"set", "-v", "Variant Processor=--cpu=m16"});
    ASSERT_EQ(verbose.status, 0) << verbose.err;
    EXPECT_EQ(verbose.out,
              "Debug: Variant Processor: -v0, Max 256 byte data, 8 Kbyte code #0 -> --cpu=m16,  AT90mega16 #23  (set)\n"
              "Debug: GGEnhancedCore: 0 -> 1  (followed)\n"
              "Debug: LibFile: $TOOLKIT_DIR$\\lib\\cl0s.r90 -> $TOOLKIT_DIR$\\lib\\cl3s-ec-sf.r90  (followed)\n"
              "Debug: KclFile: $TOOLKIT_DIR$\\src\\template\\lnk0s.kcl -> $TOOLKIT_DIR$\\src\\template\\cfgm16.kcl  "
              "(followed)\n"
              "Debug: CCEepromUtil: 0 -> 1  (followed)\n"
              "Debug: CCEepromUtilSize: 0 -> 512  (followed)\n"
              "Debug: DDFile: $TOOLKIT_DIR$\\Config\\*.ddf -> $TOOLKIT_DIR$\\Config\\dvm16.ddf  (followed)\n");
}

TEST_F(GetSetTest, ASetThatChangesNothingDoesNotRewriteTheFile) {
    create();
    set({"AList=1"});
    struct stat before {};
    ASSERT_EQ(stat(project.c_str(), &before), 0);
    // Values it has already, in the forms set takes: the file stays the same file.
    set({"AList=on", "ACaseSensitivity=1", "MacroChars=< >", "AIncludes=$TOOLKIT_DIR$\\SRC\\VIRE\\INC\\"});
    struct stat after {};
    ASSERT_EQ(stat(project.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    set({"AList=0"});
    ASSERT_EQ(stat(project.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "a change replaces the file";
}

}  // namespace
