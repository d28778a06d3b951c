/*
 * Replaces a file by writing its new content to a temporary file in the same directory, syncing
 * it, renaming it over the target and then syncing the directory. The constructor resolves
 * symbolic links once, so the rename replaces the file a link points to rather than the link
 * itself. Write checks the existing file, creates the temporary through Temporary, copies the old
 * owner and mode onto it and streams the producer's output through DescriptorBuffer. Before and
 * after the rename it checks, by device and inode, that the name still holds what was written.
 * RemoveLeftovers deletes temporary files of that pattern left in the directory.
 */
#include "host/AtomicFileWriter.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>
#include <ostream>
#include <streambuf>

#include "host/HostError.h"
#include "host/RemoveOnSignal.h"

namespace {

constexpr const char* kTemporarySuffix = "XXXXXX";  // mkstemp's six characters

// Reads errno when it is called, so it must be built before any other call can change errno.
HostError systemError(const std::string& what = "") {
    return HostError(what.empty() ? std::strerror(errno) : what + ": " + std::strerror(errno));
}

std::filesystem::path resolveLinks(const std::filesystem::path& file) {
    std::filesystem::path path = std::filesystem::absolute(file);
    // Follows the chain one link at a time and resolves a relative link against the link's own
    // directory. After kMaxLinks links it fails with ELOOP, as the system does for loops.
    for (int links = 0;; ++links) {
        struct stat status;
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
        if (links == AtomicFileWriter::kMaxLinks) {
            errno = ELOOP;
            throw systemError();
        }
        std::error_code error;
        std::filesystem::path link = std::filesystem::read_symlink(path, error);
        if (error) throw HostError("cannot read the symbolic link '" + path.string() + "': " + error.message());
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// An output stream buffer over a file descriptor that remembers the first
// error, so that "No space left on device" reaches the user as such.
class DescriptorBuffer : public std::streambuf {
public:
    // Uses a 64 KiB buffer; nothing reaches the file until the buffer is full or the stream
    // flushes.
    explicit DescriptorBuffer(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }
    int Error() const { return error_; }

protected:
    // Called when the buffer is full: the buffer is written out first and the pending character is
    // stored after, so no character is lost or reordered.
    int_type overflow(int_type ch) override {
        if (!drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(ch, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(ch);
            pbump(1);
        }
        return traits_type::not_eof(ch);
    }
    int sync() override { return drain() ? 0 : -1; }

private:
    // Loops because write may take only part of the buffer. EINTR retries, and a write of zero
    // bytes is recorded as EIO, so Error is never zero after a failure.
    bool drain() {
        for (const char* next = pbase(); next < pptr();) {
            ssize_t written = ::write(fd_, next, static_cast<size_t>(pptr() - next));
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                error_ = written < 0 ? errno : EIO;
                return false;
            }
            next += written;
        }
        setp(buffer_, buffer_ + sizeof buffer_);
        return true;
    }

    int fd_;
    int error_ = 0;
    char buffer_[1 << 16];
};

// The temporary file while it exists: removed on every way out but the rename.
class Temporary {
public:
    // mkostemp replaces the pattern's last six characters in name_ with the chosen name and
    // creates the file; O_CLOEXEC keeps the descriptor from child processes. Creating the file and
    // registering its name with the guard happen inside one Deferral.
    explicit Temporary(std::string pattern) : name_(std::move(pattern)) {
        RemoveOnSignal::Deferral deferral;
        fd_ = mkostemp(name_.data(), O_CLOEXEC);
        if (fd_ < 0) throw systemError();
        guard_.emplace(name_);
    }
    ~Temporary() {
        if (fd_ >= 0) close(fd_);
        if (!renamed_) unlink(name_.c_str());
    }
    int Fd() const { return fd_; }
    const std::string& Name() const { return name_; }
    // Call this only after the rename succeeds: from then on the name belongs to the target, so
    // neither the destructor nor the guard may unlink it.
    void Renamed() {
        renamed_ = true;
        guard_->Release();
    }

private:
    std::string name_;
    int fd_ = -1;
    bool renamed_ = false;
    std::optional<RemoveOnSignal> guard_;
};

// What of the replaced file the new one must keep, or a refusal when that
// cannot be kept.
void takeOver(int fd, const struct stat& existing) {
    struct stat created;
    if (fstat(fd, &created) != 0) throw systemError();
    // fchown is called only when the owner or group differs, so saving one's own file needs no
    // privilege. An ownership change that cannot be made is refused rather than leaving the file
    // with another owner.
    if ((created.st_uid != existing.st_uid || created.st_gid != existing.st_gid) &&
        fchown(fd, existing.st_uid, existing.st_gid) != 0)
        throw HostError("it belongs to user " + std::to_string(existing.st_uid) + " and group " +
                        std::to_string(existing.st_gid) + ", which a file written by this user cannot keep (" +
                        std::strerror(errno) + ")");
    // After fchown, which clears the set-id bits.
    if (fchmod(fd, existing.st_mode & 07777) != 0) throw systemError();
}

// Runs after the rename, so the new directory entry is made durable too.
void syncDirectory(const std::filesystem::path& directory) {
    int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw systemError("the file is replaced, but its directory cannot be synced");
    // Some file systems cannot sync a directory (EINVAL); there is nothing
    // more to do for them.
    if (fsync(fd) != 0 && errno != EINVAL) {
        int error = errno;
        close(fd);
        errno = error;
        throw systemError("the file is replaced, but its directory cannot be synced");
    }
    close(fd);
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(const std::filesystem::path& file) : target_(resolveLinks(file)) {}

std::string AtomicFileWriter::temporaryPattern() const {
    // The temporary sits beside the target, so the rename stays within one file system; for
    // "/p/a.ewp" the pattern is "/p/.a.ewp.XXXXXX".
    return (target_.parent_path() / ("." + target_.filename().string() + "." + kTemporarySuffix)).string();
}

void AtomicFileWriter::Write(const Producer& produce) {
    struct stat existing;
    // target_ is already resolved, so lstat sees the file itself; a missing file is the only lstat
    // failure allowed.
    bool exists = lstat(target_.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) throw systemError();
    if (exists) {
        if (S_ISDIR(existing.st_mode)) {
            errno = EISDIR;
            throw systemError();
        }
        if (!S_ISREG(existing.st_mode)) throw HostError("it is not a regular file");
        // A file with several hard links is refused, because a rename would give the new content
        // to this name only.
        if (existing.st_nlink > 1)
            throw HostError("it has " + std::to_string(existing.st_nlink) +
                            " hard links; replacing it would split them, and writing it in place could leave it "
                            "half-written (a symbolic link can share it instead)");
        // AT_EACCESS checks with the effective user and group, the ones the later calls act as.
        if (faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0)
            throw systemError("this user may not write it");
    }

    Temporary temporary(temporaryPattern());
    if (exists) {
        takeOver(temporary.Fd(), existing);
    } else {
        // The umask can only be read by setting it, so it is set and restored at once. The new
        // file then gets 0666 less the mask, as an ordinary file creation would.
        mode_t mask = umask(0);
        umask(mask);
        if (fchmod(temporary.Fd(), 0666 & ~mask) != 0) throw systemError();
    }

    DescriptorBuffer buffer(temporary.Fd());
    std::ostream out(&buffer);
    // With stream exceptions off, write errors show up only after the flush. The descriptor's own
    // errno is reported before the stream's general failure.
    out.exceptions(std::ios::goodbit);
    produce(out);
    out.flush();
    if (buffer.Error() != 0) {
        errno = buffer.Error();
        throw systemError();
    }
    if (!out) throw HostError("writing failed");
    // The data reaches the disk before the rename makes it visible under the target's name.
    if (fsync(temporary.Fd()) != 0) throw systemError();

    struct stat written, named;
    if (fstat(temporary.Fd(), &written) != 0) throw systemError();
    // The device and inode of the open descriptor must match what the temporary name points to
    // now, and what the target name points to after the rename; a mismatch means another program
    // changed the name between the steps.
    if (lstat(temporary.Name().c_str(), &named) != 0 || !sameFile(written, named))
        throw HostError("another program replaced its temporary file '" + temporary.Name() +
                        "' during the save; nothing was written");
    if (rename(temporary.Name().c_str(), target_.c_str()) != 0) throw systemError();
    temporary.Renamed();
    if (lstat(target_.c_str(), &named) != 0 || !sameFile(written, named))
        throw HostError("another program replaced its temporary file during the save; '" + target_.string() +
                        "' is not what vekhost wrote");
    syncDirectory(target_.parent_path());
}

void AtomicFileWriter::RemoveLeftovers() const {
    const std::string prefix = "." + target_.filename().string() + ".";
    // Leftover names are the prefix plus exactly six characters: for "a.ewp", ".a.ewp." followed
    // by six letters or digits.
    const size_t length = prefix.size() + std::strlen(kTemporarySuffix);
    DIR* directory = opendir(target_.parent_path().c_str());
    // An unreadable directory leaves nothing to remove and is not reported.
    if (!directory) return;
    while (const dirent* entry = readdir(directory)) {
        std::string_view name = entry->d_name;
        if (name.size() != length || name.substr(0, prefix.size()) != prefix) continue;
        // mkstemp's characters only: another file that merely starts alike
        // is not ours to remove.
        bool temporaryName = true;
        for (char c : name.substr(prefix.size()))
            if (!std::isalnum(static_cast<unsigned char>(c))) temporaryName = false;
        struct stat status;
        std::filesystem::path path = target_.parent_path() / std::string(name);
        // A symbolic link of that name is removed too (the link, not what it
        // points to): it can only be a swapped temporary file.
        if (temporaryName && lstat(path.c_str(), &status) == 0 && (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)))
            unlink(path.c_str());
    }
    closedir(directory);
}
