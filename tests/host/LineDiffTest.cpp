/*
 * Checks UnifiedDiff, which renders two line lists as a unified diff with ---/+++ headers and @@
 * hunks, and CommonLines, which pairs the indices of matching lines. Equal inputs, empty ones
 * included, give an empty string.
 */
#include "host/LineDiff.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TEST(LineDiff, EqualListsHaveNoDifference) {
    EXPECT_EQ(UnifiedDiff({"a", "b"}, {"a", "b"}, "x", "y"), "");
    EXPECT_EQ(UnifiedDiff({}, {}, "x", "y"), "");
}

TEST(LineDiff, HunksCarryThreeLinesOfContextAndTheirRanges) {
    Lines a = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    Lines b = a;
    b[1] = "two";
    b.erase(b.begin() + 10);  // "11" goes
    EXPECT_EQ(UnifiedDiff(a, b, "a", "b"),
              "--- a\n+++ b\n"
              "@@ -1,5 +1,5 @@\n 1\n-2\n+two\n 3\n 4\n 5\n"
              "@@ -8,5 +8,4 @@\n 8\n 9\n 10\n-11\n 12\n");
}

TEST(LineDiff, ChangesCloseTogetherShareAHunk) {
    EXPECT_EQ(UnifiedDiff({"a", "b", "c", "d"}, {"A", "b", "c", "D"}, "a", "b"),
              "--- a\n+++ b\n@@ -1,4 +1,4 @@\n-a\n+A\n b\n c\n-d\n+D\n");
}

TEST(LineDiff, EmptySidesAreNamedByTheLineBefore) {
    // An empty side names the line before it with count 0. A one-line range drops its count, as in
    // -1.
    EXPECT_EQ(UnifiedDiff({}, {"x", "y"}, "a", "b"), "--- a\n+++ b\n@@ -0,0 +1,2 @@\n+x\n+y\n");
    EXPECT_EQ(UnifiedDiff({"x"}, {}, "a", "b"), "--- a\n+++ b\n@@ -1 +0,0 @@\n-x\n");
}

TEST(LineDiff, CommonLinesAreALongestCommonSubsequence) {
    EXPECT_EQ(CommonLines({"a", "b", "c", "d"}, {"b", "x", "d"}),
              (std::vector<std::pair<size_t, size_t>>{{1, 0}, {3, 2}}));
}

}  // namespace
