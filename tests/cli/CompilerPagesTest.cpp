// The compiler's pages edited through vekhost set, as a user does: controls
// that follow the processor, the memory model and the optimisation settings,
// and older projects that lack the compiler's newer options.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "ProjectFixture.h"

namespace {

class CompilerPagesTest : public VekhostProject {
protected:
    // Runs vekhost args for the compiler in one configuration and returns its output split into
    // lines, one argument per line.
    std::vector<std::string> args(const std::string& config = "Debug") {
        VekhostRun run = RunVekhost({"args", project, "-c", config, "compiler"});
        EXPECT_EQ(run.status, 0) << run.err;
        std::vector<std::string> lines;
        std::istringstream in(run.out);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Matches one whole argument line exactly.
    static bool has(const std::vector<std::string>& lines, const std::string& argument) {
        return std::find(lines.begin(), lines.end(), argument) != lines.end();
    }
    // The line of a page that shows the option's value control.
    std::string pageLine(const std::string& page, const std::string& option, const std::string& config = "Debug") {
        VekhostRun run = RunVekhost({"page", project, "-c", config, page});
        EXPECT_EQ(run.status, 0) << run.err;
        std::istringstream in(run.out);
        for (std::string line; std::getline(in, line);)
            if (line.find("{" + option + "}") != std::string::npos) return line;
        ADD_FAILURE() << option << " is not on page " << page << ":\n" << run.out;
        return "";
    }
    bool enabledOnPage(const std::string& page, const std::string& option, const std::string& config = "Debug") {
        // An option missing from the page yields an empty line and so reads as enabled, after
        // pageLine has already failed the test.
        return pageLine(page, option, config).find("(disabled)") == std::string::npos;
    }
};

TEST_F(CompilerPagesTest, TheEepromFollowsANamedPartAndIsTheUsersAgainOnAGenericCore) {
    create();
    // Once a named part is selected, the page shows 4096 in place of the 512 set here, and both
    // controls are greyed out and refuse changes.
    ASSERT_EQ(set({"CCEepromUtil=1", "CCEepromUtilSize=512"}).status, 0);
    ASSERT_EQ(set({"Variant Processor=--cpu=m128"}).status, 0);
    EXPECT_EQ(pageLine("CC-CODE", "CCEepromUtil"),
              "  [x] Utilize inbuilt EEPROM. Size (no. of bytes):  {CCEepromUtil}  (disabled)");
    EXPECT_EQ(pageLine("CC-CODE", "CCEepromUtilSize"), "  [4096]  {CCEepromUtilSize}  (disabled)");
    for (const char* assignment : {"CCEepromUtil=0", "CCEepromUtilSize=256"}) {
        VekhostRun refused = set({assignment});
        EXPECT_EQ(refused.status, 1) << assignment;
        EXPECT_NE(refused.err.find("is disabled"), std::string::npos) << refused.err;
    }

    // Back on a generic core the controls are the user's again, still showing 4096 rather than the
    // earlier 512, and that size reaches the arguments.
    ASSERT_EQ(set({"Variant Processor=-v3"}).status, 0);
    EXPECT_EQ(pageLine("CC-CODE", "CCEepromUtil"),
              "  [x] Utilize inbuilt EEPROM. Size (no. of bytes):  {CCEepromUtil}");
    EXPECT_EQ(pageLine("CC-CODE", "CCEepromUtilSize"), "  [4096]  {CCEepromUtilSize}");
    EXPECT_TRUE(has(args(), "--eeprom_size=4096"));
    ASSERT_EQ(set({"CCEepromUtilSize=256"}).status, 0);
    // The user's 256 replaces 4096 in the arguments.
    EXPECT_TRUE(has(args(), "--eeprom_size=256"));
    // Without EEPROM the size is greyed out and not passed.
    ASSERT_EQ(set({"CCEepromUtil=0"}).status, 0);
    EXPECT_FALSE(enabledOnPage("CC-CODE", "CCEepromUtilSize"));
    EXPECT_FALSE(has(args(), "--eeprom_size=256"));
    // The stored size is kept while it is unused.
    EXPECT_EQ(get("CCEepromUtilSize"), "CCEepromUtilSize=256\n");
}

TEST_F(CompilerPagesTest, ConstantsInRamNeedAModelAndAPartThatAllowThem) {
    const struct {
        const char* what;
        std::vector<std::string> assignments;
        bool enabled;
    } cases[] = {
        {"generic core, Tiny", {"Variant Processor=-v1", "Variant Memory=Tiny"}, false},
        {"generic core, Small", {"Variant Processor=-v1", "Variant Memory=Small"}, true},
        {"part, Small", {"Variant Processor=--cpu=m128", "Variant Memory=Small"}, true},
        {"part with internal data only (0x2000), Small",
         {"Variant Processor=--cpu=m16", "Variant Memory=Small"},
         false},
        // The part offers only Tiny; the Small selection stays, greyed out.
        {"part without constants in data (0x0001), Small kept",
         {"Variant Processor=-v1", "Variant Memory=Small", "Variant Processor=--cpu=2313"},
         false},
    };
    create();
    // The cases run in order on one project, each setting its assignments on top of the previous
    // case's; the last case sets Small on a generic core before choosing the part.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& assignment : c.assignments) ASSERT_EQ(set({assignment}).status, 0) << assignment;
        EXPECT_EQ(enabledOnPage("CC-CODE", "CCConstInRAM"), c.enabled);
        // Checked in every case: only the enabling decides.
        EXPECT_EQ(has(args(), "-y"), c.enabled);
    }
}

TEST_F(CompilerPagesTest, CrossCallPassesAreUsableOnlyWhileTheyCount) {
    const struct {
        const char* assignment;
        bool enabled;
    } steps[] = {
        {"CCOptSizeSpeed=Speed", false},  {"CCOptForceCrossCall=1", true}, {"CCCrossCallPassesList=3", true},
        {"CCOptForceCrossCall=0", false}, {"CCOptSizeSpeed=Size", true},   {"CCOptimization=Medium", false},
        {"CCOptimization=High", true},    {"CCAllowList=11101", false},    {"CCAllowList=11111", true},
    };
    create();
    // In Release the passes start out usable.
    EXPECT_TRUE(enabledOnPage("CC-OPT", "CCCrossCallPassesList", "Release"));
    // The steps run in order in Release, each on top of the last. For example, CCAllowList=11101
    // clears the fourth line, Cross Call, which greys the passes out until 11111 sets it again.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.assignment);
        ASSERT_EQ(set({step.assignment}, "Release").status, 0);
        EXPECT_EQ(enabledOnPage("CC-OPT", "CCCrossCallPassesList", "Release"), step.enabled);
        // The chosen number survives being greyed out.
        bool passesThree = has(args("Release"), "--cross_call_passes=3");
        bool passesTwo = has(args("Release"), "--cross_call_passes=2");
        // The argument must appear, with 3 or with 2, exactly while the control is enabled.
        EXPECT_EQ(passesThree || passesTwo, step.enabled);
        if (!step.enabled) {
            // While greyed out, the control refuses a new value, so the 3 chosen earlier is what
            // the final check finds.
            VekhostRun refused = set({"CCCrossCallPassesList=5"}, "Release");
            EXPECT_EQ(refused.status, 1);
            EXPECT_NE(refused.err.find("option 'CCCrossCallPassesList' is disabled"), std::string::npos) << refused.err;
        }
    }
    EXPECT_TRUE(has(args("Release"), "--cross_call_passes=3"));
}

