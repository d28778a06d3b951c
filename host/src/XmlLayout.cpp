#include "host/XmlLayout.h"

#include <algorithm>
#include <cstring>
#include <ostream>
#include <sstream>
#include <vector>

namespace xmllayout {

namespace {

constexpr const char* kIndent = "  ";
constexpr size_t kIndentLength = 2;

// How many levels the node's content reaches below it, counting no further
// than limit (so that asking is cheap however deep the content goes).
int height(pugi::xml_node node, int limit) {
    if (limit <= 0) return 0;
    int deepest = 0;
    for (pugi::xml_node child : node.children()) deepest = std::max(deepest, 1 + height(child, limit - 1));
    return deepest;
}

bool isText(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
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
    if (!isText(node)) indent(out, std::min(depth, kIndentedDepth));
    WriteBody(out, node, depth);
    if (!isText(node)) out << '\n';
}

void WriteBody(std::ostream& out, pugi::xml_node node, int depth) {
    const int room = kIndentedDepth - depth;
    if (room >= 0 && height(node, room + 1) <= room) {
        // Everything within the indented levels: pugixml's own layout, less
        // the indentation and line break it puts around the node itself.
        std::ostringstream text;
        node.print(text, kIndent, pugi::format_indent, pugi::encoding_utf8, static_cast<unsigned>(depth));
        std::string body = text.str();
        if (!isText(node)) {
            body.erase(0, kIndentLength * static_cast<size_t>(depth));
            if (!body.empty() && body.back() == '\n') body.pop_back();
        }
        out << body;
    } else if (room <= 0 || node.type() != pugi::node_element) {
        // Too deep to indent: the whole node as one run of text.
        node.print(out, "", pugi::format_raw, pugi::encoding_utf8);
    } else {
        WriteElement(out, node, depth, [&](pugi::xml_node child) { WriteBody(out, child, depth + 1); });
    }
}

void WriteElement(std::ostream& out, pugi::xml_node element, int depth,
                  const std::function<void(pugi::xml_node child)>& writeChild) {
    std::string tag = StartTag(element);
    if (!element.first_child()) {
        tag.pop_back();
        out << tag << " />";
        return;
    }
    out << tag;
    // A line break and indentation go before an element or comment, and
    // before the end tag, unless text comes right before them: there they
    // would become part of the text.
    bool breakLine = true;
    for (pugi::xml_node child : element.children()) {
        if (!isText(child) && breakLine) {
            out << '\n';
            indent(out, std::min(depth + 1, kIndentedDepth));
        }
        writeChild(child);
        breakLine = !isText(child);
    }
    if (breakLine) {
        out << '\n';
        indent(out, std::min(depth, kIndentedDepth));
    }
    out << "</" << element.name() << '>';
}

void DropLayoutText(pugi::xml_node node) {
    struct Collector : pugi::xml_tree_walker {
        std::vector<pugi::xml_node> layout;
        bool for_each(pugi::xml_node& candidate) override {
            const char* text = candidate.value();
            if (candidate.type() == pugi::node_pcdata && text[std::strspn(text, " \t\r\n")] == '\0' &&
                (candidate.previous_sibling() || candidate.next_sibling()))
                layout.push_back(candidate);
            return true;
        }
    } collector;
    node.traverse(collector);  // without recursion, however deep
    for (pugi::xml_node text : collector.layout) text.parent().remove_child(text);
}

}  // namespace xmllayout
