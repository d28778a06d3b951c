#pragma once

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// What the child sets up for itself before it runs vekhost.
struct VekhostSetup {
    std::optional<uid_t> user;  // runs as this user (and its own group only); needs root
    std::optional<gid_t> group;
    rlim_t fileSizeLimit = RLIM_INFINITY;
};

// vekhost started in the background, for tests that run several at once,
// signal one while it works, or run it as another user or under a limit.
// Arguments arrive exactly as given (no shell in between).
class VekhostProcess {
public:
    using Setup = VekhostSetup;
    struct Result {
        int status = -1;  // the exit status, or -1 when a signal ended it
        int signal = 0;   // the signal that ended it, or 0
        std::string out;
        std::string err;
    };

    explicit VekhostProcess(const std::vector<std::string>& arguments, const Setup& setup = Setup()) {
        static std::atomic<int> counter{0};
        scratch_ = std::filesystem::temp_directory_path() /
                   ("vekhost-process-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(scratch_);
        std::string out = (scratch_ / "out").string(), err = (scratch_ / "err").string();
        pid_ = fork();
        if (pid_ == 0) {
            int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(outFd, 1);
            dup2(errFd, 2);
            unsetenv("VEKHOST_PLUGIN");
            unsetenv("TOOLKIT_DIR");
            // A signal test must not leave a core file in the test's directory.
            struct rlimit none {
                0, 0
            };
            setrlimit(RLIMIT_CORE, &none);
            if (setup.fileSizeLimit != RLIM_INFINITY) {
                struct rlimit size {
                    setup.fileSizeLimit, setup.fileSizeLimit
                };
                if (setrlimit(RLIMIT_FSIZE, &size) != 0) _exit(125);
            }
            if (setup.user) {
                gid_t group = setup.group.value_or(*setup.user);
                if (setgroups(0, nullptr) != 0 || setgid(group) != 0 || setuid(*setup.user) != 0) _exit(124);
            }
            std::vector<char*> argv{const_cast<char*>(VEKHOST_PATH)};
            for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            execv(VEKHOST_PATH, argv.data());
            _exit(127);
        }
    }
    ~VekhostProcess() {
        if (pid_ > 0 && !waited_) Wait();
        std::filesystem::remove_all(scratch_);
    }
    VekhostProcess(const VekhostProcess&) = delete;
    VekhostProcess& operator=(const VekhostProcess&) = delete;

    pid_t Pid() const { return pid_; }

    Result Wait() {
        Result result;
        int status = 0;
        waitpid(pid_, &status, 0);
        waited_ = true;
        if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
        result.out = slurp(scratch_ / "out");
        result.err = slurp(scratch_ / "err");
        return result;
    }

    // Runs vekhost to its end.
    static Result Run(const std::vector<std::string>& arguments, const Setup& setup = Setup()) {
        return VekhostProcess(arguments, setup).Wait();
    }

private:
    static std::string slurp(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    pid_t pid_ = -1;
    bool waited_ = false;
    std::filesystem::path scratch_;
};
