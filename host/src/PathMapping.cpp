#include "host/PathMapping.h"

#include <algorithm>

#include "host/ArgumentVariables.h"
#include "host/HostError.h"
#include "host/Text.h"

namespace {

std::string withoutTrailingBackslashes(std::string path) {
    while (path.size() > 1 && path.back() == '\\') path.pop_back();
    return path;
}

std::filesystem::path normalised(const std::filesystem::path& path) {
    std::filesystem::path result = std::filesystem::absolute(path).lexically_normal();
    // "/a/b/" normalises to "/a/b/" with an empty last element; drop it.
    if (!result.has_filename() && result.has_relative_path()) result = result.parent_path();
    return result;
}

// Where the rest of a Windows path after `directory` starts, compared in any
// case, when the path is that directory or inside it; npos otherwise.
size_t restAfter(const std::string& path, const std::string& directory) {
    if (directory.empty() || path.size() < directory.size() ||
        !SameIgnoringCase(directory, std::string_view(path).substr(0, directory.size())))
        return std::string::npos;
    size_t rest = directory.size();
    if (rest < path.size() && path[rest] != '\\' && directory.back() != '\\') return std::string::npos;
    while (rest < path.size() && path[rest] == '\\') ++rest;
    return rest;
}

// A Unix path with "." or ".." steps, doubled separators or a trailing one.
bool needsNormalising(const std::string& path) {
    for (size_t i = 0; i < path.size(); ++i) {
        if (path[i] != '/') continue;
        size_t next = i + 1;
        while (next < path.size() && path[next] == '.') ++next;
        if (next - i - 1 <= 2 && (next == path.size() || path[next] == '/') && path.size() > 1) return true;
    }
    return false;
}

// directory/rest with backslashes as slashes. Paths are built as plain text:
// a plan turns thousands of them, and only the rare one with ".." steps is
// worth the filesystem library's normalisation.
std::string joined(const std::string& directory, const std::string& path, size_t rest) {
    std::string result = directory;
    if (rest < path.size()) {
        if (result.back() != '/') result += '/';
        result.append(path, rest, std::string::npos);
        std::replace(result.begin() + static_cast<ptrdiff_t>(directory.size()), result.end(), '\\', '/');
    }
    if (!needsNormalising(result)) return result;
    std::string normal = std::filesystem::path(result).lexically_normal().string();
    if (normal.size() > 1 && normal.back() == '/') normal.pop_back();
    return normal;
}

}  // namespace

PathMapping::PathMapping(std::filesystem::path projectDirectory, std::string baseDirectory)
    : projectDirectory_(normalised(projectDirectory)),
      projectDirectoryText_(projectDirectory_.string()),
      baseDirectory_(withoutTrailingBackslashes(baseDirectory)) {}

std::string PathMapping::StoredForm(const std::filesystem::path& file) const {
    std::filesystem::path absolute = normalised(file);
    std::filesystem::path relative = absolute.lexically_relative(projectDirectory_);
    if (!relative.empty() && *relative.begin() != ".." && relative != ".")
        return "$PROJ_DIR$\\" + ToWindowsPath(relative.string());
    return ToWindowsPath(absolute.string());
}

std::string PathMapping::ToUnix(const std::string& windowsPath) const {
    size_t rest = restAfter(windowsPath, baseDirectory_);
    if (rest != std::string::npos) return joined(projectDirectoryText_, windowsPath, rest);
    rest = restAfter(windowsPath, "Z:");
    if (rest != std::string::npos) return joined("/", windowsPath, rest);
    throw HostError("'" + windowsPath + "' is not a path on this machine: only paths under the project directory (" +
                    baseDirectory_ + ") or on drive Z: are");
}
