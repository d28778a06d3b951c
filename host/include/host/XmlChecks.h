#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

// What the host refuses in a project file's XML before it reads anything
// from it: what could not be kept as the file says, or could not be written
// back within bounds. Each check returns the first problem found, with the
// node (when one is known) and the offset in the text where it is.
namespace xmlcheck {

// Elements may nest this deep (the root is level 1). A project's own
// structure needs five levels; the rest is room for what newer plug-ins
// store. Without a bound, a small file nested a million levels deep makes
// every walk over it, and the indentation of what is written back, huge.
constexpr int kMaxDepth = 64;

struct Problem {
    std::string what;
    std::ptrdiff_t offset = 0;
    pugi::xml_node node;  // null when only the offset is known
};

// A NUL byte: XML text cannot hold one, and the parser would stop at it.
std::optional<Problem> FindNulByte(std::string_view text);
// An element nested deeper than kMaxDepth. rootLevel is the level of the
// document's own top elements: a document cut out of a larger one (one
// configuration of a project) is checked at the level it had there.
std::optional<Problem> FindTooDeep(const pugi::xml_document& document, int rootLevel = 1);
// A character reference in text or an attribute that names no character a
// string can keep: &#0; (NUL, which ends the value there) or one beyond
// U+10FFFF. References inside comments, CDATA and the like are plain text.
std::optional<Problem> FindUnkeepableReference(const pugi::xml_document& document, std::string_view text);
// A name, value, attribute or text that is not UTF-8.
std::optional<Problem> FindInvalidUtf8(const pugi::xml_document& document);

// All of the above on a parsed document, in that order; the text is the one
// it was parsed from (as UTF-8, so that offsets match).
std::optional<Problem> FindProblem(const pugi::xml_document& document, std::string_view text, int rootLevel = 1);

}  // namespace xmlcheck
