/*
 * Writes one XML element straight into a caller's string, with one child per key, two spaces of
 * indent per depth level, and values escaped as the table below requires. The opening tag is
 * written only by the first AddValue, so Close can tell when an element received no value and
 * write it as a self-closing tag. Close must follow the last AddValue.
 */
#include "platform/XmlElementWriter.h"

#include <array>
#include <cstring>

namespace {

// The bytes pugixml does not print as they are in element text.
constexpr std::array<bool, 256> kEscaped = [] {
    std::array<bool, 256> escaped{};
    // Control bytes other than tab, line feed and carriage return become numeric references in
    // AppendEscaped.
    for (int c = 0; c < 32; ++c) escaped[c] = c != '\t' && c != '\n' && c != '\r';
    escaped['&'] = escaped['<'] = escaped['>'] = true;
    return escaped;
}();

char* put(char* to, std::string_view text) {
    std::memcpy(to, text.data(), text.size());
    return to + text.size();
}

}  // namespace

// Holds a reference to out, which must outlive the writer.
XmlElementWriter::XmlElementWriter(std::string& out, unsigned depth, const char* name)
    : out_(out), depth_(depth), name_(name) {}

void XmlElementWriter::indent(unsigned depth) {
    out_.append(2 * static_cast<size_t>(depth), ' ');
}

void XmlElementWriter::AddValue(std::string_view key, std::string_view value) {
    if (!opened_) {
        indent(depth_);
        out_ += '<';
        out_ += name_;
        out_ += ">\n";
        opened_ = true;
    }
    std::string_view keyText = key;
    std::string_view text = value;
    size_t indentLength = 2 * (static_cast<size_t>(depth_) + 1);
    bool plain = true;
    for (char c : text) plain &= !kEscaped[static_cast<unsigned char>(c)];
    if (!plain) {
        indent(depth_ + 1);
        out_ += '<';
        out_ += keyText;
        out_ += '>';
        AppendEscaped(out_, text);
        out_ += "</";
        out_ += keyText;
        out_ += ">\n";
        return;
    }
    // Most values need no escape: the line is laid out in place in one go,
    // which matters for the thousands of lines of a large project.
    size_t start = out_.size();
    // The line is '<' key '>' value '</' key '>' and a newline, so it takes six fixed bytes plus
    // the indent, the key twice and the value. For example, depth 1, key a and value xy give 4 + 2
    // + 2 + 6 = 14 bytes.
    out_.resize(start + indentLength + 2 * keyText.size() + text.size() + 6);
    char* line = out_.data() + start;
    std::memset(line, ' ', indentLength);
    line += indentLength;
    *line++ = '<';
    line = put(line, keyText);
    *line++ = '>';
    line = put(line, text);
    line = put(line, "</");
    line = put(line, keyText);
    put(line, ">\n");
}

void XmlElementWriter::Close() {
    // "</name>\n", or "<name />\n" for an element that got no value.
    size_t indentLength = 2 * static_cast<size_t>(depth_);
    size_t start = out_.size();
    // Four fixed bytes for '</', '>' and the newline; five for '<', ' /', '>' and the newline.
    out_.resize(start + indentLength + name_.size() + (opened_ ? 4 : 5));
    char* line = out_.data() + start;
    std::memset(line, ' ', indentLength);
    line += indentLength;
    if (opened_) {
        *line++ = '<';
        *line++ = '/';
        line = put(line, name_);
    } else {
        *line++ = '<';
        line = put(line, name_);
        *line++ = ' ';
        *line++ = '/';
    }
    line[0] = '>';
    line[1] = '\n';
}

void XmlElementWriter::AppendEscaped(std::string& out, std::string_view text) {
    size_t plain = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (!kEscaped[c]) continue;
        out.append(text.data() + plain, i - plain);
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else {
            // Only bytes below 32 reach here, so two decimal digits suffice: byte 1 becomes &#01;
            // and byte 27 becomes &#27;.
            const char numeric[] = {'&', '#', static_cast<char>('0' + c / 10), static_cast<char>('0' + c % 10), ';'};
            out.append(numeric, sizeof numeric);
        }
        plain = i + 1;
    }
    out.append(text.data() + plain, text.size() - plain);
}
