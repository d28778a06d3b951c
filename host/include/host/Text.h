#pragma once

#include <algorithm>
#include <cctype>
#include <string>

// The text in lower case (ASCII letters only), for names users may type in
// any case: tools, pages, choice labels.
inline std::string ToLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
