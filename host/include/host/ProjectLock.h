#pragma once

#include <chrono>
#include <filesystem>

// Keeps other vekhost runs from changing a project while this one loads,
// changes and saves it: without it two runs that change the same project at
// the same time both succeed and the later save drops the earlier change.
// A run that finds the project locked waits for the lock, and gives up with
// a message naming the project when it does not come within the patience.
//
// The lock is an advisory lock on the project file itself. A save replaces
// the file with a new one, so a run that waited on the old file looks again
// and locks the file that now carries the name.
//
// Holding the lock, it removes temporary files that earlier, killed saves of
// the project left beside it. A project that does not exist (yet) or cannot
// be opened is not locked: loading it reports the problem.
class ProjectLock {
public:
    static constexpr std::chrono::milliseconds kPatience{60'000};

    explicit ProjectLock(const std::filesystem::path& file, std::chrono::milliseconds patience = kPatience);
    ~ProjectLock();
    ProjectLock(const ProjectLock&) = delete;
    ProjectLock& operator=(const ProjectLock&) = delete;

    bool Holds() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};
