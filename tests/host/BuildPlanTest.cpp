// The build plan with a small fake tool chain: which file goes to which tool
// with which command, where its object goes, what the linker gets, and how
// the plan is written as a ninja file and a compilation database. The real
// tool chain runs through vekhost in tests/cli/BuildTest.cpp.
#include "host/BuildPlan.h"

#include <gtest/gtest.h>

#include "FakeTool.h"
#include "host/BuildFiles.h"
#include "host/HostError.h"
#include "host/Project.h"

namespace {

using Strings = std::vector<std::string>;

// Files ending in .c and .s compile with FAKECC into .o. A .o file goes straight to the linker
// with no tool. An .x file maps to NOPROG, which has no program entry. FAKELD is the linker.
TargetTools fakeTools() {
    return TargetTools({{".c", ".o", "FAKECC"},
                        {"", ".s", "FAKECC:HIDDEN_OUT_EXT"},
                        {".s", ".o", "FAKECC"},
                        {".o", ".o", ""},
                        {".x", ".o", "NOPROG"}},
                       {{"FAKECC", "fakecc.exe"}, {"FAKELD", "fakeld.exe"}}, "FAKELD");
}

// Each file gets only its path; the second field is left empty.
std::vector<ProjectFiles::File> filesNamed(const Strings& paths) {
    std::vector<ProjectFiles::File> files;
    for (const std::string& path : paths) files.push_back({path, ""});
    return files;
}

// Members are initialised in declaration order: the session needs the tool, the project needs the
// session and the locator needs the tools, so reordering the members breaks construction. The
// mapping shows /work/app as Z:\work\app.
class BuildPlanTest : public ::testing::Test {
protected:
    // Makes a fresh plan on each call, so a value changed on debug() after one plan shows up in
    // the next.
    std::unique_ptr<BuildPlan> plan(const Strings& paths) {
        return std::make_unique<BuildPlan>(debug(), filesNamed(paths), tools, locator, mapping);
    }
    Configuration& debug() { return *project->FindConfiguration("Debug"); }

