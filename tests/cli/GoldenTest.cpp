// Every project under tests/golden/ with the exact command lines it must
// produce. A case is NAME.vkp and NAME.args; NAME.args starts with optional
// directive lines
//   # base-dir: C:\Projects\golden
//   # toolkit-dir: C:\Toolkit
// (these two are the defaults) followed by exactly what
//   vekhost args NAME.vkp --all --base-dir ... --toolkit-dir ...
// prints. Run with VEK_UPDATE_GOLDEN=1 to rewrite the expectations from the
// current output, then review the difference before committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "RunVekhost.h"

namespace {

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Expectation {
    std::string header;  // the directive lines as written
    std::string baseDir = "C:\\Projects\\golden";
    std::string toolkitDir = "C:\\Toolkit";
    std::string output;
};

Expectation readExpectation(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    Expectation expectation;
    std::string line;
    std::ostringstream output;
    bool inHeader = true;
    while (std::getline(in, line)) {
        if (inHeader && line.rfind("# ", 0) == 0) {
            expectation.header += line + "\n";
            if (line.rfind("# base-dir: ", 0) == 0) expectation.baseDir = line.substr(12);
            if (line.rfind("# toolkit-dir: ", 0) == 0) expectation.toolkitDir = line.substr(15);
            continue;
        }
        inHeader = false;
        output << line << "\n";
    }
    expectation.output = output.str();
    return expectation;
}

TEST(Golden, EveryProjectProducesItsCommandLines) {
    std::filesystem::path directory = std::filesystem::path(VEK_TEST_DATA_DIR) / "golden";
    std::vector<std::filesystem::path> projects;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        if (entry.path().extension() == ".vkp") projects.push_back(entry.path());
    std::sort(projects.begin(), projects.end());
    ASSERT_FALSE(projects.empty()) << "no golden projects in " << directory;
    bool update = std::getenv("VEK_UPDATE_GOLDEN") != nullptr;

    for (const std::filesystem::path& project : projects) {
        std::filesystem::path expected = std::filesystem::path(project).replace_extension(".args");
        Expectation expectation = readExpectation(expected);
        std::string before = fileText(project);
        VekhostRun run = RunVekhost({"args", project.string(), "--all", "--base-dir", expectation.baseDir,
                                     "--toolkit-dir", expectation.toolkitDir});
        EXPECT_EQ(run.status, 0) << project << ": " << run.err;
        if (update) {
            std::ofstream(expected, std::ios::binary) << expectation.header << run.out;
            continue;
        }
        EXPECT_TRUE(std::filesystem::exists(expected)) << expected << " is missing";
        EXPECT_EQ(run.out, expectation.output) << project;
        EXPECT_EQ(fileText(project), before) << "args changed " << project;
    }
}

}  // namespace
