#include "behaviours/util/EditLines.h"

#include <string_view>

namespace util {

std::vector<CString> EditLines(const CString& text) {
    // Walks the text once: cutting lines off the front of a copy would copy
    // the rest of the text for every line, which a field of many thousand
    // lines turns into minutes.
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const std::string_view all = text.str();
    std::vector<CString> lines;
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find('\r', start);
        std::string_view line = all.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Past the end gives the empty rest, which ends the loop.
        start = end == std::string_view::npos ? all.size() : end + 2;
        std::size_t first = line.find_first_not_of(kBlanks);
        if (first == std::string_view::npos) continue;
        line = line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
        lines.emplace_back(line);
    }
    return lines;
}

}  // namespace util
