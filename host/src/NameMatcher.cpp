#include "host/NameMatcher.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "host/Text.h"

NameMatcher::Lookup NameMatcher::Find(const std::string& wanted) const {
    Lookup lookup;
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == wanted) {
            lookup.index = i;
            return lookup;
        }
    std::string lower = ToLower(wanted);
    std::vector<size_t> matches;
    for (size_t i = 0; i < names_.size(); ++i)
        if (ToLower(names_[i]) == lower) matches.push_back(i);
    if (matches.size() == 1)
        lookup.index = matches.front();
    else
        for (size_t i : matches) lookup.ambiguous.push_back(names_[i]);
    return lookup;
}

size_t EditDistance(const std::string& a, const std::string& b) {
    std::string x = ToLower(a), y = ToLower(b);
    // Optimal string alignment: three rows of the classic table suffice.
    std::vector<size_t> before(y.size() + 1), previous(y.size() + 1), current(y.size() + 1);
    for (size_t j = 0; j <= y.size(); ++j) previous[j] = j;
    for (size_t i = 1; i <= x.size(); ++i) {
        current[0] = i;
        for (size_t j = 1; j <= y.size(); ++j) {
            size_t cost = x[i - 1] == y[j - 1] ? 0 : 1;
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            if (i > 1 && j > 1 && x[i - 1] == y[j - 2] && x[i - 2] == y[j - 1])
                current[j] = std::min(current[j], before[j - 2] + 1);
        }
        before.swap(previous);
        previous.swap(current);
    }
    return previous[y.size()];
}

namespace {

// The words of a name: its runs of letters and digits.
std::vector<std::string> wordsOf(const std::string& name) {
    std::vector<std::string> words;
    std::string word;
    for (char c : name + ' ') {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

// How far a name is from what was typed: the whole name, or one of its
// words when the name has several (then one more, so that a whole name at
// the same distance comes first).
size_t distanceTo(const std::string& wanted, const std::string& name) {
    size_t best = EditDistance(wanted, name);
    std::vector<std::string> words = wordsOf(name);
    if (words.size() > 1)
        for (const std::string& word : words)
            if (word.size() >= 2) best = std::min(best, EditDistance(wanted, word) + 1);
    return best;
}

}  // namespace

std::vector<std::string> NameMatcher::Suggest(const std::string& wanted, size_t limit) const {
    if (wanted.empty()) return {};
    // One slip in a short name, about one in three letters of a longer one.
    const size_t allowed = std::max<size_t>(1, wanted.size() / 3);
    size_t best = std::numeric_limits<size_t>::max();
    std::vector<size_t> distances;
    for (const std::string& name : names_) {
        distances.push_back(distanceTo(wanted, name));
        best = std::min(best, distances.back());
    }
    std::vector<std::string> closest;
    if (best > allowed) return closest;
    for (size_t i = 0; i < names_.size() && closest.size() < limit; ++i)
        if (distances[i] == best && std::find(closest.begin(), closest.end(), names_[i]) == closest.end())
            closest.push_back(names_[i]);
    return closest;
}

std::string DidYouMean(const std::vector<std::string>& names, const std::string& quote) {
    if (names.empty()) return "";
    std::string text = "did you mean ";
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += quote + names[i] + quote;
    }
    return text + "?";
}
