/*
 * Exercises NameMatcher over a fixed list of names. Find prefers an exact match, then takes a
 * match in another case only when it is the only one, and otherwise reports every such match.
 * Suggest offers at most three close names in list order. DidYouMean turns suggestions into a
 * hint, and EditDistance measures closeness.
 */
#include "host/NameMatcher.h"

#include <gtest/gtest.h>

namespace {

TEST(NameMatcher, FindsExactlyThenInAnyCaseWhenOnlyOneMatches) {
    NameMatcher names({"Debug", "Release", "release2", "AList", "alist"});
    EXPECT_EQ(names.Find("Debug").index, 0u);
    EXPECT_EQ(names.Find("DEBUG").index, 0u);
    EXPECT_EQ(names.Find("RELEASE").index, 1u);
    EXPECT_EQ(names.Find("alist").index, 4u) << "an exact match wins over one in another case";
    // ALIST matches both AList and alist only by case, and neither exactly, so Find gives no index
    // and lists both in list order.
    NameMatcher::Lookup ambiguous = names.Find("ALIST");
    EXPECT_FALSE(ambiguous.index);
    EXPECT_EQ(ambiguous.ambiguous, (std::vector<std::string>{"AList", "alist"}));
    EXPECT_FALSE(names.Find("Nightly").index);
}

TEST(NameMatcher, SuggestsTheClosestNamesOrNone) {
    struct Case {
        std::vector<std::string> names;
        std::string typed;
        std::vector<std::string> suggested;
    } cases[] = {
        {{"info", "new", "args", "set", "get"}, "arg", {"args"}},
        {{"AList", "AListing", "AListHeader"}, "AListt", {"AList"}},
        {{"Debug", "Release"}, "Debgu", {"Debug"}},      // two letters swapped
        {{"Debug", "Release"}, "release", {"Release"}},  // case alone
        {{"Name", "Level"}, "Nope", {}},                 // too far for a short name
        {{"general", "compiler"}, "cobol", {}},
        // A word of a longer name: the processor switch inside its label.
        {{"--cpu=m16,  AT90mega16", "--cpu=m128, AT90mega128", "-v3, Max 64 Kbyte data"},
         "m128",
         {"--cpu=m128, AT90mega128"}},
        // Several as close: in their order, at most three.
        {{"a1", "a2", "a3", "a4"}, "a", {"a1", "a2", "a3"}},
    };
    for (const Case& c : cases) EXPECT_EQ(NameMatcher(c.names).Suggest(c.typed), c.suggested) << c.typed;
}

TEST(NameMatcher, DidYouMeanAndEditDistance) {
    EXPECT_EQ(DidYouMean({}), "");
    EXPECT_EQ(DidYouMean({"args"}), "did you mean 'args'?");
    // The second argument is the quote put around each name, and the last two names are joined by
    // "or".
    EXPECT_EQ(DidYouMean({"a", "b", "c"}, "\""), "did you mean \"a\", \"b\" or \"c\"?");
    EXPECT_EQ(EditDistance("kitten", "sitting"), 3u);
    // Case is ignored and a swapped pair costs one edit, so "AB" against "ba" is 1 rather than the
    // 2 that two substitutions would give.
    EXPECT_EQ(EditDistance("AB", "ba"), 1u);
    EXPECT_EQ(EditDistance("", "abc"), 3u);
}

}  // namespace
