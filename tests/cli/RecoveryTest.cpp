// vekhost helps a user who mistyped: the closest names, where the names are
// listed, names in any case when that is unambiguous, and the reason a
// value is refused.
#include <gtest/gtest.h>

#include "ProjectFixture.h"

namespace {

// The fixture adds refusal(), which runs a command that must fail and returns its single error
// line. The tests compare that line against a fixed text, with the project path written as "P".
class RecoveryTest : public VekhostProject {
protected:
    // The one line vekhost printed on standard error for a refused command.
    std::string refusal(std::vector<std::string> arguments, int status = 1) {
        // Each literal "P" becomes the fixture's project path, so the argument lists can be
        // written before that path is known.
        for (std::string& argument : arguments)
            if (argument == "P") argument = project;
        VekhostRun run = RunVekhost(arguments);
        EXPECT_EQ(run.status, status) << run.err;
        EXPECT_EQ(run.out, "");
        // Exactly one newline means the refusal fits on one line. The default status 1 is for
        // refused values; callers pass 2 where vekhost treats the mistake as a usage error.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        std::string line = run.err;
        // Only the first occurrence of the path is turned back into "P"; a message that named the
        // project twice would keep the second occurrence as it was.
        if (size_t p = line.find(project); p != std::string::npos) line.replace(p, project.size(), "P");
        return line;
    }
};

TEST_F(RecoveryTest, MistypedNamesGetTheClosestOnesAndWhereTheyAreListed) {
    create();
    // Each case pairs its arguments with the start of the expected message. The check is a prefix
    // match, so a message that goes on, such as the page list, needs only its opening here.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"arg", "P"}, "unknown command 'arg'; did you mean 'args'? (vekhost --help lists them)"},
        {{"args", "P", "assembler", "--cofig", "Debug"},
         "unknown option '--cofig'; did you mean '--config'? (vekhost args --help lists them)"},
        {{"get", "P", "AListt"},
         "unknown option 'AListt'; did you mean 'AList'? (vekhost options TOOL lists every option)"},
        {{"set", "P", "AListt=1"},
         "unknown option 'AListt'; did you mean 'AList'? (vekhost options TOOL lists every option)"},
        {{"set", "P", "Variant Processor=m128"},
         "option 'Variant Processor' offers no choice \"m128\"; did you mean \"--cpu=m128, AT90mega128\"? "
         "(vekhost page P TARGET --items lists every choice)"},
        {{"get", "P", "-c", "Relase", "AList"},
         "unknown configuration 'Relase'; the project has: Debug, Release; did you mean 'Release'?"},
        {{"args", "P", "asembler"},
         "unknown tool 'asembler'; the tools are: general, linker (KLUNE), compiler (ZOKAVR), assembler (ZASAVR), "
         "debugger (Korvid); did you mean 'assembler'?"},
        {{"page", "P", "ASM-LSIT"}, "unknown page 'ASM-LSIT'; the pages are: "},
        {{"devices", "atmega128x"},
         "unknown part 'atmega128x'; did you mean 'ATmega128', 'ATmega1281' or 'ATmega1280'? (vekhost devices lists "
         "every part)"},
    };
    for (const auto& [arguments, message] : cases) {
        // The mistyped command "arg" and the case whose third word is "assembler" (the --cofig
        // one) expect status 2. The "asembler" case does not match "assembler", so it expects 1
        // like the rest.
        int status = arguments[0] == "arg" || (arguments.size() > 2 && arguments[2] == "assembler") ? 2 : 1;
        std::string line = refusal(arguments, status);
        // rfind with position 0 only looks for a match starting at index 0, so comparing the
        // result with 0 is a starts-with test.
        EXPECT_EQ(line.rfind("vekhost: " + message, 0), 0u) << line;
    }
    // The page list between "the pages are: " and the suggestion is too long for the table, so the
    // suggestion is looked for anywhere in the line.
    EXPECT_NE(refusal({"page", "P", "ASM-LSIT"}).find("; did you mean 'ASM-LIST'?"), std::string::npos);
    // A long list of choices is not spelled out: its size and where to see it.
    EXPECT_EQ(refusal({"set", "P", "Variant Processor=zzz"}),
              "vekhost: option 'Variant Processor' offers no choice \"zzz\"; it has 35 choices (vekhost page P TARGET "
              "--items lists every choice)\n");
}

