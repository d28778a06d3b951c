#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

// Replaces a file whole: the new content goes to a temporary file beside it,
// which is renamed over the file once it is complete and on disk. Readers, a
// crash, a full disk or a kill see either the old file or the new one, never
// a mixture.
//
// What the replacement keeps of the file it replaces:
// - Symbolic links: they are followed, and the file at the end of the chain
//   is replaced in its own directory; the link stays a link.
// - Permission bits, owner and group are given to the new file. When the
//   owner or group cannot be kept (only root may give a file to someone
//   else), or the user could not write the file in place, the write is
//   refused: the file would otherwise change hands or lose its protection.
// - Hard links cannot survive a rename (the other names would keep the old
//   content), and writing in place could leave the file half-written, so a
//   file with more than one link is refused with a message naming the count.
//
// The temporary file is written only through the descriptor that created it,
// never reopened by name: in a directory others can write to, the name can
// be swapped for a symbolic link to someone else's file. Before and after
// the rename the name is checked to still be the file written.
//
// Every failure is a HostError carrying the reason only (the caller names
// the file); the temporary file is then removed and the file left as it was.
class AtomicFileWriter {
public:
    using Producer = std::function<void(std::ostream&)>;

    explicit AtomicFileWriter(const std::filesystem::path& file);

    // The file a write replaces: the given one with every symbolic link
    // followed.
    const std::filesystem::path& Target() const { return target_; }

    // Replaces the target with what produce writes. A Producer that throws
    // leaves the file as it was and the exception goes on.
    void Write(const Producer& produce);

    // Removes temporary files that earlier writes of this file left when they
    // were killed. Only while no other write of the file can be running, that
    // is while holding its ProjectLock.
    void RemoveLeftovers() const;

    // The links followed before giving up, as the system does.
    static constexpr int kMaxLinks = 40;

private:
    std::string temporaryPattern() const;

    std::filesystem::path target_;
};
