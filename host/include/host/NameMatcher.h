#pragma once

#include <optional>
#include <string>
#include <vector>

// Names as users type them (subcommands, options, configurations, pages,
// tools, choices, parts): found exactly, else without regard to case when
// only one name matches that way; and when none matches, the names closest
// to what was typed, for a "did you mean" hint.
class NameMatcher {
public:
    explicit NameMatcher(std::vector<std::string> names) : names_(std::move(names)) {}

    struct Lookup {
        std::optional<size_t> index;         // the name found
        std::vector<std::string> ambiguous;  // names equal to it but for case, when several are
    };
    Lookup Find(const std::string& wanted) const;

    // The closest names, best first, at most `limit`: those at the smallest
    // edit distance (letters left out, added, changed or swapped, any case)
    // from the whole name or from one of its words ("m128" is a word of
    // "--cpu=m128, AT90mega128"), when that distance is small for the
    // length of what was typed. Empty when nothing is close.
    std::vector<std::string> Suggest(const std::string& wanted, size_t limit = 3) const;

    const std::vector<std::string>& Names() const { return names_; }

private:
    std::vector<std::string> names_;
};

// "did you mean 'a'?", "did you mean 'a' or 'b'?"; empty for no names.
// quote is put around each name.
std::string DidYouMean(const std::vector<std::string>& names, const std::string& quote = "'");

// Letters left out, added, changed or swapped (two neighbours) to turn one
// text into the other, comparing without regard to case.
size_t EditDistance(const std::string& a, const std::string& b);
