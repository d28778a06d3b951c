#include "paths/EnvironmentPrefix.h"

#include <boost/regex.hpp>
#include <cstdlib>

#include "platform/Utf8.h"

namespace paths {

bool MatchEnvironmentPrefix(std::wstring_view text, std::wstring& name) {
    // Compiled on first use and kept for the life of the library.
    static const boost::wregex pattern(L"\\$_([A-Za-z_][[:word:]]*)_\\$");
    boost::wcmatch match;
    const wchar_t* const begin = text.data();
    if (!boost::regex_search(begin, begin + text.size(), match, pattern, boost::match_continuous)) {
        return false;
    }
    name = match.str(1);
    return true;
}

std::wstring ExpandEnvironmentPrefix(std::wstring_view text) {
    std::wstring name;
    if (!MatchEnvironmentPrefix(text, name)) return std::wstring(text);
    // There is no wide environment here; names and values are UTF-8 like every
    // other narrow string, so the lookup goes through the codec.
    const char* const value = std::getenv(platform::WideToUtf8(name).c_str());
    if (value == nullptr) return std::wstring(text);
    const std::size_t prefixLength = name.size() + 4;  // "$_" + NAME + "_$"
    return platform::Utf8ToWide(value) + std::wstring(text.substr(prefixLength));
}

}  // namespace paths
