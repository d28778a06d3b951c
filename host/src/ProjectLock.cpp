/*
 * Takes an exclusive flock on a project file for the life of a ProjectLock, waiting up to a given
 * patience for another holder, and closes it in the destructor. The file locked is the
 * AtomicFileWriter's target; when that cannot be resolved or opened, or is not a regular file, the
 * constructor returns holding no lock.
 */
#include "host/ProjectLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "host/AtomicFileWriter.h"
#include "host/HostError.h"

namespace {

std::string duration(std::chrono::milliseconds time) {
    // 2000 ms reads "2 seconds"; 1500 ms reads "1500 milliseconds".
    if (time.count() % 1000 == 0) return std::to_string(time.count() / 1000) + " seconds";
    return std::to_string(time.count()) + " milliseconds";
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

ProjectLock::ProjectLock(const std::filesystem::path& file, std::chrono::milliseconds patience) {
    std::optional<AtomicFileWriter> writer;
    try {
        writer.emplace(file);
    } catch (const HostError&) {
        return;  // a link that leads nowhere: loading the project says so
    }
    const std::filesystem::path& target = writer->Target();
    // Fixed once, so retries after a replaced file share the same patience.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        // Non-blocking: a FIFO put in the project's place must not hang us.
        int fd = open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return;
        struct stat held;
        if (fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            close(fd);
            return;
        }
        auto pause = std::chrono::milliseconds(1);
        while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            int error = errno;
            if (error == EINTR) continue;
            if (error != EWOULDBLOCK) {
                close(fd);
                throw HostError("cannot lock project '" + file.string() + "': " + std::strerror(error));
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                close(fd);
                throw HostError("project '" + file.string() + "' is being changed by another program; gave up after " +
                                duration(patience) + " of waiting");
            }
            std::this_thread::sleep_for(pause);
            // Waits go 1, 2, 4, 8, 16, 32, then 50 ms each.
            pause = std::min(pause * 2, std::chrono::milliseconds(50));
        }
        struct stat current;
        // A file renamed over the path has another device or inode than the one locked, so the
        // loop opens the new one.
        if (stat(target.c_str(), &current) == 0 && sameFile(held, current)) {
            fd_ = fd;
            break;
        }
        // Replaced while we waited: the lock on the old file protects nothing.
        close(fd);
    }
    writer->RemoveLeftovers();
}

ProjectLock::~ProjectLock() {
    if (fd_ >= 0) close(fd_);
}
