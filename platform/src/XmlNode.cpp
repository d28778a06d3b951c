#include "platform/XmlNode.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "platform/MessageException.h"

void QvXmlNode::AddValue(const char* key, const CString& value) {
    AddValue(key, value.GetString());
}

void QvXmlNode::AddValue(const char* key, const char* value) {
    node_.append_child(key).text().set(value);
}

void QvXmlNode::AddValue(const char* key, int value) {
    AddValue(key, std::to_string(value).c_str());
}

void QvXmlNode::AddValue(const char* key, unsigned value) {
    AddValue(key, std::to_string(value).c_str());
}

bool QvXmlNode::GetValue(const char* key, CString& value) const {
    pugi::xml_node child = node_.child(key);
    if (!child) return false;
    value = CString(child.text().get());
    return true;
}

namespace {
// Reads a whole decimal number with an optional sign; anything else, or a
// number outside [low, high], is an error naming the key and the text.
long long parseNumber(const char* key, const char* text, long long low, long long high) {
    std::string trimmed(text);
    size_t first = trimmed.find_first_not_of(" \t\r\n");
    size_t last = trimmed.find_last_not_of(" \t\r\n");
    trimmed = first == std::string::npos ? std::string() : trimmed.substr(first, last - first + 1);
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(trimmed.c_str(), &end, 10);
    if (trimmed.empty() || *end != '\0')
        throw CGiMessageException("stored value '" + std::string(key) + "' is not a number: \"" + text + "\"");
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
    for (pugi::xml_node child = node_.child(key); child; child = child.next_sibling(key))
        values.emplace_back(child.text().get());
    return values;
}
