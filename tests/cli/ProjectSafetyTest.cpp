// Project files under attack, faults and concurrency, met as a user meets
// them through vekhost: a save cannot be redirected, interrupted or raced
// into losing anything; links, owner and the nodes around <project>
// survive; what could not be kept as written is refused naming the option.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "ProjectFixture.h"
#include "RunVekhost.h"
#include "VekhostProcess.h"

namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// Replaces the first occurrence of from in the file, which must hold it.
void replaceInFile(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = read(file);
    size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    write(file, text.replace(at, from.size(), to));
}

// Files in the directory whose names say they are a temporary file of
// demo.vkp (".demo.vkp." and six characters).
std::vector<std::string> temporaries(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(".demo.vkp.", 0) == 0) names.push_back(name);
    }
    return names;
}

// Reports each file created in a directory whose name starts with prefix,
// as soon as the kernel tells, to a function run on a thread of its own.
class CreationWatch {
public:
    CreationWatch(const fs::path& directory, std::string prefix, std::function<void(const fs::path&)> onCreate)
        : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(fd_, directory.c_str(), IN_CREATE);
        thread_ = std::thread([this, directory, prefix, onCreate] {
            alignas(inotify_event) char buffer[4096];
            while (!stop_) {
                pollfd wait{fd_, POLLIN, 0};
                if (poll(&wait, 1, 10) <= 0) continue;
                ssize_t length = ::read(fd_, buffer, sizeof buffer);
                for (ssize_t at = 0; at < length;) {
                    const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                    std::string name = event->len ? event->name : "";
                    if (name.rfind(prefix, 0) == 0) onCreate(directory / name);
                    at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                }
            }
        });
    }
    ~CreationWatch() {
        stop_ = true;
        thread_.join();
        close(fd_);
    }

private:
    int fd_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

class ProjectSafety : public VekhostProject {
protected:
    std::string get(const std::string& option, const std::string& file = "") {
        VekhostRun run = RunVekhost({"get", file.empty() ? project : file, option});
        EXPECT_EQ(run.status, 0) << run.err;
        return run.out;
    }
    // What vekhost says when it refuses to write the project.
    std::string cannotWrite(const std::string& reason) const {
        return "vekhost: cannot write project '" + project + "': " + reason + "\n";
    }
};

// Another user of a shared directory swaps the temporary file for a link to a
// file of the saving user's as soon as it appears. The content goes through
// the descriptor that created the file, so the linked file is never written;
// the swap is noticed before the rename and the project stays as it was.
TEST_F(ProjectSafety, ASwappedTemporaryFileNeverRedirectsTheSave) {
    create();
    fs::path victim = directory / "only-mine.txt";
    write(victim, "nobody else writes this\n");
    std::atomic<int> swaps{0};
    {
        CreationWatch attacker(directory, ".demo.vkp.", [&](const fs::path& temporary) {
            if (unlink(temporary.c_str()) != 0) return;  // already renamed: too late
            if (symlink(victim.c_str(), temporary.c_str()) == 0) ++swaps;
        });
        // Twenty rounds, and more (up to 200) while the attacker, slowed down
        // by a busy machine, has not yet got in once.
        for (int round = 0; round < 200 && (round < 20 || swaps == 0); ++round) {
            std::string before = read(project);
            VekhostRun run = RunVekhost({"set", project, "ObjPath=Obj" + std::to_string(round)});
            ASSERT_EQ(read(victim), "nobody else writes this\n") << "round " << round;
            const std::string refused =
                "vekhost: cannot write project '" + project + "': another program replaced its temporary file";
            if (run.status == 0) {
                EXPECT_FALSE(fs::is_symlink(project)) << "round " << round;
                EXPECT_EQ(get("ObjPath"), "ObjPath=Obj" + std::to_string(round) + "\n");
            } else if (fs::is_symlink(project)) {
                // The swap fell between the last check and the rename (a few
                // microseconds): said so, and nothing was written through it.
                EXPECT_EQ(run.err, refused + " during the save; '" + project + "' is not what vekhost wrote\n");
                fs::remove(project);
                write(project, before);
            } else {
                EXPECT_EQ(run.err.rfind(refused + " '" + directory.string() + "/.demo.vkp.", 0), 0u) << run.err;
                EXPECT_NE(run.err.find("' during the save; nothing was written\n"), std::string::npos) << run.err;
                EXPECT_EQ(read(project), before);
            }
        }
    }
    EXPECT_GT(swaps, 0) << "the attack never got its chance";
}

