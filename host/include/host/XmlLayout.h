#pragma once

#include <iosfwd>
#include <string>

#include <pugixml.hpp>

// How the host lays out the XML it writes: one element per line, indented by
// two blanks per level, the way pugixml's indented output looks. Indentation
// stops at kIndentedDepth: an element whose content reaches deeper is written
// on one line from there on, so that what is written grows with what was
// read, never with its depth times its size.
namespace xmllayout {

constexpr int kIndentedDepth = 8;

// The element's start tag with its attributes, escaped as pugixml escapes
// them: "<project kind=\"x\">".
std::string StartTag(pugi::xml_node element);

// Writes node and its content at the given depth (0: a child of the document).
void Write(std::ostream& out, pugi::xml_node node, int depth);

}  // namespace xmllayout