TEST_F(RecoveryTest, NamesMatchInAnyCaseWhenThatIsUnambiguous) {
    create();
    // The configuration, both option names and the choice value are all typed in a case other than
    // the stored one; the get below shows they resolved to Release, AList and the stored choice.
    VekhostRun set = RunVekhost({"set", project, "-c", "release", "alist=1", "variant processor=--CPU=M16"});
    ASSERT_EQ(set.status, 0) << set.err;
    VekhostRun get = RunVekhost({"get", project, "-c", "RELEASE", "AList", "Variant Processor"});
    EXPECT_EQ(get.out, "AList=1\nVariant Processor=--cpu=m16,  AT90mega16 #23\n");
    VekhostRun part = RunVekhost({"devices", "ATMEGA128"});
    EXPECT_EQ(part.status, 0) << part.err;
    // With a part name, devices prints the part's short name as its first line, followed by
    // indented fields that include the choice that picks the part.
    EXPECT_EQ(part.out.rfind("m128\n", 0), 0u) << part.out;
    EXPECT_NE(part.out.find("  variantProcessor     \"--cpu=m128, AT90mega128\"\n"), std::string::npos) << part.out;
}

TEST_F(RecoveryTest, ADisabledValueNamesWhatDisablesIt) {
    create();
    // Snapshot taken before the refused sets; it is compared with the file once all of them have
    // run.
    std::string before = read(project);
    // The message names the option that controls the field and that option's current state, either
    // an unchecked box or a quoted choice label, and also the page that shows the field greyed
    // out.
    EXPECT_EQ(refusal({"set", "P", "AMaxErrNum=5"}),
              "vekhost: option 'AMaxErrNum' is disabled while 'AMaxErrOn' is unchecked: its field on page ASM-CODE is "
              "greyed out\n");
    EXPECT_EQ(refusal({"set", "P", "AWarnOne=7"}),
              "vekhost: option 'AWarnOne' is disabled while 'AWarnWhat' is \"All warnings\": its field on page "
              "ASM-CODE is greyed out\n");
    EXPECT_EQ(refusal({"set", "P", "LCHeapSize=0x20"}),
              "vekhost: option 'LCHeapSize' is disabled while 'Variant Processor' is \"-v0, Max 256 byte data, 8 "
              "Kbyte code\": its field on page LIBRARYCONFIG is greyed out\n");
    // A field that needs more than one other change says so.
    EXPECT_EQ(refusal({"set", "P", "SCRamSize=0x100"}),
              "vekhost: option 'SCRamSize' is disabled by the settings of other options (no single change turns it "
              "on): its field on page SYSTEMCONFIG is greyed out\n");
    EXPECT_EQ(read(project), before);
}

TEST_F(RecoveryTest, VersionNamesTheHostAndThePlugin) {
    VekhostRun run = RunVekhost({"--version"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("vekhost ", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("\nplug-in "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("libvekavr.so: version 1.00, interface 7\n"), std::string::npos) << run.out;
    // RunVekhost unsets VEKHOST_PLUGIN, so only --plugin points at the missing file; the hint
    // names both ways of giving the path.
    VekhostRun missing = RunVekhost({"--plugin", "/no/such.so", "--version"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("(give its path with --plugin or in VEKHOST_PLUGIN)"), std::string::npos) << missing.err;
}

TEST_F(RecoveryTest, PageWithoutANameListsEveryPageAndPagesEndWithTheirLegend) {
    create();
    VekhostRun list = RunVekhost({"page", project});
    ASSERT_EQ(list.status, 0) << list.err;
    // Without a page name, the output starts with the general options heading, and TARGET is the
    // first page listed under it.
    EXPECT_EQ(list.out.rfind("General options\n  TARGET", 0), 0u) << list.out;
    EXPECT_NE(list.out.find("ZASAVR (assembler)\n  ASM-CODE"), std::string::npos) << list.out;
    // Every page it lists is one `page` shows, under the name it takes.
    for (const char* page : {"TARGET", "SYSTEMCONFIG", "ASM-LIST", "assembler:COMMON-EXTRAOPTIONS", "LIBRARY"}) {
        // The two leading blanks and the trailing blank anchor the whole name, so a longer name
        // that begins with it cannot satisfy the check.
        EXPECT_NE(list.out.find("  " + std::string(page) + " "), std::string::npos) << page;
        EXPECT_EQ(RunVekhost({"page", project, page}).status, 0) << page;
    }
    VekhostRun page = RunVekhost({"page", project, "ASM-CODE"});
    // Searching back from size()-2 skips the final newline, which isolates the last line with its
    // newline kept. For "a\nb\n", size is 4, rfind('\n', 2) is 1, and the substring from 2 is
    // "b\n".
    std::string last = page.out.substr(page.out.rfind('\n', page.out.size() - 2) + 1);
    EXPECT_EQ(last.rfind("marks: [x]/[ ] check box, (o)/( ) radio button,", 0), 0u) << last;
    EXPECT_NE(last.find("(disabled) greyed out\n"), std::string::npos) << last;
}

}  // namespace
