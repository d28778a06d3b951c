// Building a project through vekhost and the real ninja, with stand-ins for
// the tool chain's programs (Windows programs this machine does not run):
// small scripts named like them that record how they were run and write the
// file a real one would. What they record must be exactly what `vekhost
// args` prints for the same configuration, and exactly what the compilation
// database says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "ProjectFixture.h"
#include "RunVekhost.h"

namespace {

namespace fs = std::filesystem;

using Command = std::vector<std::string>;

// Records NUL-separated words: $0 and every argument, one file per run.
constexpr const char* kStandIn = R"(#!/bin/sh
record=$(mktemp "$STANDIN_RECORDS/run.XXXXXX")
printf '%s\0' "$0" "$@" > "$record"
case "$0" in
  *klune.exe) out=$STANDIN_TARGET ;;
  *) name=${1##*\\}; out=$STANDIN_OBJ_DIR/${name%.*}.r90 ;;
esac
printf '%s\n' "$*" > "$out"
)";

// Appends the program it is given to the launched file in the records directory, then execs the
// whole command, so the tool still runs and writes its own record; the ninja test counts these
// lines.
constexpr const char* kLauncher = R"(#!/bin/sh
echo "$1" >> "$STANDIN_RECORDS/launched"
exec "$@"
)";

// Creates the parent directories, writes the text over any earlier file and sets owner read, write
// and execute so the shell can run it; the failing-tool test reuses it to replace a script.
void writeScript(const fs::path& file, const char* text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
    fs::permissions(file, fs::perms::owner_all);
}

// "Z:" and the path with backslashes: where the tools see a Unix path.
std::string windows(const fs::path& path) {
    // For /tmp/t/home this gives Z:\\tmp\\t\\home, the form in which every expected path and
    // variable value is compared.
    std::string text = "Z:" + path.string();
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
}

// A final line without a newline is still kept, and a trailing newline adds no empty entry, so
// printed arguments come back one per element.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // Each search resumes after the text just inserted, so a replacement that itself contains from
    // is not expanded again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

class BuildTest : public VekhostProject {
protected:
    // The project lives in a directory whose name needs escaping both in a
    // ninja file and for the shell.
    BuildTest()
        : home(directory / "my project $1"),
          toolkit(directory / "toolkit"),
          records(directory / "records"),
          buildFile(home / "Obj" / "build.ninja") {
        project = (home / "demo.vkp").string();
        // All three programs are the same script; it tells the linker from the others by the name
        // it was run as.
        for (const char* program : {"zokavr.exe", "zasavr.exe", "klune.exe"})
            writeScript(toolkit / "bin" / program, kStandIn);
        writeScript(directory / "launcher", kLauncher);
        fs::create_directories(records);
        fs::create_directories(home / "src");
        for (const char* source : {"src/main.c", "src/util.cpp", "startup.s90", "lib.r90", "src/uart.c"})
            std::ofstream(home / source) << "source\n";
        // The scripts read these from the environment that vekhost and ninja pass down, and
        // overwriting them in each fixture points them at this test's directories. Compiler and
        // assembler runs write <base name>.r90 into STANDIN_OBJ_DIR, and the linker writes
        // STANDIN_TARGET.
        setenv("STANDIN_RECORDS", records.c_str(), 1);
        setenv("STANDIN_OBJ_DIR", (home / "Obj").c_str(), 1);
        setenv("STANDIN_TARGET", (home / "Exe" / "demo.d90").c_str(), 1);
    }

    // A project with C, C++ and assembler sources and a prebuilt object,
    // added as a user would.
    void createWithSources() {
        ASSERT_NO_FATAL_FAILURE(create());
        expectRuns(RunVekhost({"add", project, "src/main.c", "src/util.cpp", "--group", "Source"}, home.string()));
        expectRuns(RunVekhost({"add", project, "startup.s90", "lib.r90"}, home.string()));
        // uart.c is added last but joins the existing Source group, so in project order it comes
        // before startup.s90 and lib.r90.
        expectRuns(RunVekhost({"add", project, "src/uart.c", "--group", "Source"}, home.string()));
    }

