#pragma once

#include <string>
#include <utility>
#include <vector>

// The pairs (position in a, position in b) of a longest common subsequence
// of two lists of lines, in order.
std::vector<std::pair<size_t, size_t>> CommonLines(const std::vector<std::string>& a,
                                                   const std::vector<std::string>& b);

// The difference of two lists of lines in the unified format of diff -u:
// "--- nameA", "+++ nameB", then hunks "@@ -l,n +l,n @@" of changed lines
// with `context` unchanged lines around them. Empty when the lists are equal.
std::string UnifiedDiff(const std::vector<std::string>& a, const std::vector<std::string>& b, const std::string& nameA,
                        const std::string& nameB, size_t context = 3);
