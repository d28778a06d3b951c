/*
 * Gives each test a scratch directory under the system temp directory, named from the running
 * test's name and the process id. The constructor creates it fresh and the destructor deletes it
 * with everything inside. Write and Read move a whole file as raw bytes.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

// A directory of its own for one test, removed afterwards.
class TempDirectory {
public:
    TempDirectory() {
        // current_test_info is null outside a running test, so the name falls back to "test".
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("vekhost-" + std::string(test ? test->name() : "test") + "-" + std::to_string(getpid()));
        // Clearing first removes anything left behind by an earlier run that had the same name and
        // pid.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDirectory() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path path_;
};
