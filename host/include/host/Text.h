#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

// The text in lower case (ASCII letters only), for names users may type in
// any case: tools, pages, choice labels.
inline std::string ToLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Whether two texts are the same but for the case of ASCII letters, as
// Windows compares file names; without the C library's locale lookups, for
// the thousands of paths of a build.
inline bool SameIgnoringCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}
