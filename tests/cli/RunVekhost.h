#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// What one run of vekhost printed and returned.
struct VekhostRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the built vekhost with the arguments exactly as given (no shell in
// between, so texts with blanks, backslashes or line breaks arrive intact),
// in directory `cwd` when given; standard output goes to `output` (a file
// such as /dev/full) instead of being collected when that is given.
inline VekhostRun RunVekhost(const std::vector<std::string>& arguments, const std::string& cwd = "",
                             const std::string& output = "") {
    std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("vekhost-run-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);
    std::string outFile = (scratch / "out").string(), errFile = (scratch / "err").string();
    pid_t child = fork();
    if (child == 0) {
        int out = open((output.empty() ? outFile : output).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(err, 2);
        if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
        unsetenv("VEKHOST_PLUGIN");
        unsetenv("TOOLKIT_DIR");
        std::vector<char*> argv{const_cast<char*>(VEKHOST_PATH)};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(VEKHOST_PATH, argv.data());
        _exit(127);
    }
    VekhostRun run;
    int status = 0;
    waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    auto slurp = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    run.out = slurp(outFile);
    run.err = slurp(errFile);
    std::filesystem::remove_all(scratch);
    return run;
}