// Two runs change different options of one project at the same time: both
// succeed and both changes are in the file, in every round.
TEST_F(ProjectSafety, ConcurrentChangesAreNeverLost) {
    create();
    for (int round = 0; round < 25; ++round) {
        std::string n = std::to_string(round);
        VekhostProcess objects({"set", project, "ObjPath=Obj" + n});
        VekhostProcess lists({"set", project, "ListPath=List" + n});
        VekhostProcess::Result a = objects.Wait(), b = lists.Wait();
        ASSERT_EQ(a.status, 0) << a.err;
        ASSERT_EQ(b.status, 0) << b.err;
        VekhostRun both = RunVekhost({"get", project, "ObjPath", "ListPath"});
        ASSERT_EQ(both.out, "ObjPath=Obj" + n + "\nListPath=List" + n + "\n") << "round " << round;
    }
    EXPECT_EQ(temporaries(directory), std::vector<std::string>{});
}

// A run that finds the project locked waits; when the holder replaces the
// file meanwhile (as a save does), the waiting run works on the new file.
TEST_F(ProjectSafety, ARunWaitsForTheLockAndThenReadsTheFileAsTheHolderLeftIt) {
    create();
    // Not inherited by vekhost: it would hold the lock itself.
    int held = open(project.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    VekhostProcess waiting({"set", project, "ObjPath=Waited"});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(waitpid(waiting.Pid(), nullptr, WNOHANG), 0) << "did not wait for the lock";

    // The holder's own save: a new file renamed over the project.
    std::string changed = read(project);
    size_t at = changed.find("<state>List</state>");
    ASSERT_NE(at, std::string::npos);
    changed.replace(at, 19, "<state>ByHolder</state>");
    write(directory / "replacement", changed);
    fs::rename(directory / "replacement", project);
    close(held);

    VekhostProcess::Result result = waiting.Wait();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(RunVekhost({"get", project, "ObjPath", "ListPath"}).out, "ObjPath=Waited\nListPath=ByHolder\n");
}

// Temporary files a killed save left are removed by the next run that holds
// the project's lock; files that only look alike are not.
TEST_F(ProjectSafety, TemporaryFilesOfKilledSavesAreRemoved) {
    create();
    write(directory / ".demo.vkp.Ab3xY9", "half a project");
    ASSERT_EQ(symlink("/etc/passwd", (directory / ".demo.vkp.Qq0Qq0").c_str()), 0);
    write(directory / ".demo.vkp.notmine", "keep");
    write(directory / ".other.vkp.Ab3xY9", "keep");
    VekhostRun run = RunVekhost({"set", project, "ObjPath=Obj2"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(fs::exists(fs::symlink_status(directory / ".demo.vkp.Ab3xY9")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(directory / ".demo.vkp.Qq0Qq0")));
    EXPECT_TRUE(fs::exists(directory / ".demo.vkp.notmine"));
    EXPECT_TRUE(fs::exists(directory / ".other.vkp.Ab3xY9"));
}

// A signal that ends vekhost during a save takes the temporary file with it.
// The file-size limit makes the signal arrive in the middle of the writing
// every time; SIGTERM is sent as soon as the temporary file appears.
TEST_F(ProjectSafety, ASignalDuringTheSaveLeavesNoTemporaryFile) {
    create();
    std::string before = read(project);
    VekhostProcess::Setup small;
    small.fileSizeLimit = before.size() / 2;
    VekhostProcess::Result limited = VekhostProcess::Run({"set", project, "ObjPath=Obj2"}, small);
    EXPECT_EQ(limited.signal, SIGXFSZ) << limited.status << limited.err;
    EXPECT_EQ(temporaries(directory), std::vector<std::string>{});
    EXPECT_EQ(read(project), before);

    // Enough lines in a field that writing them takes a while.
    std::string lines;
    for (int i = 0; i < 200000; ++i) lines += "<state>SYMBOL_" + std::to_string(i) + "=1</state>";
    replaceInFile(project, "<name>ADefines</name>\n        <state></state>", "<name>ADefines</name>" + lines);
    before = read(project);
    std::atomic<pid_t> target{0};
    bool interrupted = false;
    {
        CreationWatch watch(directory, ".demo.vkp.", [&](const fs::path&) {
            if (pid_t pid = target.exchange(0)) kill(pid, SIGTERM);
        });
        for (int attempt = 0; attempt < 5 && !interrupted; ++attempt) {
            VekhostProcess run({"set", project, "ObjPath=Obj" + std::to_string(attempt)});
            target = run.Pid();
            VekhostProcess::Result result = run.Wait();
            target = 0;
            interrupted = result.signal == SIGTERM;
            if (interrupted) {
                EXPECT_EQ(read(project), before);
            }
            before = read(project);
        }
    }
    EXPECT_TRUE(interrupted) << "the save always ended before the signal came";
    EXPECT_EQ(temporaries(directory), std::vector<std::string>{});
}

// A symbolic link stays a link, however many there are on the way; the file
// at the end of the chain gets the change, in its own directory.
TEST_F(ProjectSafety, SymbolicLinksStayLinksAndTheirTargetIsSaved) {
    fs::create_directories(directory / "real");
    fs::create_directories(directory / "elsewhere");
    VekhostRun created = RunVekhost({"new", (directory / "real" / "demo.vkp").string()});
    ASSERT_EQ(created.status, 0) << created.err;
    fs::create_symlink("real/demo.vkp", directory / "demo.vkp");
    fs::create_symlink("../demo.vkp", directory / "elsewhere" / "link.vkp");

    std::string link = (directory / "elsewhere" / "link.vkp").string();
    VekhostRun run = RunVekhost({"set", link, "ObjPath=ThroughLinks"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(directory / "demo.vkp"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(get("ObjPath", (directory / "real" / "demo.vkp").string()), "ObjPath=ThroughLinks\n");
    EXPECT_EQ(temporaries(directory / "real"), std::vector<std::string>{});

    // A loop of links is an error, not a hang.
    fs::create_symlink("loop-b.vkp", directory / "loop-a.vkp");
    fs::create_symlink("loop-a.vkp", directory / "loop-b.vkp");
    VekhostRun loop = RunVekhost({"set", (directory / "loop-a.vkp").string(), "ObjPath=x"});
    EXPECT_EQ(loop.status, 1);
    EXPECT_EQ(loop.err, "vekhost: cannot read project '" + (directory / "loop-a.vkp").string() +
                            "': Too many levels of symbolic links\n");
}

// Replacing a hard-linked file would split it from its other names; writing
// it in place could leave it half-written. It is refused, naming the count.
TEST_F(ProjectSafety, AHardLinkedProjectIsRefusedNamingItsLinks) {
    create();
    fs::create_hard_link(project, directory / "second-name.vkp");
    fs::create_hard_link(project, directory / "third-name.vkp");
    std::string before = read(project);
    VekhostRun run = RunVekhost({"set", project, "ObjPath=Split"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, cannotWrite("it has 3 hard links; replacing it would split them, and writing it in place "
                                   "could leave it half-written (a symbolic link can share it instead)"));
    EXPECT_EQ(read(project), before);
    EXPECT_EQ(fs::hard_link_count(project), 3u);
    EXPECT_EQ(temporaries(directory), std::vector<std::string>{});
}

// The permission bits always survive a save; owner and group survive a save
// by root (the case where they used to be lost: a user's 0600 project became
// root's and unreadable to the user).
TEST_F(ProjectSafety, ModeOwnerAndGroupSurviveASave) {
    create();
    fs::permissions(project, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(project.c_str(), 65534, 65534), 0);
    }
    VekhostRun run = RunVekhost({"set", project, "ObjPath=Kept"});
    ASSERT_EQ(run.status, 0) << run.err;
    struct stat status;
    ASSERT_EQ(stat(project.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(status.st_uid, 65534u);
        EXPECT_EQ(status.st_gid, 65534u);
    }
    EXPECT_EQ(get("ObjPath"), "ObjPath=Kept\n");
}

// A user who could not write the file in place must not replace it through a
// writable directory, nor take it over from its owner. Needs root to set the
// scene for another user.
TEST_F(ProjectSafety, AFileTheUserMayNotWriteOrOwnIsNotReplaced) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to run vekhost as another user";
    create();
    fs::permissions(directory, fs::perms::all);  // anyone may create files here
    VekhostProcess::Setup nobody;
    nobody.user = 65534;

    struct Case {
        fs::perms mode;
        std::string message;
    };
    const Case cases[] = {
        {fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read,
         cannotWrite("this user may not write it: Permission denied")},
        {fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write |
             fs::perms::others_read | fs::perms::others_write,
         cannotWrite("it belongs to user 0 and group 0, which a file written by this user cannot keep "
                     "(Operation not permitted)")},
    };
    for (const Case& c : cases) {
        fs::permissions(project, c.mode);
        std::string before = read(project);
        VekhostProcess::Result run = VekhostProcess::Run({"set", project, "ObjPath=Taken"}, nobody);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, c.message);
        EXPECT_EQ(read(project), before);
        struct stat status;
        ASSERT_EQ(stat(project.c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, 0u);
        EXPECT_EQ(temporaries(directory), std::vector<std::string>{});
    }
}

// A hand-written project around one option node, for refusals that name a
// line and column.
std::string projectWithObjPath(const std::string& state, const std::string& extra = "") {
    return "<project>\n"
           "  <fileVersion>1</fileVersion>\n" +
           extra +
           "  <configuration>\n"
           "    <name>Debug</name>\n"
           "    <debug>1</debug>\n"
           "    <settings>\n"
           "      <name>General</name>\n"
           "      <option><name>ObjPath</name><state>" +
           state +
           "</state></option>\n"
           "    </settings>\n"
           "  </configuration>\n"
           "</project>\n";
}

// Text that would reach the command line cut short is refused, on load and
// on set, naming the option; the file is left as it is.
TEST_F(ProjectSafety, NulAndTextThatIsNotUtf8AreRefusedNamingTheOption) {
    struct Case {
        const char* what;
        std::string file;
        std::string message;  // after "vekhost: <project>: "
    };
    const Case cases[] = {
        {"NUL reference", projectWithObjPath("Obj&#0;X"),
         "configuration 'Debug', option 'ObjPath': the character reference &#0; names NUL, which would cut the text "
         "short there (line 8, column 45)"},
        {"hexadecimal NUL reference", projectWithObjPath("Obj&#x000;"),
         "configuration 'Debug', option 'ObjPath': the character reference &#x000; names NUL, which would cut the "
         "text short there (line 8, column 45)"},
        {"byte that is not UTF-8", projectWithObjPath("Obj\xFF"),
         "configuration 'Debug', option 'ObjPath': the text is not UTF-8: byte 0xFF at position 3 starts no valid "
         "sequence (line 8, column 42)"},
        {"reference past U+10FFFF in a kept node", projectWithObjPath("Obj", "  <extra note=\"&#x110000;\"/>\n"),
         "line 3, column 16: the character reference &#x110000; names no character"},
        {"NUL byte", projectWithObjPath(std::string("Obj\0", 4)),
         "line 8, column 45: a NUL byte, which XML text cannot hold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(project, c.file);
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"set", project, "ListPath=x"}, {"get", project}, {"args", project, "--all"}}) {
            VekhostRun run = RunVekhost(command);
            EXPECT_EQ(run.status, 1) << command[0];
            EXPECT_EQ(run.err, "vekhost: " + project + ": " + c.message + "\n") << command[0];
        }
        EXPECT_EQ(read(project), c.file);
    }

    fs::remove(project);
    create();
    std::string before = read(project);
    VekhostRun set = RunVekhost({"set", project, "ObjPath=Obj\xFF"});
    EXPECT_EQ(set.status, 1);
    EXPECT_EQ(set.err,
              "vekhost: option 'ObjPath': the text is not UTF-8: byte 0xFF at position 3 starts no valid "
              "sequence\n");
    EXPECT_EQ(read(project), before);
}

// Kept nodes nested without end: up to the bound they are kept and written
// back in about the size they came in; beyond it the file is refused, naming
// the bound and the place, and left as it is.
TEST_F(ProjectSafety, DeepNestingIsBoundedAndWrittenBackLinearly) {
    auto nested = [](int levels) {
        // <project> and <configuration> are levels 1 and 2.
        std::string text = "<project><fileVersion>1</fileVersion><configuration><name>Debug</name><debug>1</debug>";
        for (int i = 0; i < levels - 2; ++i) text += "<a>";
        for (int i = 0; i < levels - 2; ++i) text += "</a>";
        return text + "</configuration></project>";
    };
    for (int levels : {65, 10000}) {
        write(project, nested(levels));
        VekhostRun run = RunVekhost({"set", project, "ObjPath=x"});
        EXPECT_EQ(run.status, 1);
        // The 63rd <a>, after 86 characters of the project's own, is the 65th level.
        EXPECT_EQ(run.err, "vekhost: " + project +
                               ": line 1, column 274: elements nest deeper than 64 levels, the most a project file "
                               "may hold\n");
        EXPECT_EQ(read(project), nested(levels));
    }
    write(project, nested(64));
    EXPECT_EQ(RunVekhost({"get", project, "ObjPath"}).status, 0);

    // A thousand kept chains 60 levels deep.
    fs::remove(project);
    create();
    std::string chain;
    for (int i = 0; i < 58; ++i) chain += "<k>";
    for (int i = 0; i < 58; ++i) chain += "</k>";
    std::string chains;
    for (int i = 0; i < 1000; ++i) chains += chain;
    replaceInFile(project, "<debug>1</debug>", "<debug>1</debug>" + chains);
    size_t size = read(project).size();
    VekhostRun run = RunVekhost({"set", project, "ObjPath=Deep"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::string saved = read(project);
    EXPECT_LT(saved.size(), size * 2) << "written back " << saved.size() << " bytes from " << size;
    size_t kept = 0;  // "<k>", and "<k />" or "<k/>" for the innermost
    for (size_t at = saved.find("<k"); at != std::string::npos; at = saved.find("<k", at + 1)) ++kept;
    EXPECT_EQ(kept, 58000u) << "every chain kept whole";
    // Written back as it reads: a second save changes nothing.
    ASSERT_EQ(RunVekhost({"set", project, "ObjPath=Deep"}).status, 0);
    EXPECT_EQ(read(project), saved);
}

// A change that leaves a tool unable to give its command line is saved (the
// base directory may be another on another machine) and reported at once.
TEST_F(ProjectSafety, SetWarnsWhenAToolsCommandLineCanNoLongerBeProduced) {
    create();
    VekhostRun run = RunVekhost({"--base-dir", "C:\\p", "set", project, "ObjPath=..\\..\\x"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("vekhost: warning: configuration 'Debug': option 'AObjPrefix' cannot give its arguments: "
                           "path is at root level (no command line for ZASAVR); the change is saved\n"),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(std::regex_match(run.err, std::regex("(vekhost: warning: [^\n]*; the change is saved\n)+"))) << run.err;
    EXPECT_EQ(get("ObjPath"), "ObjPath=..\\..\\x\n");
    EXPECT_EQ(RunVekhost({"--base-dir", "C:\\p", "args", project, "assembler"}).status, 1);
    // Given again, the value changes nothing: nothing is saved, so there is
    // no change to warn about.
    VekhostRun again = RunVekhost({"--base-dir", "C:\\p", "set", project, "ObjPath=..\\..\\x"});
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.err, "");
    // Nothing to say when every command line can be produced.
    VekhostRun fine = RunVekhost({"set", project, "ObjPath=Obj"});
    EXPECT_EQ(fine.err, "");
}

// Comments, processing instructions and a document type around <project>
// are the user's; a save keeps them where they were.
TEST_F(ProjectSafety, NodesAroundTheProjectSurviveASave) {
    create();
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const std::string head = "<!DOCTYPE project>\n<!-- kept by hand: do not remove -->\n<?editor fold=\"all\"?>\n";
    std::string text = read(project);
    ASSERT_EQ(text.rfind(declaration, 0), 0u);
    write(project, declaration + head + text.substr(declaration.size()) + "<!-- trailing note -->\n");
    VekhostRun run = RunVekhost({"set", project, "ObjPath=Kept"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::string saved = read(project);
    EXPECT_EQ(saved.rfind(declaration + head + "<project>\n", 0), 0u) << saved.substr(0, 200);
    EXPECT_EQ(saved.substr(saved.size() - 34), "</project>\n<!-- trailing note -->\n");
}

// A project of another target holds none of this plug-in's settings; reading
// it as an AVR project would turn it into one on the next save.
TEST_F(ProjectSafety, AnotherTargetsProjectIsRefused) {
    const std::string arm =
        "<project><fileVersion>1</fileVersion><configuration><name>Debug</name><debug>1</debug>"
        "<settings><name>ICCARM</name><option><name>CCOptimization</name><state>3</state></option></settings>"
        "<settings><name>ILINKARM</name></settings><settings><name>ICCARM</name></settings></configuration>"
        "</project>";
    write(project, arm);
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"set", project, "ObjPath=x"}, {"get", project}, {"args", project, "--all"}}) {
        VekhostRun run = RunVekhost(command);
        EXPECT_EQ(run.status, 1) << command[0];
        EXPECT_EQ(run.err, "vekhost: " + project +
                               ": not a project for this target: it keeps settings for ICCARM and ILINKARM, none for "
                               "General, KLUNE, ZOKAVR, ZASAVR or Korvid\n")
            << command[0];
    }
    EXPECT_EQ(read(project), arm);
}

// A stored selection beyond an option's choices (another plug-in version's)
// opens with a warning naming the option and the value; the option has its
// default, which the next save stores.
TEST_F(ProjectSafety, AStoredChoiceTheOptionDoesNotOfferOpensWithItsDefault) {
    create();
    replaceInFile(project, "<name>Variant Processor</name>\n        <version>0</version>\n        <state>0</state>",
                  "<name>Variant Processor</name>\n        <version>0</version>\n        <state>99</state>");
    std::string before = read(project);
    const std::string warning = "vekhost: warning: " + project +
                                ": configuration 'Debug', option 'Variant Processor': stored choice 99 is not one of "
                                "its choices (0 to 34); it has its default until the project is saved\n";
    VekhostRun get = RunVekhost({"get", project, "--raw", "Variant Processor"});
    EXPECT_EQ(get.status, 0);
    EXPECT_EQ(get.out, "Variant Processor=0\n");
    EXPECT_EQ(get.err, warning);
    EXPECT_EQ(read(project), before);

    VekhostRun set = RunVekhost({"set", project, "ObjPath=Saved"});
    EXPECT_EQ(set.status, 0);
    EXPECT_EQ(set.err, warning);
    VekhostRun after = RunVekhost({"get", project, "--raw", "Variant Processor"});
    EXPECT_EQ(after.out + after.err, "Variant Processor=0\n");
}

}  // namespace
