// Replacing a file whole: what an attacker or a failing producer can do to
// the temporary file never reaches another file or the one being replaced.
#include "host/AtomicFileWriter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ostream>
#include <stdexcept>

#include "TempDirectory.h"
#include "host/HostError.h"

namespace {

class AtomicFileWriterTest : public ::testing::Test {
protected:
    AtomicFileWriterTest() {
        TempDirectory::Write(file, "old content");
        TempDirectory::Write(victim, "someone's own file");
    }

    // The one temporary file in the directory while a write runs.
    std::filesystem::path temporary() const {
        for (const auto& entry : std::filesystem::directory_iterator(directory.Path()))
            if (entry.path().filename().string().rfind(".demo.vkp.", 0) == 0) return entry.path();
        return {};
    }
    size_t entries() const { return std::distance(std::filesystem::directory_iterator(directory.Path()), {}); }

    TempDirectory directory;
    std::filesystem::path file = directory / "demo.vkp";
    std::filesystem::path victim = directory / "victim";
};

// The temporary name is swapped for a link while the content is being
// produced: the content goes to the file the writer created, never through
// the link, and the swap is noticed before the rename.
TEST_F(AtomicFileWriterTest, ASwappedTemporaryNameIsNeitherWrittenNorRenamed) {
    std::string swapped;
    try {
        AtomicFileWriter(file).Write([&](std::ostream& out) {
            swapped = temporary().string();
            ASSERT_EQ(unlink(swapped.c_str()), 0);
            ASSERT_EQ(symlink(victim.c_str(), swapped.c_str()), 0);
            out << "new content";
        });
        FAIL() << "the swap went unnoticed";
    } catch (const HostError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "another program replaced its temporary file '" + swapped + "' during the save; nothing was written");
    }
    EXPECT_EQ(TempDirectory::Read(victim), "someone's own file");
    EXPECT_EQ(TempDirectory::Read(file), "old content");
    EXPECT_FALSE(std::filesystem::is_symlink(file));
}

TEST_F(AtomicFileWriterTest, AProducerThatFailsLeavesTheFileAndNoTemporary) {
    EXPECT_THROW(AtomicFileWriter(file).Write([](std::ostream& out) {
        out << "half";
        throw std::runtime_error("stopped");
    }),
                 std::runtime_error);
    EXPECT_EQ(TempDirectory::Read(file), "old content");
    EXPECT_EQ(entries(), 2u);
}

TEST_F(AtomicFileWriterTest, ANewFileGetsTheUsualPermissions) {
    mode_t mask = umask(022);
    AtomicFileWriter(directory / "new.vkp").Write([](std::ostream& out) { out << "x"; });
    umask(mask);
    struct stat status;
    ASSERT_EQ(stat((directory / "new.vkp").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
    EXPECT_EQ(TempDirectory::Read(directory / "new.vkp"), "x");
}

}  // namespace
