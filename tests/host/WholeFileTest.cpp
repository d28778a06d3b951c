// Generated files are replaced whole, and left alone when nothing changed.
#include "host/WholeFile.h"

#include <gtest/gtest.h>

#include "TempDirectory.h"
#include "host/HostError.h"

namespace {

TEST(WholeFile, ReplacesTheTextAndLeavesAnUnchangedFileAlone) {
    TempDirectory directory;
    std::filesystem::path file = directory / "build.ninja";
    WriteWholeFile(file, "first\n");
    EXPECT_EQ(TempDirectory::Read(file), "first\n");

    // Setting the write time an hour back makes a rewrite visible, because any real write would
    // move the time to now.
    auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(file, old);
    WriteWholeFile(file, "first\n");
    EXPECT_EQ(std::filesystem::last_write_time(file), old) << "the same text is not written again";
    WriteWholeFile(file, "second\n");
    EXPECT_EQ(TempDirectory::Read(file), "second\n");
    EXPECT_NE(std::filesystem::last_write_time(file), old);

    try {
        // The parent directory "missing" does not exist, so the write must fail with HostError and
        // carry the system's error text.
        WriteWholeFile(directory / "missing" / "file", "text");
        ADD_FAILURE();
    } catch (const HostError& error) {
        EXPECT_EQ(error.what(),
                  "cannot write '" + (directory / "missing" / "file").string() + "': No such file or directory");
    }
    // Only build.ninja may remain, so neither the replacements nor the failed write leave a
    // temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.Path()), {}), 1) << "no temporary file left";
}

}  // namespace