    fake::Tool tool;
    std::unique_ptr<HostSession> session = tool.Session({"/opt/kit", std::nullopt});
    std::unique_ptr<Project> project = Project::Create(*session, "/work/app/demo.vkp");
    TargetTools tools = fakeTools();
    ToolLocator locator{tools, "/opt/kit"};
    PathMapping mapping{"/work/app", "Z:\\work\\app"};
};

// The fake compiler's Debug arguments: Verbose, Speed "Small", the hidden
// option following Speed and the successor option, in registration order.
const Strings kDebugArguments = {"-v", "-Os", "-h", "--new"};

// notes.txt and Makefile have no mapped extension and lib.o needs no compiler, so only three of
// the six files get a compile step.
TEST_F(BuildPlanTest, EachFileGoesToItsToolAndEveryObjectToTheLinkerInProjectOrder) {
    auto built = plan({"$PROJ_DIR$\\a.c", "$PROJ_DIR$\\sub\\B.C", "$PROJ_DIR$\\lib.o", "notes.txt",
                       "$PROJ_DIR$\\Makefile", "Z:\\shared\\start.s"});
    ASSERT_EQ(built->Compiles().size(), 3u);
    const BuildStep& a = built->Compiles()[0];
    EXPECT_EQ(a.tool->tool, "FAKECC");
    // The command is the program from the tool chain's bin directory, then the input in Windows
    // form, then the configuration's arguments.
    EXPECT_EQ(a.Command(), (Strings{"/opt/kit/bin/fakecc.exe", "Z:\\work\\app\\a.c", "-v", "-Os", "-h", "--new"}));
    EXPECT_EQ(a.inputs, Strings{"/work/app/a.c"});
    EXPECT_EQ(a.output, "/work/app/a.o") << "without an object directory objects go beside the project";
    EXPECT_FALSE(a.ownArguments);
    // Extensions in any case; a relative path is the project's.
    EXPECT_EQ(built->Compiles()[1].inputArguments, Strings{"Z:\\work\\app\\sub\\B.C"});
    // An object takes only the input's base name, so sub\B.C's object lands beside the project.
    EXPECT_EQ(built->Compiles()[1].output, "/work/app/B.o");
    // Z:\shared is shown on this machine as /shared.
    EXPECT_EQ(built->Compiles()[2].inputs, Strings{"/shared/start.s"});

    ASSERT_TRUE(built->Link());
    const BuildStep& link = *built->Link();
    // The linker gets every object in project order, including lib.o, which was never compiled.
    EXPECT_EQ(link.Command(), (Strings{"/opt/kit/bin/fakeld.exe", "Z:\\work\\app\\a.o", "Z:\\work\\app\\B.o",
                                       "Z:\\work\\app\\lib.o", "Z:\\work\\app\\start.o"}));
    EXPECT_EQ(link.inputs, (Strings{"/work/app/a.o", "/work/app/B.o", "/work/app/lib.o", "/work/app/start.o"}));
    // By default the linked file is named after the project, as demo.d90.
    EXPECT_EQ(link.output, "/work/app/demo.d90");
    EXPECT_TRUE(built->Warnings().empty());

    // Setting the output-file option moves the linked file to the path it names.
    fake::ValueOf(debug(), tool.outputFile) = "$PROJ_DIR$\\out\\app.d90";
    EXPECT_EQ(plan({"$PROJ_DIR$\\a.c"})->Link()->output, "/work/app/out/app.d90");
    // With no object to link, the plan has no link step at all.
    EXPECT_FALSE(plan({"notes.txt"})->Link()) << "nothing to link";
}

// The FILE_ variables differ from file to file, so arguments that use them are expanded separately
// for each compile step. TOOLKIT_DIR expands to the Windows form of /opt/kit.
TEST_F(BuildPlanTest, ArgumentsNamingTheFileAreEachFilesOwn) {
    fake::ValueOf(debug(), tool.name) = "$FILE_BPATH$.lst";
    fake::ValueOf(debug(), tool.defines) = "IN=$FILE_DIR$\r\nPATH=$FILE_PATH$\r\nKIT=$TOOLKIT_DIR$";
    auto built = plan({"$PROJ_DIR$\\a.c", "$PROJ_DIR$\\sub\\b.c"});
    EXPECT_EQ(built->Compiles()[1].Arguments(),
              (Strings{"-v", "-Os", "-nZ:\\work\\app\\sub\\b.lst", "-DIN=Z:\\work\\app\\sub",
                       "-DPATH=Z:\\work\\app\\sub\\b.c", "-DKIT=Z:\\opt\\kit", "-h", "--new"}));
    EXPECT_EQ(built->Compiles()[0].Arguments()[2], "-nZ:\\work\\app\\a.lst");
    EXPECT_TRUE(built->Warnings().empty());
}

// There is no tool-chain directory, so the programs are named directly. The override spelled
// "fakecc" in lower case still applies to FAKECC.
TEST(BuildPlan, AVariableWithoutAValueIsPassedOnAndReported) {
    fake::Tool tool;
    auto session = tool.Session();  // no tool-chain directory
    auto project = Project::Create(*session, "/work/app/demo.vkp");
    Configuration& debug = *project->FindConfiguration("Debug");
    fake::ValueOf(debug, tool.defines) = "KIT=$TOOLKIT_DIR$\r\nOWN=$MINE$";
    TargetTools tools = fakeTools();
    ToolLocator named(tools, "", {{"fakecc", "/usr/bin/fakecc"}, {"FAKELD", "/usr/bin/fakeld"}});
    BuildPlan built(debug, filesNamed({"$PROJ_DIR$\\a.c"}), tools, named, PathMapping("/work/app", "Z:\\work\\app"));
    EXPECT_EQ(built.Compiles()[0].Command(), (Strings{"/usr/bin/fakecc", "Z:\\work\\app\\a.c", "-v", "-Os",
                                                      "-DKIT=$TOOLKIT_DIR$", "-DOWN=$MINE$", "-h", "--new"}));
    // Variables without a value are left in the arguments as written, and each one is reported
    // with a warning.
    EXPECT_EQ(built.Warnings(),
              (Strings{"the arguments hold $MINE$, which has no value here; the tools get it as written",
                       "the arguments hold $TOOLKIT_DIR$, which has no value here (give --toolkit-dir or set "
                       "TOOLKIT_DIR); the tools get it as written"}));
}

// Three cases are refused. a.c and A.s would both produce an object named A.o, regardless of
// letter case. a.x maps to a tool that has no program. C:\src is neither under the project
// directory nor on drive Z:.
TEST_F(BuildPlanTest, FilesThatCannotBeBuiltAreRefused) {
    const std::pair<Strings, std::string> cases[] = {
        {{"$PROJ_DIR$\\a.c", "$PROJ_DIR$\\sub\\A.s"},
         "'$PROJ_DIR$\\a.c' and '$PROJ_DIR$\\sub\\A.s' would both be built into object file 'A.o'; rename one of "
         "them"},
        {{"$PROJ_DIR$\\a.x"}, "the plug-in maps files to tool 'NOPROG', but its tool list has no program for it"},
        {{"C:\\src\\a.c"},
         "'C:\\src\\a.c' is not a path on this machine: only paths under the project directory (Z:\\work\\app) or "
         "on drive Z: are"},
    };
    for (const auto& [paths, message] : cases) {
        try {
            // The refusal is expected to be thrown as HostError while the plan is being built.
            plan(paths);
            ADD_FAILURE() << "no error for " << paths[0];
        } catch (const HostError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

// The program is found in the tool chain's bin directory, joined with that directory's own
// separator whether or not it ends in one. An override replaces the whole path.
TEST(ToolLocator, FindsProgramsInTheToolChainOrAsNamed) {
    TargetTools tools = fakeTools();
    const TargetTools::Program& cc = tools.Programs()[0];
    EXPECT_EQ(ToolLocator(tools, "/opt/kit").ExecutableOf(cc), "/opt/kit/bin/fakecc.exe");
    EXPECT_EQ(ToolLocator(tools, "/opt/kit/").ExecutableOf(cc), "/opt/kit/bin/fakecc.exe");
    EXPECT_EQ(ToolLocator(tools, "C:\\kit\\").ExecutableOf(cc), "C:\\kit\\bin\\fakecc.exe")
        << "a Windows tool-chain directory, for a launcher";
    EXPECT_EQ(ToolLocator(tools, "/opt/kit", {{"fakecc", "cc.sh"}}).ExecutableOf(cc), "cc.sh");

    // Overrides are checked when the locator is made: an unknown tool name is refused with a list
    // of the known ones, and an empty path is refused.
    const std::pair<std::map<std::string, std::string>, std::string> refusals[] = {
        {{{"FAKEAS", "as.sh"}}, "--tool FAKEAS: no tool of that name; the tools are: FAKECC, FAKELD"},
        {{{"FAKECC", ""}}, "--tool FAKECC: the program's path is empty"},
    };
    for (const auto& [overrides, message] : refusals) {
        try {
            ToolLocator(tools, "/opt/kit", overrides);
            ADD_FAILURE() << message;
        } catch (const HostError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
    // With no directory and no override, the error comes only from ExecutableOf, not from the
    // constructor.
    try {
        ToolLocator(tools, "").ExecutableOf(cc);
        ADD_FAILURE();
    } catch (const HostError& error) {
        EXPECT_STREQ(error.what(),
                     "cannot tell where FAKECC's program fakecc.exe is: give --toolkit-dir, set TOOLKIT_DIR or give "
                     "--tool FAKECC=PATH");
    }
}

// Paths with blanks, colons and dollars, in a ninja file: escaped in build
// statements, quoted for the shell in commands.
TEST(NinjaFile, EscapesPathsAndQuotesCommands) {
    fake::Tool tool;
    auto session = tool.Session({"/opt/kit", std::nullopt});
    // The project directory holds a blank, a colon and a dollar, which ninja treats specially.
    auto project = Project::Create(*session, "/a b:c$d/demo.vkp");
    Configuration& debug = *project->FindConfiguration("Debug");
    TargetTools tools = fakeTools();
    ToolLocator locator(tools, "/opt/kit");
    PathMapping mapping("/a b:c$d", project->Location().baseDirectory);
    BuildPlan plan(debug, filesNamed({"$PROJ_DIR$\\x.c"}), tools, locator, mapping);
    // The options are a heading, a command prefix and the build directory. The prefix "env A=1"
    // appears before the program in the rule's command.
    std::string text = NinjaFile(plan, NinjaFileOptions{"heading", "env A=1", "/a b:c$d"});
    // Ninja writes a dollar as $$, and in build paths a blank as "$ " and a colon as "$:".
    EXPECT_NE(text.find("builddir = /a b:c$$d\n"), std::string::npos) << text;
    EXPECT_NE(text.find("args_FAKECC = -v -Os -h --new\n"
                        "rule FAKECC\n"
                        "  command = env A=1 /opt/kit/bin/fakecc.exe $files $args_FAKECC\n"),
              std::string::npos)
        << text;
    // After "||", the build directory is an order-only input. The files variable carries the
    // Windows path quoted for the shell, with its dollar doubled.
    EXPECT_NE(text.find("build /a$ b$:c$$d/x.o: FAKECC /a$ b$:c$$d/x.c || /a$ b$:c$$d\n"
                        "  files = 'Z:\\a b:c$$d\\x.c'\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("build /a$ b$:c$$d/demo.d90: FAKELD /a$ b$:c$$d/x.o\n"
                        "  files = 'Z:\\a b:c$$d\\x.o'\n"),
              std::string::npos)
        << text;

    // A line break cannot be put into a ninja command; a database takes it.
    fake::ValueOf(debug, tool.name) = "two\nlines";
    // A new plan is made so that it picks up the name holding a line break.
    BuildPlan broken(debug, filesNamed({"$PROJ_DIR$\\x.c"}), tools, locator, mapping);
    try {
        NinjaFile(broken, NinjaFileOptions{"heading", "", "/a b:c$d"});
        ADD_FAILURE();
    } catch (const HostError& error) {
        EXPECT_STREQ(error.what(),
                     "an argument holds a line break, which a ninja file cannot carry: -v -Os '-ntwo\nlines' -h --new");
    }
    // The compilation database escapes the line break inside a JSON string instead of refusing it.
    EXPECT_NE(CompileCommandsJson(broken, "/a b:c$d").find(R"("-ntwo\nlines")"), std::string::npos);

    fake::ValueOf(debug, tool.name) = "\xff";
    BuildPlan notText(debug, filesNamed({"$PROJ_DIR$\\x.c"}), tools, locator, mapping);
    // A name that is not valid text makes the compilation database refuse with HostError.
    EXPECT_THROW(CompileCommandsJson(notText, "/a b:c$d"), HostError);
}

}  // namespace
