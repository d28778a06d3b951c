#pragma once

// A scratch directory with a project in it, for tests that run vekhost.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "RunVekhost.h"

inline std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The last line of every page `vekhost page` shows.
inline const std::string kLegend =
    "marks: [x]/[ ] check box, (o)/( ) radio button, [.. v] list, [..] field, <..> button, * chosen, - not offered "
    "now, {Name} the option it sets, (disabled) greyed out\n";

class VekhostProject : public ::testing::Test {
protected:
    VekhostProject() {
        // Parameterised tests are named "Test/Case": one directory all the same.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        directory = std::filesystem::temp_directory_path() / ("vekhost-cli-" + name + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
        project = (directory / "demo.vkp").string();
    }
    ~VekhostProject() override { std::filesystem::remove_all(directory); }

    // A project made by `vekhost new`.
    void create() {
        VekhostRun run = RunVekhost({"new", project});
        ASSERT_EQ(run.status, 0) << run.err;
        ASSERT_EQ(run.err, "");
    }

    // `vekhost set` and `get` on the project, in a configuration (Debug by default).
    VekhostRun set(std::vector<std::string> assignments, const std::string& config = "Debug") {
        assignments.insert(assignments.begin(), {"set", project, "-c", config});
        return RunVekhost(assignments);
    }
    std::string get(const std::string& name, const std::string& config = "Debug") {
        VekhostRun run = RunVekhost({"get", project, "-c", config, name});
        EXPECT_EQ(run.status, 0) << run.err;
        return run.out;
    }
    // The edit is refused with exactly this error line and nothing is written.
    void expectRefused(std::vector<std::string> assignments, const std::string& error,
                       const std::string& config = "Debug") {
        SCOPED_TRACE(assignments.back());
        std::string before = read(project);
        VekhostRun run = set(std::move(assignments), config);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "vekhost: " + error + "\n");
        EXPECT_EQ(read(project), before);
    }
    // The edit is refused because the option is greyed out, and nothing is written.
    void expectDisabled(const std::string& assignment, const std::string& config = "Debug") {
        SCOPED_TRACE(assignment);
        std::string before = read(project);
        VekhostRun run = set({assignment}, config);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("option '" + assignment.substr(0, assignment.find('=')) + "' is disabled"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(read(project), before);
    }

    std::filesystem::path directory;
    std::string project;
};
