#include "host/XmlChecks.h"

#include <cstring>
#include <vector>

#include "platform/Utf8.h"

namespace xmlcheck {

namespace {

// Every node in document order, without recursion; visit returns false to
// stop.
template <class Visit>
void walk(const pugi::xml_document& document, Visit visit) {
    pugi::xml_node node = document.first_child();
    while (node) {
        if (!visit(node)) return;
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && !node.next_sibling()) node = node.parent();
        if (node) node = node.next_sibling();
    }
}

bool isLiteralText(pugi::xml_node_type type) {
    return type == pugi::node_comment || type == pugi::node_cdata || type == pugi::node_pi ||
           type == pugi::node_doctype || type == pugi::node_declaration;
}

// The code point a character reference at text[at] ("&#...;") names,
// saturated just past U+10FFFF; npos-like -1 when it is no reference.
long long referenceValue(std::string_view text, size_t at) {
    constexpr long long kPastLast = 0x110000;
    size_t i = at + 2;
    bool hex = i < text.size() && text[i] == 'x';
    if (hex) ++i;
    long long value = 0;
    size_t digits = 0;
    for (; i < text.size(); ++i, ++digits) {
        char c = text[i];
        int digit = c >= '0' && c <= '9'          ? c - '0'
                    : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                  : -1;
        if (digit < 0) break;
        value = std::min(value * (hex ? 16 : 10) + digit, kPastLast);
    }
    if (digits == 0 || i >= text.size() || text[i] != ';') return -1;
    return value;
}

}  // namespace

std::optional<Problem> FindNulByte(std::string_view text) {
    size_t at = text.find('\0');
    if (at == std::string_view::npos) return std::nullopt;
    return Problem{"a NUL byte, which XML text cannot hold", static_cast<std::ptrdiff_t>(at), {}};
}

std::optional<Problem> FindTooDeep(const pugi::xml_document& document, int rootLevel) {
    // pugixml's own walk, without recursion and without a call into the
    // library for every node: the level is the walker's, and only a node
    // that deep is looked at.
    struct Finder : pugi::xml_tree_walker {
        int firstTooDeep;  // the walker's depth of a node kMaxDepth + 1 levels down
        std::optional<Problem> found;
        bool for_each(pugi::xml_node& node) override {
            if (depth() < firstTooDeep || node.type() != pugi::node_element) return true;
            found = Problem{
                "elements nest deeper than " + std::to_string(kMaxDepth) + " levels, the most a project file may hold",
                node.offset_debug(), node};
            return false;
        }
    } finder;
    finder.firstTooDeep = kMaxDepth + 1 - rootLevel;
    pugi::xml_node(document).traverse(finder);
    return finder.found;
}

std::optional<Problem> FindUnkeepableReference(const pugi::xml_document& document, std::string_view text) {
    // Candidates first, by a plain scan; only when there are any is the
    // tree walked once to see what each one stands in.
    std::vector<size_t> candidates;
    for (size_t at = text.find("&#"); at != std::string_view::npos; at = text.find("&#", at + 2)) {
        long long value = referenceValue(text, at);
        if (value == 0 || value > 0x10FFFF) candidates.push_back(at);
    }
    if (candidates.empty()) return std::nullopt;

    // The node a candidate stands in is the last one that starts before it.
    std::vector<pugi::xml_node> holders(candidates.size());
    size_t next = 0;
    pugi::xml_node previous;
    walk(document, [&](pugi::xml_node node) {
        std::ptrdiff_t start = node.offset_debug();
        if (start < 0) return true;
        while (next < candidates.size() && static_cast<std::ptrdiff_t>(candidates[next]) < start)
            holders[next++] = previous;
        previous = node;
        return next < candidates.size();
    });
    while (next < candidates.size()) holders[next++] = previous;

    for (size_t i = 0; i < candidates.size(); ++i) {
        if (!holders[i] || isLiteralText(holders[i].type())) continue;
        size_t end = text.find(';', candidates[i]);
        std::string reference(text.substr(candidates[i], end - candidates[i] + 1));
        return Problem{"the character reference " + reference + " names " +
                           (referenceValue(text, candidates[i]) == 0 ? "NUL, which would cut the text short there"
                                                                     : "no character"),
                       static_cast<std::ptrdiff_t>(candidates[i]), holders[i]};
    }
    return std::nullopt;
}

std::optional<Problem> FindInvalidUtf8(const pugi::xml_document& document) {
    std::optional<Problem> found;
    walk(document, [&](pugi::xml_node node) {
        auto check = [&](const char* text) {
            size_t bad = platform::FindInvalidUtf8(text);
            if (bad == std::string_view::npos) return true;
            found = Problem{platform::DescribeInvalidUtf8(text, bad), node.offset_debug(), node};
            return false;
        };
        if (!check(node.name()) || !check(node.value())) return false;
        for (pugi::xml_attribute attribute : node.attributes())
            if (!check(attribute.name()) || !check(attribute.value())) return false;
        return true;
    });
    return found;
}

std::optional<Problem> FindProblem(const pugi::xml_document& document, std::string_view text, int rootLevel) {
    if (auto problem = FindTooDeep(document, rootLevel)) return problem;
    // The text is searched for references once: most files have none.
    bool references = text.find("&#") != std::string_view::npos;
    if (references)
        if (auto problem = FindUnkeepableReference(document, text)) return problem;
    // Every name, value and attribute is a piece of the text cut at ASCII
    // markup, or an expansion of a reference: when the text is UTF-8 and has
    // no character reference, so is every one of them, without a walk.
    if (!references && platform::FindInvalidUtf8(text) == std::string_view::npos) return std::nullopt;
    return FindInvalidUtf8(document);
}

}  // namespace xmlcheck
