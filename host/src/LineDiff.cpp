/*
 * Matches lines between two lists by their longest common subsequence and builds a unified diff
 * from that match. CommonLines returns the index pairs of the matched lines. UnifiedDiff merges
 * these pairs with the unmatched lines into an edit script, then groups the changes, with context,
 * into "@@" hunks.
 */
#include "host/LineDiff.h"

#include <algorithm>

std::vector<std::pair<size_t, size_t>> CommonLines(const std::vector<std::string>& a,
                                                   const std::vector<std::string>& b) {
    // Command lines and option lists are short: the quadratic table is fine.
    std::vector<std::vector<size_t>> longest(a.size() + 1, std::vector<size_t>(b.size() + 1, 0));
    for (size_t i = a.size(); i-- > 0;)
        for (size_t j = b.size(); j-- > 0;)
            longest[i][j] = a[i] == b[j] ? longest[i + 1][j + 1] + 1 : std::max(longest[i + 1][j], longest[i][j + 1]);
    std::vector<std::pair<size_t, size_t>> common;
    // The forward walk takes equal lines at once; otherwise it skips the line whose removal keeps
    // the longer remainder. For a = {x, y, z} and b = {x, z} it yields (0,0) and (2,1).
    for (size_t i = 0, j = 0; i < a.size() && j < b.size();) {
        if (a[i] == b[j]) {
            common.emplace_back(i++, j++);
        } else if (longest[i + 1][j] >= longest[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    return common;
}

namespace {

// One step of the edit script: a kept line, a line only in a, or a line only in b.
struct Line {
    char mark;    // ' ', '-' or '+'
    size_t a, b;  // positions in a and b reached before this line
    const std::string* text;
};

// start is a 0-based position. For start 3: count 0 gives "3", count 1 gives "4", and count 2
// gives "4,2".
std::string range(size_t start, size_t count) {
    // diff -u names an empty range by the line before it.
    std::string text = std::to_string(count == 0 ? start : start + 1);
    return count == 1 ? text : text + "," + std::to_string(count);
}

}  // namespace

std::string UnifiedDiff(const std::vector<std::string>& a, const std::vector<std::string>& b, const std::string& nameA,
                        const std::string& nameB, size_t context) {
    std::vector<Line> script;
    size_t i = 0, j = 0;
    // Before each matched pair, the lines of a it passes are written as removals, then the lines
    // of b it passes as additions.
    auto changesUpTo = [&](size_t toA, size_t toB) {
        for (; i < toA; ++i) script.push_back({'-', i, j, &a[i]});
        for (; j < toB; ++j) script.push_back({'+', i, j, &b[j]});
    };
    for (const auto& [x, y] : CommonLines(a, b)) {
        changesUpTo(x, y);
        script.push_back({' ', i++, j++, &a[x]});
    }
    changesUpTo(a.size(), b.size());

    std::vector<size_t> changed;
    for (size_t k = 0; k < script.size(); ++k)
        if (script[k].mark != ' ') changed.push_back(k);
    // Identical inputs give an empty string, without even the file headers.
    if (changed.empty()) return "";

    std::string text = "--- " + nameA + "\n+++ " + nameB + "\n";
    for (size_t group = 0; group < changed.size();) {
        // Changes closer than twice the context share one hunk.
        size_t last = group;
        while (last + 1 < changed.size() && changed[last + 1] - changed[last] - 1 <= 2 * context) ++last;
        // A hunk starts context lines before its first change and ends context lines after its
        // last change, clamped to the script's bounds.
        size_t first = changed[group] >= context ? changed[group] - context : 0;
        size_t end = std::min(script.size(), changed[last] + 1 + context);
        size_t countA = 0, countB = 0;
        for (size_t k = first; k < end; ++k) {
            // Kept lines count on both sides; removals count only for a and additions only for b.
            countA += script[k].mark != '+';
            countB += script[k].mark != '-';
        }
        // The header positions come from the hunk's first script line, which records how far into
        // a and b it stands.
        text += "@@ -" + range(script[first].a, countA) + " +" + range(script[first].b, countB) + " @@\n";
        for (size_t k = first; k < end; ++k) text += std::string(1, script[k].mark) + *script[k].text + "\n";
        group = last + 1;
    }
    return text;
}
