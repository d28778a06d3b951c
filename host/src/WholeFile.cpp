/*
 * Replaces a file's contents by writing a hidden temporary file beside it and renaming it over the
 * target, doing nothing when the file already holds exactly the text.
 */
#include "host/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "host/HostError.h"

namespace {
bool holds(const std::filesystem::path& file, const std::string& text) {
    std::error_code error;
    // Sizes are compared first, so most changed files are told apart without reading them.
    if (std::filesystem::file_size(file, error) != text.size() || error) return false;
    std::ifstream in(file, std::ios::binary);
    std::string present(text.size(), '\0');
    return in.read(present.data(), static_cast<std::streamsize>(present.size())) && present == text;
}
}  // namespace

void WriteWholeFile(const std::filesystem::path& file, const std::string& text) {
    if (holds(file, text)) return;
    std::filesystem::path absolute = std::filesystem::absolute(file);
    // Beside the target, so that the rename stays within one filesystem.
    std::string temporary = (absolute.parent_path() / ("." + absolute.filename().string() + ".XXXXXX")).string();
    auto failure = [&](const char* reason) { return HostError("cannot write '" + file.string() + "': " + reason); };
    int fd = mkstemp(temporary.data());
    if (fd < 0) throw failure(std::strerror(errno));
    // Read by setting and restoring it; mkstemp makes the file 0600, and under umask 022 fchmod
    // gives 0644.
    mode_t mask = umask(0);
    umask(mask);
    bool written = fchmod(fd, 0666 & ~mask) == 0;
    for (size_t done = 0; written && done < text.size();) {
        ssize_t count = write(fd, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) continue;
        // A zero-byte write counts as failure; if errno is then 0, EIO is reported.
        written = count > 0;
        if (written) done += static_cast<size_t>(count);
    }
    int error = written ? 0 : errno;
    if (close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && std::rename(temporary.c_str(), absolute.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        unlink(temporary.c_str());
        throw failure(std::strerror(error ? error : EIO));
    }
}
