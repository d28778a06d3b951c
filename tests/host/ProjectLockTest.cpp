// The project lock: one holder at a time, a clear message for a run that
// waited in vain, and a waiter that follows the file a save put in place.
#include "host/ProjectLock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "TempDirectory.h"
#include "host/AtomicFileWriter.h"
#include "host/HostError.h"

namespace {

using namespace std::chrono_literals;

class ProjectLockTest : public ::testing::Test {
protected:
    ProjectLockTest() { TempDirectory::Write(file, "<project/>"); }

    TempDirectory directory;
    std::filesystem::path file = directory / "demo.vkp";
};

TEST_F(ProjectLockTest, ASecondHolderWaitsInVainWhileTheFirstHolds) {
    ProjectLock first(file);
    ASSERT_TRUE(first.Holds());
    try {
        ProjectLock second(file, 200ms);
        FAIL() << "locked twice";
    } catch (const HostError& error) {
        EXPECT_EQ(std::string(error.what()), "project '" + file.string() +
                                                 "' is being changed by another program; gave up after 200 "
                                                 "milliseconds of waiting");
    }
}

TEST_F(ProjectLockTest, AWaiterLocksTheFileASaveReplacedItWith) {
    auto first = std::make_unique<ProjectLock>(file);
    auto waiter = std::async(std::launch::async, [&] { return std::make_unique<ProjectLock>(file, 10s); });
    std::this_thread::sleep_for(100ms);
    AtomicFileWriter(file).Write([](std::ostream& out) { out << "<project>saved</project>"; });
    first.reset();
    std::unique_ptr<ProjectLock> second = waiter.get();
    EXPECT_TRUE(second->Holds());
    // It holds the file now at the name, not the one the save replaced.
    EXPECT_THROW(ProjectLock(file, 50ms), HostError);
}

TEST_F(ProjectLockTest, AFileThatIsNotThereIsNotLocked) {
    EXPECT_FALSE(ProjectLock(directory / "missing.vkp").Holds());
    std::filesystem::create_symlink("nowhere.vkp", directory / "dangling.vkp");
    EXPECT_FALSE(ProjectLock(directory / "dangling.vkp").Holds());
}

}  // namespace
