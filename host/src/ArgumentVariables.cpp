/*
 * Keeps named values in the order they were first set and uses them both ways. Expand replaces
 * each "$NAME$" in a text by its value. Collapse turns a path back into "$NAME$" and the rest of
 * the path, choosing the longest value that is a whole leading directory of it. The free functions
 * turn Unix paths into Windows form and join Windows paths, leaving absolute and "$"-led paths as
 * they are.
 */
#include "host/ArgumentVariables.h"

#include <algorithm>
#include <cctype>

// Setting a name again replaces its value in place, so the name keeps its first position and Find
// sees one entry per name.
void ArgumentVariables::Set(const std::string& name, const std::string& value) {
    for (auto& [known, old] : values_)
        if (known == name) {
            old = value;
            return;
        }
    values_.emplace_back(name, value);
}

const std::string* ArgumentVariables::Find(const std::string& name) const {
    for (const auto& [known, value] : values_)
        if (known == name) return &value;
    return nullptr;
}

std::string ArgumentVariables::Expand(const std::string& text) const {
    std::string result;
    size_t position = 0;
    while (position < text.size()) {
        size_t open = text.find('$', position);
        if (open == std::string::npos) break;
        size_t close = text.find('$', open + 1);
        if (close == std::string::npos) break;
        const std::string* value = Find(text.substr(open + 1, close - open - 1));
        if (value) {
            result.append(text, position, open - position);
            result += *value;
            position = close + 1;
        } else {
            // Not a variable we know: keep the first dollar and look again
            // from the second, which may open a known one.
            result.append(text, position, close - position);
            // For "$NO$X$" with only X known, "$NO" is copied and the search restarts at the
            // dollar before X, so the result is "$NO" followed by X's value.
            position = close;
        }
    }
    // A lone dollar with no closing one, and everything after the last replacement, is copied
    // unchanged.
    result.append(text, position, std::string::npos);
    return result;
}

namespace {
bool startsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    if (prefix.size() > text.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}
}  // namespace

std::string ArgumentVariables::Collapse(const std::string& path) const {
    std::string windows = ToWindowsPath(path);
    const std::pair<std::string, std::string>* best = nullptr;
    // Trailing backslashes are trimmed from each value first, so "C:\proj\" matches as "C:\proj";
    // a lone "\" keeps its one character.
    for (const auto& entry : values_) {
        std::string value = entry.second;
        while (value.size() > 1 && value.back() == '\\') value.pop_back();
        if (value.empty() || !startsWithIgnoringCase(windows, value)) continue;
        // A whole directory only: "C:\proj" must not swallow "C:\project".
        if (windows.size() > value.size() && windows[value.size()] != '\\') continue;
        // The longest value wins: with A="C:\proj" and B="C:\proj\src", "C:/proj/src/a.c" becomes
        // "$B$\a.c".
        if (!best || value.size() > best->second.size()) best = &entry;
    }
    if (!best) return windows;
    std::string value = best->second;
    while (value.size() > 1 && value.back() == '\\') value.pop_back();
    return "$" + best->first + "$" + windows.substr(value.size());
}

std::string ToWindowsPath(const std::string& path) {
    std::string windows = path;
    std::replace(windows.begin(), windows.end(), '/', '\\');
    // "/home/x" becomes "Z:\home\x"; a path starting with "//" only has its slashes turned.
    if (!path.empty() && path[0] == '/' && !(path.size() > 1 && path[1] == '/')) windows = "Z:" + windows;
    return windows;
}

namespace {
bool isAbsoluteWindowsPath(const std::string& path) {
    if (path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':') return true;
    return !path.empty() && (path[0] == '\\' || path[0] == '/');
}
}  // namespace

std::string JoinWindowsPath(const std::string& base, const std::string& relative) {
    if (relative.empty()) return base;
    // A path led by "$" is returned as it is, not put under base, as are drive-letter and rooted
    // paths; an empty base gives the relative path alone.
    if (isAbsoluteWindowsPath(relative) || relative[0] == '$') return relative;
    if (base.empty() || base.back() == '\\') return base + relative;
    return base + "\\" + relative;
}
