#include "paths/PathUtil.h"

#include "paths/ArgumentVariables.h"
#include "paths/EnvironmentPrefix.h"
#include "paths/PathError.h"
#include "platform/Utf8.h"

namespace paths {

namespace {

constexpr const char* kInvalidPath = "invalid path";
constexpr const char* kAtRootLevel = "path is at root level";

bool HasAt(std::wstring_view text, std::size_t position, std::wstring_view needle) {
    return text.size() >= position + needle.size() && text.substr(position, needle.size()) == needle;
}

// Drive paths and UNC paths, with either separator, are left to the tools as they are.
bool IsAbsolute(std::wstring_view text) {
    return HasAt(text, 1, L":\\") || HasAt(text, 0, L"\\\\") || HasAt(text, 1, L":/") || HasAt(text, 0, L"//");
}

}  // namespace

// The splitting helpers work on the UTF-8 bytes directly: "\" and "." are
// ASCII and never occur inside a multi-byte sequence, so the result is the
// same as splitting the decoded text, and undecodable bytes survive intact.

std::string FileName(std::string_view path) {
    const std::size_t separator = path.rfind('\\');
    return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

std::string Extension(std::string_view path) {
    const std::string name = FileName(path);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string WithoutExtension(std::string_view path) {
    const std::size_t length = Extension(path).size();
    if (length == 0) return std::string(path);
    return std::string(path.substr(0, path.size() - length - 1));
}

std::wstring ParentDirectory(std::wstring_view path) {
    const std::size_t last = path.rfind(L'\\');
    if (last == std::wstring_view::npos || last == 0) throw PathError(kInvalidPath);

    if (path[last - 1] == L':') {
        if (last + 1 == path.size()) throw PathError(kAtRootLevel);
        return std::wstring(path.substr(0, last + 1));
    }

    std::size_t cut = last;
    if (last + 1 == path.size()) {
        // "dir\": the directory is named by the text before the trailing
        // backslash. Without another backslash before it ("a\", "\a\") there is
        // nothing to go up to, as with no backslash at all.
        cut = path.rfind(L'\\', last - 1);
        if (cut == std::wstring_view::npos || cut == 0) throw PathError(kInvalidPath);
    }
    std::wstring parent(path.substr(0, cut));
    if (parent.ends_with(L':')) parent.push_back(L'\\');
    return parent;
}

std::string ParentDirectory(std::string_view path) {
    return platform::WideToUtf8(ParentDirectory(platform::Utf8ToWide(path)));
}

std::string Join(std::string_view base, std::string_view text) {
    if (base.empty()) return std::string(text);

    const std::wstring expanded = ExpandEnvironmentPrefix(platform::Utf8ToWide(text));
    // Returned as given, not as expanded: the tool sees the prefix, not our
    // reading of this machine's environment.
    if (IsAbsolute(expanded) || ContainsArgumentVariable(expanded)) return std::string(text);

    std::wstring joined = platform::Utf8ToWide(base);
    std::wstring_view rest = expanded;
    while (rest.starts_with(L"..\\") || rest.starts_with(L"../")) {
        joined = ParentDirectory(joined);
        rest.remove_prefix(3);
    }
    if (!rest.empty()) {
        const bool baseEndsWithSeparator = joined.ends_with(L'\\');
        const bool restStartsWithSeparator = rest.starts_with(L'\\');
        if (!baseEndsWithSeparator && !restStartsWithSeparator) {
            joined.push_back(L'\\');
        } else if (baseEndsWithSeparator && restStartsWithSeparator) {
            rest.remove_prefix(1);
        }
        joined.append(rest);
    }
    return platform::WideToUtf8(joined);
}

}  // namespace paths