TEST_F(CompilerPagesTest, SizeAndSpeedAtEachLevel) {
    const struct {
        const char* goal;
        const char* level;
        const char* argument;
    } cases[] = {
        {"Size", "None", "-z0"},
        {"Size", "None (Best debug support)", "-z2"},
        {"Size", "Low", "-z3"},
        {"Size", "Medium", "-z6"},
        {"Size", "High (Maximum optimization)", "-z9"},
        {"Speed", "None", "-s0"},
        {"Speed", "None (Best debug support)", "-s2"},
        {"Speed", "Low", "-s3"},
        {"Speed", "Medium", "-s6"},
        {"Speed", "High (Maximum optimization)", "-s9"},
    };
    create();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.goal) + ", " + c.level);
        // Both settings go in one set call. The goal picks the letter, z or s, and the level picks
        // the digit: None 0, best debug 2, Low 3, Medium 6, High 9.
        ASSERT_EQ(set({std::string("CCOptSizeSpeed=") + c.goal, std::string("CCOptimization=") + c.level}).status, 0);
        std::vector<std::string> switches;
        // Only three-character -z or -s arguments are kept, and exactly one must be there.
        for (const std::string& argument : args())
            if (argument.size() == 3 && (argument.starts_with("-z") || argument.starts_with("-s")))
                switches.push_back(argument);
        EXPECT_EQ(switches, std::vector<std::string>{c.argument});
    }
}

