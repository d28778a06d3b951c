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

    std::filesystem::path directory;
    std::string project;
};