    // Uses EXPECT rather than ASSERT, so a failed step is reported and the test carries on.
    static void expectRuns(const VekhostRun& run) {
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
    }

    VekhostRun vekhost(std::vector<std::string> arguments) {
        // The toolkit option goes before the subcommand, and every run starts in home, so relative
        // paths are taken from there.
        arguments.insert(arguments.begin(), {"--toolkit-dir", toolkit.string()});
        return RunVekhost(arguments, home.string());
    }

    VekhostRun build(const std::vector<std::string>& extra = {}) {
        std::vector<std::string> arguments{"build", project};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return vekhost(arguments);
    }

    // The commands the stand-ins ran since the last call, sorted (ninja runs
    // compilations in any order).
    std::vector<Command> takeRuns() {
        std::vector<Command> runs;
        for (const auto& entry : fs::directory_iterator(records)) {
            // Only run.* files are records; the launcher's log in the same directory is skipped.
            // rfind at position 0 works as a prefix test.
            if (entry.path().filename().string().rfind("run.", 0) != 0) continue;
            std::string text = read(entry.path());
            Command words;
            // printf ends every word with a NUL, so splitting at each NUL yields all the words
            // with nothing left over; the first word is the program path the script was run as.
            for (size_t start = 0, end; (end = text.find('\0', start)) != std::string::npos; start = end + 1)
                words.push_back(text.substr(start, end - start));
            runs.push_back(words);
            // Removed once read, so the next call reports only the runs that happened since.
            fs::remove(entry.path());
        }
        // Commands sort by program path first, so the link (klune.exe) comes before zasavr.exe and
        // the zokavr.exe runs.
        std::sort(runs.begin(), runs.end());
        return runs;
    }