TEST_F(CompilerPagesTest, ListsArePickedByTheStartOfTheirLabels) {
    create();
    ASSERT_EQ(set({"CCLockRegs=4", "CCOptimization=High"}).status, 0);
    // The page shows the full labels of the chosen entries, though only 4 and High were given.
    EXPECT_EQ(pageLine("CC-CODE", "CCLockRegs"), "  [4   [ R12..R15 ] v]  {CCLockRegs}");
    EXPECT_EQ(pageLine("CC-OPT", "CCOptimization"), "  [High (Maximum optimization) v]  {CCOptimization}");
    EXPECT_TRUE(has(args(), "--lock_regs=4"));
    // "1" names the one-register choice, not "10 [ R6..R15 ]".
    ASSERT_EQ(set({"CCLockRegs=1"}).status, 0);
    EXPECT_TRUE(has(args(), "--lock_regs=1"));
}

TEST_F(CompilerPagesTest, TheCheckListShowsAndTakesEachLine) {
    create();
    ASSERT_EQ(set({"CCAllowList=10110"}).status, 0);
    VekhostRun page = RunVekhost({"page", project, "CC-OPT"});
    EXPECT_NE(page.out.find("  [list]  {CCAllowList}\n"
                            "    [x] Common-subexpr elimination\n"
                            "    [ ] Function inlining\n"
                            "    [x] Code motion\n"
                            "    [x] Cross Call\n"
                            "    [ ] Clustering of variables\n"),
              std::string::npos)
        << page.out;
    std::vector<std::string> line = args();
    EXPECT_FALSE(has(line, "--no_cse"));
    EXPECT_TRUE(has(line, "--no_inline"));
    EXPECT_TRUE(has(line, "--no_clustering"));
    // Three digits for five lines are refused.
    VekhostRun refused = set({"CCAllowList=101"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("check list of 5 lines"), std::string::npos) << refused.err;
}

// Removes every stored node of the option from the project file, as if an
// older option set had written it.
void dropOption(const std::string& file, const std::string& name) {
    std::string text = read(file);
    const std::string key = "<name>" + name + "</name>";
    // Searches again from the start after each erase, since the text has shifted; each match's
    // enclosing element, from the <option> before it to the </option> after it, is removed.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key)) {
        size_t begin = text.rfind("<option>", at);
        size_t end = text.find("</option>", at) + std::string("</option>").size();
        text.erase(begin, end - begin);
    }
    // Written in binary mode, so the text goes back without newline translation.
    std::ofstream(file, std::ios::binary) << text;
}

TEST_F(CompilerPagesTest, EachOptionThatReplacedOthersReportsTheConversion) {
    create();
    // The freshly created project reads with no notice, which is the baseline for the conversion
    // checks.
    VekhostRun current = RunVekhost({"args", project, "compiler"});
    EXPECT_EQ(current.err, "");
    const std::string saved = read(project);
    // Each option is dropped alone from a fresh copy of the saved project, so each notice comes
    // from that one option.
    for (const char* option : {"CCEnableECPPSyntax", "CCCharIs", "CCExt", "IExtraOptions", "IExtraOptionsCheck"}) {
        SCOPED_TRACE(option);
        std::ofstream(project, std::ios::binary) << saved;
        dropOption(project, option);
        VekhostRun converted = RunVekhost({"args", project, "compiler"});
        EXPECT_EQ(converted.status, 0) << converted.err;
        EXPECT_NE(converted.err.find("converted from an older option set"), std::string::npos) << converted.err;
    }
    // An option that only takes its default raises no notice.
    std::ofstream(project, std::ios::binary) << saved;
    dropOption(project, "CCRequirePrototypes");
    EXPECT_EQ(RunVekhost({"args", project, "compiler"}).err, "");
}

TEST_F(CompilerPagesTest, RetiredOptionsAreListedButCannotBeSet) {
    create();
    VekhostRun options = RunVekhost({"options", "compiler"});
    for (const char* retired :
         {"CCOtherOptions", "CCDisableECPPSyntax", "CCDisableExtensions", "CCStrictIsoAnsi", "CCSignedChar"}) {
        // Each retired option is looked up in the listing by two spaces, the name and a space, and
        // that line must end with the retirement note.
        size_t at = options.out.find(std::string("  ") + retired + " ");
        ASSERT_NE(at, std::string::npos) << retired;
        EXPECT_EQ(options.out.substr(at, options.out.find('\n', at) - at).ends_with("retired in revision 4"), true)
            << retired;
        // Setting a retired option is refused with status 1.
        VekhostRun refused = set({std::string(retired) + "=1"});
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find("is retired"), std::string::npos) << refused.err;
    }
}

}  // namespace
