// vekhost as a user runs it, against the built plug-in: what works on the
// option set as it stands, and every refusal with its message and an
// unchanged project file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ProjectFixture.h"
#include "RunVekhost.h"

namespace {

class VekhostTest : public VekhostProject {};

TEST_F(VekhostTest, InfoDescribesTheTarget) {
    VekhostRun run = RunVekhost({"info"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Target:       AVR\n"), std::string::npos) << run.out;
    // A tool row shows its number, its name and its executable.
    EXPECT_NE(run.out.find("  1  ZOKAVR  zokavr.exe\n"), std::string::npos) << run.out;
}

TEST_F(VekhostTest, NewWritesAProjectThatTheOtherCommandsRead) {
    create();
    // new writes Debug with debug set to 1 and Release with debug set to 0, indented exactly as
    // the search strings expect.
    std::string text = read(project);
    EXPECT_NE(text.find("<name>Debug</name>\n    <debug>1</debug>"), std::string::npos) << text;
    EXPECT_NE(text.find("<name>Release</name>\n    <debug>0</debug>"), std::string::npos) << text;

    VekhostRun all = RunVekhost({"args", project, "--all"});
    EXPECT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(all.err, "");
    for (const char* heading : {"== Debug / ZOKAVR ==\n", "== Debug / ZASAVR ==\n", "== Debug / KLUNE ==\n",
                                "== Debug / Korvid ==\n", "== Release / Korvid ==\n"})
        EXPECT_NE(all.out.find(heading), std::string::npos) << heading << all.out;
    // In build order, the assembler comes before the linker.
    EXPECT_LT(all.out.find("== Debug / ZASAVR =="), all.out.find("== Debug / KLUNE =="));

    // A tool can be named by role or by tool name, in any case.
    for (const char* tool : {"compiler", "ZASAVR", "klune", "debugger", "general"}) {
        VekhostRun one = RunVekhost({"args", project, tool, "-c", "Release"});
        EXPECT_EQ(one.status, 0) << tool << ": " << one.err;
    }
    VekhostRun options = RunVekhost({"options"});
    EXPECT_EQ(options.status, 0) << options.err;
    EXPECT_NE(options.out.find("ZOKAVR (compiler)\n"), std::string::npos) << options.out;
    EXPECT_EQ(RunVekhost({"get", project}).status, 0);
    // Reading never writes.
    EXPECT_EQ(read(project), text);
}

// The general options' target page, driven as a user would.
TEST_F(VekhostTest, SetGetPageAndArgsOnTheTargetPage) {
    create();
    // A choice can be set by its full label; a successful set prints nothing on either stream.
    VekhostRun set = RunVekhost({"set", project, "Variant Processor=--cpu=m128, AT90mega128"});
    ASSERT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(set.out + set.err, "");
    VekhostRun get = RunVekhost({"get", project, "Variant Processor", "GGEnhancedCore"});
    EXPECT_EQ(get.status, 0) << get.err;
    // The choice's label and number; the enhanced core follows the part.
    EXPECT_EQ(get.out, "Variant Processor=--cpu=m128, AT90mega128 #22\nGGEnhancedCore=1\n");
    VekhostRun release = RunVekhost({"get", project, "-c", "Release", "Variant Processor"});
    EXPECT_EQ(release.out, "Variant Processor=-v0, Max 256 byte data, 8 Kbyte code #0\n") << "only Debug was changed";

    VekhostRun page = RunVekhost({"page", project, "target"});
    EXPECT_EQ(page.status, 0) << page.err;
    // The page name matches in any case, and a set without -c changes only Debug, which is the
    // configuration the page shows.
    EXPECT_EQ(page.out.rfind("TARGET: Target  (general options, configuration Debug)\n", 0), 0u) << page.out;
    // A drop-down shows as the chosen label with " v" in brackets, followed by the option name in
    // braces.
    EXPECT_NE(page.out.find("  [--cpu=m128, AT90mega128 v]  {Variant Processor}\n"), std::string::npos) << page.out;
    EXPECT_NE(page.out.find("{GGEnhancedCore}  (disabled)\n"), std::string::npos) << page.out;

    std::string before = read(project);
    // GGEnhancedCore follows the chosen part, so once a part is set the option can no longer be
    // changed directly.
    VekhostRun disabled = RunVekhost({"set", project, "GGEnhancedCore=0"});
    EXPECT_EQ(disabled.status, 1);
    EXPECT_EQ(disabled.err,
              "vekhost: option 'GGEnhancedCore' is disabled while 'Variant Processor' is \"--cpu=m128, "
              "AT90mega128\": its check box on page TARGET is greyed out\n");
    VekhostRun noChoice = RunVekhost({"set", project, "Variant Processor=--cpu=m999"});
    EXPECT_EQ(noChoice.status, 1);
    EXPECT_EQ(noChoice.err.rfind("vekhost: option 'Variant Processor' offers no choice \"--cpu=m999\"; ", 0), 0u)
        << noChoice.err;
    // Several changes in one run: all or nothing.
    VekhostRun partly = RunVekhost({"set", project, "Variant Processor=#3", "GG64BitDoubles=maybe"});
    EXPECT_EQ(partly.status, 1);
    EXPECT_EQ(read(project), before);

    // "#3" picks a choice by its number instead of its label.
    VekhostRun byNumber = RunVekhost({"set", project, "Variant Processor=#3"});
    EXPECT_EQ(byNumber.status, 0) << byNumber.err;
    EXPECT_EQ(RunVekhost({"get", project, "Variant Processor"}).out,
              "Variant Processor=-v3, Max 64 Kbyte data, 128 Kbyte code #3\n");
}

struct Refusal {
    std::vector<std::string> arguments;  // "P" stands for the project file
    std::string message;                 // standard error after "vekhost: "; "P" as above
};

// Each refusal must exit 1, print nothing on standard output, start with its message, fit on one
// line and leave the project file unchanged.
TEST_F(VekhostTest, RefusalsAreOneLineAndLeaveTheFileAlone) {
    create();
    std::string before = read(project);
    const Refusal refusals[] = {
        {{"new", "P"}, "'P' exists already (--force replaces it)"},
        {{"args", "P", "-c", "Nightly", "compiler"},
         "unknown configuration 'Nightly'; the project has: Debug, Release"},
        {{"args", "P", "cobol"},
         "unknown tool 'cobol'; the tools are: general, linker (KLUNE), compiler (ZOKAVR), assembler (ZASAVR), "
         "debugger (Korvid)"},
        {{"page", "P", "NO-SUCH-PAGE"}, "unknown page 'NO-SUCH-PAGE'; the pages are: "},
        {{"set", "P", "NoSuchOption=1"}, "unknown option 'NoSuchOption' (vekhost options TOOL lists every option)"},
        {{"get", "P", "NoSuchOption"}, "unknown option 'NoSuchOption' (vekhost options TOOL lists every option)"},
        {{"options", "cobol"}, "unknown tool 'cobol'; the tools are: "},
        {{"devices", "m999"}, "unknown part 'm999' (vekhost devices lists every part)"},
        {{"--plugin", "/no/such/plugin.so", "info"}, "cannot load the target plug-in '/no/such/plugin.so': "},
    };
    for (const Refusal& refusal : refusals) {
        std::vector<std::string> arguments;
        for (const std::string& argument : refusal.arguments) arguments.push_back(argument == "P" ? project : argument);
        std::string message = refusal.message;
        // p + 1 skips the opening quote, so only the P inside the first quoted 'P' is replaced by
        // the path.
        if (size_t p = message.find("'P'"); p != std::string::npos) message.replace(p + 1, 1, project);
        VekhostRun run = RunVekhost(arguments);
        EXPECT_EQ(run.status, 1) << message;
        EXPECT_EQ(run.out, "") << message;
        EXPECT_EQ(run.err.rfind("vekhost: " + message, 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    EXPECT_EQ(read(project), before);
}

TEST_F(VekhostTest, BadProjectFilesAreRefusedWithoutWriting) {
    struct Bad {
        const char* text;
        const char* message;
    } cases[] = {
        {"<project><configuration>", ": malformed XML at line 1, column 24: Start-end tags mismatch\n"},
        {"<notes/>", ": not a project file: the root element is <notes>, not <project>\n"},
    };
    for (const Bad& bad : cases) {
        // The bad text overwrites the project file. No create() runs first, so this is the only
        // content the file has.
        std::ofstream(project, std::ios::binary) << bad.text;
        for (const char* command : {"args", "set", "get", "page"}) {
            std::vector<std::string> arguments{command, project};
            // Each command gets the extra argument it needs to get past its usage checks and
            // actually read the file.
            if (std::string(command) == "args") arguments.push_back("--all");
            if (std::string(command) == "set") arguments.push_back("X=1");
            if (std::string(command) == "page") arguments.push_back("TARGET");
            VekhostRun run = RunVekhost(arguments);
            EXPECT_EQ(run.status, 1);
            // The whole error must be the path followed by the case's text, with nothing more.
            EXPECT_EQ(run.err, "vekhost: " + project + bad.message) << command;
            EXPECT_EQ(read(project), bad.text);
        }
    }
    // A project that does not exist is reported with the strerror text, and the status is 1.
    VekhostRun missing = RunVekhost({"args", (directory / "missing.vkp").string(), "--all"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "vekhost: cannot read project '" + (directory / "missing.vkp").string() +
                               "': No such file or directory\n");
}

TEST_F(VekhostTest, UsageErrorsAndHelp) {
    VekhostRun help = RunVekhost({"set", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("NAME=VALUE"), std::string::npos) << help.out;
    // Every command's --help exits 0.
    for (const char* command : {"new", "args", "set", "get", "page", "options", "devices", "info"})
        EXPECT_EQ(RunVekhost({command, "--help"}).status, 0) << command;
    // Usage errors exit 2, whether CLI11 or the command finds them.
    for (std::vector<std::string> usage : std::vector<std::vector<std::string>>{{"args"},
                                                                                {"args", "p.vkp"},
                                                                                {"args", "p.vkp", "compiler", "--all"},
                                                                                {"set", "p.vkp", "novalue"},
                                                                                {"set", "p.vkp"},
                                                                                {"explain", "p.vkp"},
                                                                                {"diff", "p.vkp", "-c", "Debug"},
                                                                                {},
                                                                                {"bogus"}}) {
        // Each case must exit 2 with a one-line message: a missing project, a missing tool, a tool
        // given together with --all, an assignment without "=", a set with nothing to set, unknown
        // commands, or no arguments at all.
        VekhostRun run = RunVekhost(usage);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

}  // namespace

namespace {

TEST(VekhostDevices, ListsEveryPartAndDescribesOne) {
    VekhostRun list = RunVekhost({"devices"});
    ASSERT_EQ(list.status, 0) << list.err;
    // The expected 214 newlines are one heading line plus one line for each of the 213 parts.
    EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), 214);  // a heading and 213 parts
    // The last column is the "Variant Processor" switch that picks the part.
    EXPECT_NE(list.out.find("\nm128         ATmega128        0x20000   0x1000     0x1100  -v3   --cpu=m128\n"),
              std::string::npos);
    // The leading newline and the trailing blank anchor the row to this exact part name.
    size_t xmega = list.out.find("\nxm128a1 ");
    ASSERT_NE(xmega, std::string::npos);
    // This substring runs from the row's leading newline up to the next newline, so only xm128a1's
    // own row is searched for --cpu.
    EXPECT_EQ(list.out.substr(xmega, list.out.find('\n', xmega + 1) - xmega).find("--cpu"), std::string::npos)
        << "no choice picks xm128a1";
    VekhostRun part = RunVekhost({"devices", "xm128a1"});
    ASSERT_EQ(part.status, 0) << part.err;
    EXPECT_NE(part.out.find("  codeSize             0x22000\n"), std::string::npos);
    EXPECT_NE(part.out.find("  ramSize              0xFFE000\n"), std::string::npos);
}

}  // namespace
