#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// The host's argument variables ($PROJ_DIR$, $TOOLKIT_DIR$, ...) with their
// values for one configuration. Arguments keep the variables unexpanded; the
// host expands them when a plug-in asks (HkExpandSingleArgVars) and puts them
// back into paths a file dialog returns (HkFileDialog::GetCollapsedPath).
class ArgumentVariables {
public:
    // name without the dollars ("PROJ_DIR"); a later value replaces an earlier one.
    void Set(const std::string& name, const std::string& value);
    // The value of a variable, or null when the host does not know it.
    const std::string* Find(const std::string& name) const;
    // Every known "$NAME$" replaced by its value; unknown ones stay as written.
    std::string Expand(const std::string& text) const;
    // The longest variable value that is a whole-directory prefix of path
    // (compared without regard to case, as Windows does) replaced by its
    // "$NAME$"; the path unchanged when none is.
    std::string Collapse(const std::string& path) const;

    const std::vector<std::pair<std::string, std::string>>& Values() const { return values_; }

private:
    std::vector<std::pair<std::string, std::string>> values_;
};

// A path as the Windows tools see it: an absolute Unix path becomes "Z:"
// followed by the path with backslashes (the drive under which Windows
// compatibility layers show the Unix root); anything else only has its
// slashes turned into backslashes.
std::string ToWindowsPath(const std::string& path);

// base\relative, unless relative is already absolute (a drive, a UNC or
// rooted path) or starts with an argument variable.
std::string JoinWindowsPath(const std::string& base, const std::string& relative);
