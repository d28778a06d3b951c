#pragma once

#include <filesystem>
#include <string>

// The two names of one place: the Unix path this machine uses and the
// Windows path the tools see. The project directory is the base directory
// the configurations report ("Z:\..." or the user's --base-dir); every other
// absolute Unix path is under drive Z:, where Windows compatibility layers
// show the Unix root.
class PathMapping {
public:
    PathMapping(std::filesystem::path projectDirectory, std::string baseDirectory);

    // How a project stores a source file given as a Unix path (relative to
    // the working directory): "$PROJ_DIR$\..." inside the project directory,
    // its Windows form outside.
    std::string StoredForm(const std::filesystem::path& file) const;
    // The Unix path of an absolute Windows path, normalised; a HostError for
    // a path on another drive, which this machine cannot reach.
    std::string ToUnix(const std::string& windowsPath) const;

    const std::filesystem::path& ProjectDirectory() const { return projectDirectory_; }
    const std::string& BaseDirectory() const { return baseDirectory_; }

private:
    std::filesystem::path projectDirectory_;  // absolute, normalised, no trailing separator
    std::string projectDirectoryText_;        // the same as text
    std::string baseDirectory_;               // without trailing backslashes
};