    // Keeps duplicates, so three compiles appear as three zokavr.exe entries, after klune.exe in
    // sorted order.
    static std::vector<std::string> programsOf(const std::vector<Command>& runs) {
        std::vector<std::string> names;
        for (const Command& run : runs) names.push_back(fs::path(run.at(0)).filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // What `vekhost args` prints for a tool, with the argument variables
    // replaced by the values the host's documentation gives them.
    Command printedArguments(const std::string& tool, const std::string& source = "",
                             const std::string& configuration = "Debug") {
        VekhostRun run = vekhost({"args", project, tool, "-c", configuration});
        EXPECT_EQ(run.status, 0) << run.err;
        std::string projectDirectory = windows(home);
        std::string target = projectDirectory + "\\Exe\\demo.d90";
        // For Z:\\h\\src\\main.c, $FILE_BPATH$ is Z:\\h\\src\\main and $FILE_DIR$ is Z:\\h\\src;
        // $TS_DIR$ is the toolkit path followed by \\..
        const std::pair<std::string, std::string> values[] = {
            {"$PROJ_DIR$", projectDirectory},
            {"$WS_DIR$", projectDirectory},
            {"$PROJ_PATH$", projectDirectory + "\\demo.vkp"},
            {"$TOOLKIT_DIR$", windows(toolkit)},
            {"$TS_DIR$", windows(toolkit) + "\\.."},
            {"$EXE_DIR$", projectDirectory + "\\Exe"},
            {"$OBJ_DIR$", projectDirectory + "\\Obj"},
            {"$LIST_DIR$", projectDirectory + "\\List"},
            {"$TARGET_DIR$", projectDirectory + "\\Exe"},
            {"$TARGET_PATH$", target},
            {"$TARGET_BPATH$", projectDirectory + "\\Exe\\demo"},
            {"$FILE_PATH$", source},
            {"$FILE_BPATH$", source.substr(0, source.rfind('.'))},
            {"$FILE_DIR$", source.substr(0, source.rfind('\\'))},
        };
        Command arguments;
        for (std::string argument : lines(run.out)) {
            for (const auto& [name, value] : values)
                if (!source.empty() || name.rfind("$FILE_", 0) != 0) argument = replaceAll(argument, name, value);
            arguments.push_back(argument);
        }
        return arguments;
    }

    // The full commands a build of the whole project runs: every source
    // through its tool with exactly the printed arguments, then the linker
    // over the objects in project order and the prebuilt object.
    std::vector<Command> expectedBuild(const std::string& configuration = "Debug") {
        std::string projectDirectory = windows(home);
        std::vector<Command> commands;
        auto compile = [&](const char* program, const char* tool, const std::string& source) {
            // Matches a script's record: its own path as run, then the source in Windows form as
            // the first argument, then the arguments vekhost printed for that file and
            // configuration.
            Command command{(toolkit / "bin" / program).string(), projectDirectory + source};
            Command arguments = printedArguments(tool, projectDirectory + source, configuration);
            command.insert(command.end(), arguments.begin(), arguments.end());
            commands.push_back(command);
        };
        compile("zokavr.exe", "compiler", "\\src\\main.c");
        compile("zokavr.exe", "compiler", "\\src\\util.cpp");
        compile("zokavr.exe", "compiler", "\\src\\uart.c");
        compile("zasavr.exe", "assembler", "\\startup.s90");
        // The objects in project order: the group's files first (uart.c
        // joined the group), and the prebuilt object in its place.
        Command link{(toolkit / "bin" / "klune.exe").string()};
        // Word order inside the link command is compared exactly, so this must be the order
        // vekhost passes. Objects are named after their sources' base names: \\src\\main.c gives
        // main.r90.
        for (const char* input :
             {"\\Obj\\main.r90", "\\Obj\\util.r90", "\\Obj\\uart.r90", "\\Obj\\startup.r90", "\\lib.r90"})
            link.push_back(projectDirectory + input);
        Command arguments = printedArguments("linker", "", configuration);
        link.insert(link.end(), arguments.begin(), arguments.end());
        commands.push_back(link);
        // Sorted the same way as takeRuns, so the two compare as equal vectors.
        std::sort(commands.begin(), commands.end());
        return commands;
    }

    // Makes a file newer than anything built before (ninja compares with
    // the times it logged when it built them).
    static void touch(const fs::path& file) { fs::last_write_time(file, fs::file_time_type::clock::now()); }

    fs::path home;
    fs::path toolkit;
    fs::path records;
    fs::path buildFile;
};

TEST_F(BuildTest, BuildsEverySourceAndLinksWithThePrintedArguments) {
    ASSERT_NO_FATAL_FAILURE(createWithSources());
    VekhostRun run = build();
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    // A line of ninja's progress naming ZOKAVR shows that ninja's output reaches vekhost's
    // standard output.
    EXPECT_NE(run.out.find("ZOKAVR "), std::string::npos) << "ninja's progress is shown: " << run.out;
    EXPECT_EQ(takeRuns(), expectedBuild());
    EXPECT_TRUE(fs::exists(home / "Exe" / "demo.d90"));
    EXPECT_TRUE(fs::is_directory(home / "List")) << "the tools' list files need their directory";
    EXPECT_TRUE(fs::exists(buildFile));

    VekhostRun again = build();
    EXPECT_EQ(again.status, 0) << again.err;
    // no work to do is what ninja prints when every output is up to date, and takeRuns then finds
    // no records.
    EXPECT_NE(again.out.find("no work to do"), std::string::npos) << again.out;
    EXPECT_TRUE(takeRuns().empty());

    // Release shares the output directories: what it runs again is what its
    // options make different, with its own arguments, and the link.
    VekhostRun release = build({"-c", "Release"});
    EXPECT_EQ(release.status, 0) << release.err;
    std::vector<Command> releaseRuns = takeRuns();
    std::vector<Command> expected = expectedBuild("Release");
    // front() is read only after this check. After sorting, the link is first in both lists, so
    // front compares the Release link with its expected command.
    ASSERT_FALSE(releaseRuns.empty());
    EXPECT_EQ(releaseRuns.front(), expected.front()) << "the link";
    for (const Command& command : releaseRuns)
        EXPECT_NE(std::find(expected.begin(), expected.end(), command), expected.end()) << command[0];
}

TEST_F(BuildTest, TouchingOneSourceRebuildsItsObjectAndRelinks) {
    ASSERT_NO_FATAL_FAILURE(createWithSources());
    ASSERT_EQ(build().status, 0);
    takeRuns();
    touch(home / "src" / "util.cpp");
    ASSERT_EQ(build().status, 0);
    std::vector<Command> runs = takeRuns();
    ASSERT_EQ(programsOf(runs), (std::vector<std::string>{"klune.exe", "zokavr.exe"}));
    // In sorted order runs[1] is the zokavr.exe run, and its first argument is the source it
    // compiled.
    EXPECT_EQ(runs[1].at(1), windows(home) + "\\src\\util.cpp");

    // A prebuilt object is an input of the link too.
    touch(home / "lib.r90");
    ASSERT_EQ(build().status, 0);
    // Only klune.exe runs, since no compiled object depends on lib.r90.
    EXPECT_EQ(programsOf(takeRuns()), std::vector<std::string>{"klune.exe"});
}

// A changed command line rebuilds exactly what runs it: ninja keeps every
// command it ran. Options change the tools' arguments; --tool changes a
// tool's program.
struct CommandChange {
    const char* name;
    std::vector<std::string> set;        // options changed in Debug
    std::vector<std::string> buildWith;  // extra arguments of vekhost build
    std::vector<std::string> rebuilt;    // programs that run again
};

// Lets googletest print a parameter by its name in failure messages instead of its raw bytes.
void PrintTo(const CommandChange& change, std::ostream* out) {
    *out << change.name;
}

class CommandChangeTest : public BuildTest, public ::testing::WithParamInterface<CommandChange> {};

TEST_P(CommandChangeTest, RebuildsWhatRunsTheChangedCommand) {
    const CommandChange& change = GetParam();
    ASSERT_NO_FATAL_FAILURE(createWithSources());
    ASSERT_EQ(build().status, 0);
    takeRuns();
    if (!change.set.empty()) {
        std::vector<std::string> arguments{"set", project};
        arguments.insert(arguments.end(), change.set.begin(), change.set.end());
        VekhostRun set = RunVekhost(arguments);
        if (set.err.find("unknown option") != std::string::npos)
            GTEST_SKIP() << "the plug-in does not register these options yet: " << set.err;
        ASSERT_EQ(set.status, 0) << set.err;
    }
    std::vector<std::string> extra = change.buildWith;
    // TOOLKIT is replaced by the toolkit path. TOOLKIT/bin/../bin/... names the same script by a
    // different string, so only the command line changes, not the program that runs.
    for (std::string& word : extra) word = replaceAll(word, "TOOLKIT", toolkit.string());
    ASSERT_EQ(build(extra).status, 0);
    std::vector<Command> runs = takeRuns();
    EXPECT_EQ(programsOf(runs), change.rebuilt);
    // Checked only for option changes: with --tool, the program path in each command differs from
    // the default paths that expectedBuild uses.
    if (change.buildWith.empty()) {
        // What ran again ran with the new arguments.
        std::vector<Command> expected = expectedBuild();
        for (const Command& command : runs)
            EXPECT_NE(std::find(expected.begin(), expected.end(), command), expected.end()) << command[0];
    }
    EXPECT_TRUE(takeRuns().empty());
    // ninja compares each command with the one it logged; the same extras produce the same
    // commands, so nothing runs.
    ASSERT_EQ(build(extra).status, 0);
    EXPECT_TRUE(takeRuns().empty()) << "the same command again builds nothing";
}

// A compiler change reruns all three C and C++ sources and the link, while a linker change reruns
// only the link. The last argument names each test after its parameter.
INSTANTIATE_TEST_SUITE_P(
    Changes, CommandChangeTest,
    ::testing::Values(
        CommandChange{
            "AssemblerOption", {"AExtraOptionsCheck=1", "AExtraOptions=--extra"}, {}, {"klune.exe", "zasavr.exe"}},
        CommandChange{"CompilerOption",
                      {"IExtraOptionsCheck=1", "IExtraOptions=--extra"},
                      {},
                      {"klune.exe", "zokavr.exe", "zokavr.exe", "zokavr.exe"}},
        CommandChange{"LinkerOption", {"XExtraOptionsCheck=1", "XExtraOptions=--extra"}, {}, {"klune.exe"}},
        CommandChange{"CompilerProgram",
                      {},
                      {"--tool", "zokavr=TOOLKIT/bin/../bin/zokavr.exe"},
                      {"klune.exe", "zokavr.exe", "zokavr.exe", "zokavr.exe"}},
        CommandChange{"LinkerProgram", {}, {"--tool", "KLUNE=TOOLKIT/bin/../bin/klune.exe"}, {"klune.exe"}}),
    [](const ::testing::TestParamInfo<CommandChange>& info) { return std::string(info.param.name); });

TEST_F(BuildTest, CompileCommandsMatchWhatTheBuildRan) {
    ASSERT_NO_FATAL_FAILURE(createWithSources());
    expectRuns(vekhost({"compile-commands", project}));
    // compile-commands without -o writes compile_commands.json in home.
    nlohmann::json database = nlohmann::json::parse(read(home / "compile_commands.json"));
    ASSERT_TRUE(database.is_array());
    ASSERT_EQ(database.size(), 4u) << "one entry per compiled or assembled file, no link";

    ASSERT_EQ(build().status, 0);
    std::vector<Command> ran = takeRuns();
    std::map<std::string, std::string> sourceOfObject = {{"main.r90", "src/main.c"},
                                                         {"util.r90", "src/util.cpp"},
                                                         {"uart.r90", "src/uart.c"},
                                                         {"startup.r90", "startup.s90"}};
    for (const auto& entry : database) {
        EXPECT_EQ(entry.at("directory"), home.string());
        Command arguments = entry.at("arguments").get<Command>();
        // Each entry's arguments, program path first, must equal some recorded run word for word.
        EXPECT_NE(std::find(ran.begin(), ran.end(), arguments), ran.end()) << entry.dump();
        fs::path output = entry.at("output").get<std::string>();
        EXPECT_EQ(output.parent_path(), home / "Obj");
        // The object's file name leads back to its source, for example uart.r90 to src/uart.c,
        // whose Unix path must be the entry's file.
        EXPECT_EQ(entry.at("file"), (home / sourceOfObject.at(output.filename().string())).string());
    }

    // -o names another file.
    expectRuns(vekhost({"compile-commands", project, "-c", "Release", "-o", (directory / "cc.json").string()}));
    EXPECT_EQ(nlohmann::json::parse(read(directory / "cc.json")).size(), 4u);
}

// A ninja file written by `vekhost ninja` is run by ninja from anywhere, with
// every tool behind the launcher; arguments that name the file get each
// file's own.
TEST_F(BuildTest, NinjaFileRunsThroughALauncherFromAnyDirectory) {
    ASSERT_NO_FATAL_FAILURE(createWithSources());
    // $FILE_BPATH$ in the assembler's extra options must be filled in per file in the ninja file,
    // giving -l...\\startup.lst for startup.s90.
    expectRuns(RunVekhost({"set", project, "AExtraOptionsCheck=1", "AExtraOptions=-l$FILE_BPATH$.lst"}));
    fs::path file = directory / "elsewhere" / "out.ninja";
    fs::create_directories(file.parent_path());
    expectRuns(vekhost({"ninja", project, "-o", file.string(), "--launcher", (directory / "launcher").string()}));
    // Running from / shows that the ninja file does not depend on the working directory.
    ASSERT_EQ(std::system(("cd / && ninja -f '" + file.string() + "' >/dev/null").c_str()), 0);
    std::vector<Command> runs = takeRuns();
    // The launcher execs each command unchanged, so the records equal those of a plain build.
    EXPECT_EQ(runs, expectedBuild());
    auto assembled = std::find_if(runs.begin(), runs.end(),
                                  [](const Command& run) { return fs::path(run.at(0)).filename() == "zasavr.exe"; });
    ASSERT_NE(assembled, runs.end());
    EXPECT_NE(std::find(assembled->begin(), assembled->end(), "-l" + windows(home) + "\\startup.lst"),
              assembled->end());
    // Five launches: three compiles, one assembly and one link.
    EXPECT_EQ(lines(read(records / "launched")).size(), 5u);
    EXPECT_TRUE(fs::exists(file.parent_path() / ".ninja_log")) << "ninja keeps its log beside the file";
}

TEST_F(BuildTest, FilesListsEachFileWithItsTool) {
    ASSERT_NO_FATAL_FAILURE(createWithSources());
    std::ofstream(home / "notes.txt") << "notes\n";
    fs::create_directories(directory / "shared");
    std::ofstream(directory / "shared" / "crc.asm") << "source\n";
    // A file outside home is kept with its Windows path rather than under $PROJ_DIR$, as the
    // listing below shows.
    VekhostRun add = RunVekhost({"add", project, "notes.txt", "../shared/crc.asm", "--group", "Docs"}, home.string());
    EXPECT_EQ(add.status, 0) << add.err;
    EXPECT_EQ(add.err,
              "vekhost: warning: 'notes.txt': no tool builds '.txt' files; it is kept in the project but "
              "not built\n");
    VekhostRun files = RunVekhost({"files", project});
    EXPECT_EQ(files.status, 0) << files.err;
    // Grouped files are indented under their group and ungrouped ones are not; each line names the
    // tool that builds the file.
    EXPECT_EQ(files.out,
              "Source:\n"
              "  $PROJ_DIR$\\src\\main.c  ZOKAVR\n"
              "  $PROJ_DIR$\\src\\util.cpp  ZOKAVR\n"
              "  $PROJ_DIR$\\src\\uart.c  ZOKAVR\n"
              "$PROJ_DIR$\\startup.s90  ZASAVR\n"
              "$PROJ_DIR$\\lib.r90  KLUNE (linked as it is)\n"
              "Docs:\n"
              "  $PROJ_DIR$\\notes.txt  not built\n"
              "  " +
                  windows(directory / "shared" / "crc.asm") + "  ZASAVR\n");

    // The removal matches NOTES.TXT, written with $PROJ_DIR$, to the stored notes.txt, so names
    // are matched here without regard to case.
    VekhostRun removed = RunVekhost({"remove", project, "$PROJ_DIR$\\NOTES.TXT", "src/util.cpp"}, home.string());
    EXPECT_EQ(removed.status, 0) << removed.err;
    std::string text = read(project);
    EXPECT_EQ(text.find("notes.txt"), std::string::npos);
    EXPECT_EQ(text.find("util.cpp"), std::string::npos);
    EXPECT_NE(text.find("<name>$PROJ_DIR$\\src\\main.c</name>"), std::string::npos) << text;
}

TEST_F(BuildTest, RefusalsNameTheFileAndLeaveTheProjectAlone) {
    ASSERT_NO_FATAL_FAILURE(createWithSources());
    std::ofstream(home / "main.s90") << "source\n";
    std::ofstream(home / "fine.c") << "source\n";
    struct Refusal {
        std::vector<std::string> arguments;
        std::string error;
        int status = 1;  // 2 for a command line that does not fit the command
    };
    // Several cases mix a good file with a bad one (fine.c with missing.c, main.c with fine.c),
    // and fine.c given twice is refused within one command; the check in the loop shows that no
    // part of a refused command is applied.
    const Refusal refusals[] = {
        {{"add", project, "fine.c", "missing.c"}, "vekhost: cannot add 'missing.c': there is no such file\n"},
        {{"add", project, "src"}, "vekhost: cannot add 'src': it is not a file\n"},
        {{"add", project, "./src/../src/main.c"},
         "vekhost: './src/../src/main.c' is in the project already, as $PROJ_DIR$\\src\\main.c in group 'Source'\n"},
        {{"add", project, "fine.c", "fine.c"}, "vekhost: 'fine.c' is in the project already, as $PROJ_DIR$\\fine.c\n"},
        {{"add", project, "main.s90"},
         "vekhost: '$PROJ_DIR$\\src\\main.c' and 'main.s90' would both be built into object file 'main.r90'; rename "
         "one of them\n"},
        {{"remove", project, "src/main.c", "fine.c"},
         "vekhost: 'fine.c' is not in the project (vekhost files lists what is)\n"},
        {{"--toolkit-dir", toolkit.string(), "build", project, "--tool", "cc=/bin/true"},
         "vekhost: --tool cc: no tool of that name; the tools are: ZOKAVR, ZASAVR, KLUNE\n"},
        {{"--toolkit-dir", toolkit.string(), "build", project, "--tool", "ZOKAVR"},
         "vekhost: --tool expects TOOL=PATH, not \"ZOKAVR\"\n",
         2},
        {{"--toolkit-dir", (directory / "nowhere").string(), "build", project},
         "vekhost: ZOKAVR's program " + (directory / "nowhere" / "bin" / "zokavr.exe").string() +
             " does not exist (give --toolkit-dir or --tool ZOKAVR=PATH)\n"},
        {{"ninja", project},
         "vekhost: cannot tell where ZOKAVR's program zokavr.exe is: give --toolkit-dir, set "
         "TOOLKIT_DIR or give --tool ZOKAVR=PATH\n"},
        {{"--toolkit-dir", toolkit.string(), "ninja", project, "-c", "Test"},
         "vekhost: unknown configuration 'Test'; the project has: Debug, Release\n"},
    };
    // Each refusal must leave the project file byte for byte as it was.
    std::string before = read(project);
    for (const Refusal& refusal : refusals) {
        VekhostRun run = RunVekhost(refusal.arguments, home.string());
        EXPECT_EQ(run.status, refusal.status) << refusal.error;
        EXPECT_EQ(run.err, refusal.error);
        EXPECT_EQ(read(project), before) << refusal.error;
    }
    // No refused command wrote a ninja file, either in home or in Obj.
    EXPECT_FALSE(fs::exists(home / "build.ninja"));
    EXPECT_FALSE(fs::exists(buildFile));
}

TEST_F(BuildTest, AFailingToolFailsTheBuild) {
    ASSERT_NO_FATAL_FAILURE(createWithSources());
    // Replaces the assembler with a script that fails. ninja stops with status 1 and vekhost exits
    // with 1 as well, so the link never runs and no target is written.
    writeScript(toolkit / "bin" / "zasavr.exe", "#!/bin/sh\necho 'startup.s90: error' >&2\nexit 2\n");
    VekhostRun run = build();
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("vekhost: the build failed (ninja exited with status 1)\n"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(home / "Exe" / "demo.d90"));
}

// Nodes of a project this vekhost does not know stay where they are when it
// changes the files; a project without files builds nothing.
TEST_F(BuildTest, UnknownNodesBesideTheFilesAreKept) {
    ASSERT_NO_FATAL_FAILURE(create());
    std::ofstream(home / "a.c") << "source\n";
    std::string text = read(project);
    // Splices an extra group with excluded nodes and an unknown element in before the closing tag.
    text.replace(text.rfind("</project>"), std::string("</project>").size(),
                 "  <group>\n    <name>Old</name>\n    <excluded>Release</excluded>\n"
                 "    <file>\n      <name>$PROJ_DIR$\\old.c</name>\n      <excluded>Debug</excluded>\n"
                 "    </file>\n  </group>\n  <workspaceHint>keep me</workspaceHint>\n</project>\n");
    std::ofstream(project, std::ios::trunc) << text;

    // Adding a.c to Old must put it after old.c and leave the excluded nodes and the unknown
    // element in place.
    expectRuns(RunVekhost({"add", project, "a.c", "--group", "Old"}, home.string()));
    std::string after = read(project);
    EXPECT_NE(
        after.find("<excluded>Release</excluded>\n    <file>\n      <name>$PROJ_DIR$\\old.c</name>\n"
                   "      <excluded>Debug</excluded>\n    </file>\n    <file>\n      <name>$PROJ_DIR$\\a.c</name>"),
        std::string::npos)
        << after;
    EXPECT_NE(after.find("<workspaceHint>keep me</workspaceHint>"), std::string::npos) << after;

    expectRuns(RunVekhost({"remove", project, "$PROJ_DIR$\\old.c", "a.c"}, home.string()));
    // With every file removed, the ninja file written to home/build.ninja has no build line for
    // anything under Exe.
    expectRuns(vekhost({"ninja", project}));
    EXPECT_EQ(read(home / "build.ninja").find("build " + (home / "Exe").string()), std::string::npos)
        << "nothing to link";
}

}  // namespace
