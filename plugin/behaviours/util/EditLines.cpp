#include "behaviours/util/EditLines.h"

namespace util {

std::vector<CString> EditLines(const CString& text) {
    std::vector<CString> lines;
    CString rest = text;
    while (!rest.IsEmpty()) {
        int end = rest.Find('\r');
        CString line = end < 0 ? rest : rest.Left(end);
        // Mid past the end gives the empty text, which ends the loop.
        rest = end < 0 ? CString() : rest.Mid(end + 2);
        line.Trim();
        if (!line.IsEmpty()) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace util
