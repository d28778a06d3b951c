/*
 * Stores and reads keyed values under one XML node. Writing goes through the element writer when
 * one is attached and otherwise appends pugixml children. Reading always looks at the pugixml node
 * and takes the first child with the key. A missing key returns false and leaves the output
 * untouched, while a present key whose text is not a number in range throws.
 */
#include "platform/XmlNode.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/MessageException.h"
#include "platform/XmlElementWriter.h"

void QvXmlNode::AddValue(const char* key, const CString& value) {
    if (writer_)
        writer_->AddValue(key, value.str());
    else
        node_.append_child(key).text().set(value.GetString());
}

void QvXmlNode::AddValue(const char* key, const char* value) {
    if (writer_)
        writer_->AddValue(key, value);
    else
        node_.append_child(key).text().set(value);
}

void QvXmlNode::AddValue(const char* key, int value) {
    char text[16];
    *std::to_chars(text, text + sizeof text - 1, value).ptr = '\0';
    AddValue(key, text);
}

void QvXmlNode::AddValue(const char* key, unsigned value) {
    char text[16];
    *std::to_chars(text, text + sizeof text - 1, value).ptr = '\0';
    AddValue(key, text);
}

bool QvXmlNode::GetValue(const char* key, CString& value) const {
    pugi::xml_node child = node_.child(key);
    if (!child) return false;
    value = CString(child.text().get());
    return true;
}

namespace {
// Reads a whole decimal number with an optional sign and blanks around it;
// anything else, or a number outside [low, high], is an error naming the key
// and the text.
long long parseNumber(const char* key, const char* text, long long low, long long high) {
    // Nearly every stored number is plain digits, which from_chars reads as
    // strtoll does, without its locale look-ups.
    if (*text >= '0' && *text <= '9') {
        long long value = 0;
        const char* end = text + std::strlen(text);
        auto [stop, error] = std::from_chars(text, end, value);
        // Text the fast path refuses, such as 42 followed by a blank, or a number too large for
        // long long, falls through to the general path, which decides it.
        if (stop == end && error == std::errc() && value >= low && value <= high) return value;
    }
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    const char* first = text;
    while (blank(*first)) ++first;
    const char* last = first + std::strlen(first);
    while (last > first && blank(last[-1])) --last;
    errno = 0;
    char* end = nullptr;
    // strtoll also skips leading blanks and accepts a + or - sign. The check end != last catches
    // text after the number, such as 12ab, and first == last catches empty or all-blank text.
    long long value = std::strtoll(first, &end, 10);
    if (first == last || end != last)
        throw CGiMessageException("stored value '" + std::string(key) + "' is not a number: \"" + text + "\"");
    // For example, 99999999999999999999 sets ERANGE, and -1 read for an unsigned key is below low;
    // both throw instead of wrapping.
    if (errno == ERANGE || value < low || value > high)
        throw CGiMessageException("stored value '" + std::string(key) + "' is out of range (" + std::to_string(low) +
                                  " to " + std::to_string(high) + "): \"" + text + "\"");
    return value;
}
}  // namespace

bool QvXmlNode::GetValue(const char* key, int& value) const {
    pugi::xml_node child = node_.child(key);
    if (!child) return false;
    value = static_cast<int>(parseNumber(key, child.text().get(), INT_MIN, INT_MAX));
    return true;
}

bool QvXmlNode::GetValue(const char* key, unsigned& value) const {
    pugi::xml_node child = node_.child(key);
    if (!child) return false;
    value = static_cast<unsigned>(parseNumber(key, child.text().get(), 0, UINT_MAX));
    return true;
}

std::vector<CString> QvXmlNode::GetMultiValue(const char* key) const {
    std::vector<CString> values;
    // Children with the key come back in document order; none gives an empty vector.
    for (pugi::xml_node child = node_.child(key); child; child = child.next_sibling(key))
        values.emplace_back(child.text().get());
    return values;
}
