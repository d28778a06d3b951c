#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/Api.h"
#include "platform/CString.h"

class XmlElementWriter;

// The IDE's XML node handle through which an option stores its values: named
// values, one key possibly occurring several times. A cheap handle, passed
// by value; copies refer to the same node. A handle on a writer only takes
// values, which go straight to the writer's text; it reads none back.
class PLATFORM_API QvXmlNode {
public:
    QvXmlNode() = default;
    explicit QvXmlNode(pugi::xml_node node) : node_(node) {}
    explicit QvXmlNode(XmlElementWriter& writer) : writer_(&writer) {}

    bool IsNull() const { return !node_ && !writer_; }
    pugi::xml_node Raw() const { return node_; }

    void AddValue(const char* key, const CString& value);
    void AddValue(const char* key, const char* value);
    void AddValue(const char* key, int value);
    void AddValue(const char* key, unsigned value);

    // The first value under key; false (and value untouched) when absent.
    bool GetValue(const char* key, CString& value) const;
    // Numbers in decimal; a value that is not a number in range raises
    // CGiMessageException naming the key and the text.
    bool GetValue(const char* key, int& value) const;
    bool GetValue(const char* key, unsigned& value) const;
    // Every value under key, in document order.
    std::vector<CString> GetMultiValue(const char* key) const;

private:
    pugi::xml_node node_;
    XmlElementWriter* writer_ = nullptr;
};
