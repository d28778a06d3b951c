#include "host/XmlLayout.h"

#include <algorithm>
#include <cstring>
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

void indent(std::string& out, int depth) {
    for (int i = 0; i < depth; ++i) out += kIndent;
}

// pugixml's printing, appended to a string.
class StringWriter : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : out_(out) {}
    void write(const void* data, size_t size) override { out_.append(static_cast<const char*>(data), size); }

private:
    std::string& out_;
};

}  // namespace

std::string StartTag(pugi::xml_node element) {
    if (!element.first_attribute()) return std::string("<") + element.name() + ">";
    pugi::xml_document scratch;
    pugi::xml_node copy = scratch.append_child(element.name());
    for (pugi::xml_attribute attribute : element.attributes())
        copy.append_attribute(attribute.name()).set_value(attribute.value());
    std::string tag;
    StringWriter text(tag);
    copy.print(text, "", pugi::format_raw);  // "<name a=\"1\"/>"
    tag.resize(tag.size() - 2);
    return tag + ">";
}

void Write(std::string& out, pugi::xml_node node, int depth) {
    if (!isText(node)) indent(out, std::min(depth, kIndentedDepth));
    WriteBody(out, node, depth);
    if (!isText(node)) out += '\n';
}

void WriteBody(std::string& out, pugi::xml_node node, int depth) {
    const int room = kIndentedDepth - depth;
    if (room >= 0 && height(node, room + 1) <= room) {
        // Everything within the indented levels: pugixml's own layout, less
        // the indentation and line break it puts around the node itself.
        size_t start = out.size();
        StringWriter text(out);
        node.print(text, kIndent, pugi::format_indent, pugi::encoding_utf8, static_cast<unsigned>(depth));
        if (!isText(node)) {
            out.erase(start, kIndentLength * static_cast<size_t>(depth));
            if (out.size() > start && out.back() == '\n') out.pop_back();
        }
    } else if (room <= 0 || node.type() != pugi::node_element) {
        // Too deep to indent: the whole node as one run of text.
        StringWriter text(out);
        node.print(text, "", pugi::format_raw, pugi::encoding_utf8);
    } else {
        WriteElement(out, node, depth, [&](pugi::xml_node child) { WriteBody(out, child, depth + 1); });
    }
}

void WriteElement(std::string& out, pugi::xml_node element, int depth,
                  const std::function<void(pugi::xml_node child)>& writeChild) {
    std::string tag = StartTag(element);
    if (!element.first_child()) {
        tag.pop_back();
        out += tag;
        out += " />";
        return;
    }
    out += tag;
    // A line break and indentation go before an element or comment, and
    // before the end tag, unless text comes right before them: there they
    // would become part of the text.
    bool breakLine = true;
    for (pugi::xml_node child : element.children()) {
        if (!isText(child) && breakLine) {
            out += '\n';
            indent(out, std::min(depth + 1, kIndentedDepth));
        }
        writeChild(child);
        breakLine = !isText(child);
    }
    if (breakLine) {
        out += '\n';
        indent(out, std::min(depth, kIndentedDepth));
    }
    out += "</";
    out += element.name();
    out += '>';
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

void DropLayoutText(pugi::xml_document& document, std::string_view parsedFrom) {
    if (parsedFrom.find("&#") != std::string_view::npos) DropLayoutText(document);
}

}  // namespace xmllayout
