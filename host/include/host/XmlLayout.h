#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

// How the host lays out the XML it writes: pugixml's indented layout (one
// element per line, two blanks per level, nothing added around text, so that
// text reads back as it was). Indentation stops at kIndentedDepth: an element
// whose content reaches deeper is written on one line from there on, so that
// what is written grows with what was read, never with its depth times its
// size.
namespace xmllayout {

constexpr int kIndentedDepth = 8;

// The element's start tag with its attributes, escaped as pugixml escapes
// them: "<project kind=\"x\">".
std::string StartTag(pugi::xml_node element);

// The node and its content on lines of their own at depth (0: a child of
// the document), appended to out: indentation first, a line break last.
void Write(std::string& out, pugi::xml_node node, int depth);

// The node and its content without the indentation before it and the line
// break after it, which depend on its neighbours (see WriteElement).
void WriteBody(std::string& out, pugi::xml_node node, int depth);

// The element's start tag, each child through writeChild (which writes a
// child's body, see WriteBody, at depth + 1), and the end tag, with the line
// breaks and indentation between them that the layout puts there. For a
// host that writes some children itself.
void WriteElement(std::string& out, pugi::xml_node element, int depth,
                  const std::function<void(pugi::xml_node child)>& writeChild);

// Removes text made only of blanks, tabs and line breaks that stands beside
// other nodes: it is layout, and the layout is the writer's own. The parser
// drops such text as written, but not when it was written as a character
// reference (&#9;), which the writer then writes as the character itself;
// without this a second save would differ from the first.
void DropLayoutText(pugi::xml_node node);
// As above for a document parsed from text, which the parser read without
// keeping such text (pugi::parse_ws_pcdata_single at most): only a
// character reference can have made it, so text without one is not walked.
void DropLayoutText(pugi::xml_document& document, std::string_view parsedFrom);

}  // namespace xmllayout
