// Golden command lines, one tool per case: every tests/golden/<folder>/NAME.case
// builds a project the way a user would and states the exact arguments one
// tool must get for it. A case reads top to bottom:
//
//   # What the case shows (comment lines anywhere before "args:").
//   base-dir: C:\Projects\golden      (optional; this is the default)
//   toolkit-dir: C:\Toolkit           (optional; this is the default)
//   from: older.vkp                   (optional: start from this stored project,
//                                      beside the case, instead of `vekhost new`)
//   config: Release                   (the configuration for what follows; Debug at first)
//   set: NAME=VALUE                   (one `vekhost set`; the text after "set: " is one argument)
//   + more                            (continues the previous value after a line break)
//   stderr: converted from an older option set
//                                     (optional: a line `args` must print on standard error)
//   args: TOOL
//   ...every line after "args:" is exactly what `vekhost args PROJECT -c CONFIG TOOL` prints.
//
// The expected lines are worked out by hand. VEK_UPDATE_GOLDEN=1 rewrites them
// from the current output, only to review a difference before committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "RunVekhost.h"

namespace {

namespace fs = std::filesystem;

struct SetStep {
    std::string config;
    std::string assignment;
};

struct GoldenCase {
    std::string baseDir = "C:\\Projects\\golden";
    std::string toolkitDir = "C:\\Toolkit";
    std::string from;
    std::vector<SetStep> sets;
    std::vector<std::string> stderrLines;
    std::string config = "Debug";
    std::string tool;
    std::string head;  // the case up to and including its "args:" line
    std::string expected;
};

bool startsWith(const std::string& line, const char* prefix) {
    return line.rfind(prefix, 0) == 0;
}

GoldenCase readCase(const fs::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    GoldenCase golden;
    std::string line;
    std::ostringstream head, expected;
    bool inExpected = false;
    while (std::getline(in, line)) {
        if (inExpected) {
            expected << line << "\n";
            continue;
        }
        head << line << "\n";
        auto rest = [&](const char* prefix) { return line.substr(std::string(prefix).size()); };
        if (line.empty() || startsWith(line, "#")) continue;
        if (startsWith(line, "base-dir: "))
            golden.baseDir = rest("base-dir: ");
        else if (startsWith(line, "toolkit-dir: "))
            golden.toolkitDir = rest("toolkit-dir: ");
        else if (startsWith(line, "from: "))
            golden.from = rest("from: ");
        else if (startsWith(line, "config: "))
            golden.config = rest("config: ");
        else if (startsWith(line, "set: "))
            golden.sets.push_back({golden.config, rest("set: ")});
        else if (startsWith(line, "+ ") && !golden.sets.empty())
            golden.sets.back().assignment += "\n" + rest("+ ");
        else if (startsWith(line, "stderr: "))
            golden.stderrLines.push_back(rest("stderr: "));
        else if (startsWith(line, "args: ")) {
            golden.tool = rest("args: ");
            inExpected = true;
        } else {
            error = "unknown line '" + line + "'";
            return golden;
        }
    }
    if (golden.tool.empty()) error = "no 'args: TOOL' line";
    golden.head = head.str();
    golden.expected = expected.str();
    return golden;
}

std::vector<fs::path> caseFiles() {
    std::vector<fs::path> cases;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(VEK_TEST_DATA_DIR) / "golden"))
        if (entry.path().extension() == ".case") cases.push_back(entry.path());
    std::sort(cases.begin(), cases.end());
    return cases;
}

TEST(GoldenCases, EveryCaseGivesItsToolExactlyItsArguments) {
    const bool update = std::getenv("VEK_UPDATE_GOLDEN") != nullptr;
    fs::path scratch = fs::temp_directory_path() / ("vekhost-golden-" + std::to_string(getpid()));
    for (const fs::path& file : caseFiles()) {
        SCOPED_TRACE(file.string());
        std::string error;
        GoldenCase golden = readCase(file, error);
        ASSERT_TRUE(error.empty()) << error;

        fs::remove_all(scratch);
        fs::create_directories(scratch);
        fs::path project = scratch / "golden.vkp";
        if (golden.from.empty()) {
            VekhostRun created = RunVekhost({"new", project.string()});
            ASSERT_EQ(created.status, 0) << created.err;
        } else {
            fs::copy_file(file.parent_path() / golden.from, project);
        }
        const std::vector<std::string> machine = {"--base-dir", golden.baseDir, "--toolkit-dir", golden.toolkitDir};
        bool setFailed = false;
        for (const SetStep& step : golden.sets) {
            std::vector<std::string> arguments = {"set", project.string(), "-c", step.config, step.assignment};
            arguments.insert(arguments.end(), machine.begin(), machine.end());
            VekhostRun set = RunVekhost(arguments);
            EXPECT_EQ(set.status, 0) << "set " << step.assignment << ": " << set.err;
            setFailed |= set.status != 0;
        }
        if (setFailed) continue;

        std::vector<std::string> arguments = {"args", project.string(), "-c", golden.config, golden.tool};
        arguments.insert(arguments.end(), machine.begin(), machine.end());
        VekhostRun run = RunVekhost(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        for (const std::string& line : golden.stderrLines)
            EXPECT_NE(run.err.find(line), std::string::npos) << "standard error lacks '" << line << "': " << run.err;
        if (update) {
            std::ofstream(file, std::ios::binary) << golden.head << run.out;
            continue;
        }
        EXPECT_EQ(run.out, golden.expected);
    }
    fs::remove_all(scratch);
}

}  // namespace
