#include "host/XmlLayout.h"

#include <algorithm>
#include <ostream>
#include <sstream>

namespace xmllayout {

namespace {

constexpr const char* kIndent = "  ";

// How many levels the node's content reaches below it, counting no further
// than limit (so that asking is cheap however deep the content goes).
int height(pugi::xml_node node, int limit) {
    if (limit <= 0) return 0;
    int deepest = 0;
    for (pugi::xml_node child : node.children()) deepest = std::max(deepest, 1 + height(child, limit - 1));
    return deepest;
}

bool hasText(pugi::xml_node element) {
    for (pugi::xml_node child : element.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) return true;
    return false;
}

void indent(std::ostream& out, int depth) {
    for (int i = 0; i < depth; ++i) out << kIndent;
}

}  // namespace

std::string StartTag(pugi::xml_node element) {
    pugi::xml_document scratch;
    pugi::xml_node copy = scratch.append_child(element.name());
    for (pugi::xml_attribute attribute : element.attributes())
        copy.append_attribute(attribute.name()).set_value(attribute.value());
    std::ostringstream text;
    copy.print(text, "", pugi::format_raw);
    std::string tag = text.str();  // "<name a=\"1\"/>"
    tag.resize(tag.size() - 2);
    return tag + ">";
}

void Write(std::ostream& out, pugi::xml_node node, int depth) {
    int room = kIndentedDepth - depth;
    if (room >= 0 && height(node, room + 1) <= room) {
        // Everything within the indented levels: pugixml's own layout.
        node.print(out, kIndent, pugi::format_indent, pugi::encoding_utf8, static_cast<unsigned>(depth));
        return;
    }
    indent(out, std::min(depth, kIndentedDepth));
    if (room <= 0 || node.type() != pugi::node_element || hasText(node)) {
        // Too deep to indent, or text between the elements (which indenting
        // would change): the whole node on this one line.
        node.print(out, "", pugi::format_raw, pugi::encoding_utf8);
        out << '\n';
        return;
    }
    out << StartTag(node) << '\n';
    for (pugi::xml_node child : node.children()) Write(out, child, depth + 1);
    indent(out, depth);
    out << "</" << node.name() << ">\n";
}

}  // namespace xmllayout
