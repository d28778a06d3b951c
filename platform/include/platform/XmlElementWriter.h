#pragma once

#include <string>
#include <string_view>

#include "platform/Api.h"

// Writes one element whose children are named text values straight to text,
// formatted and escaped exactly as pugixml prints the same nodes with an
// indent of two blanks: a project's option nodes go to the file without
// being built as a tree only to be printed.
//
//   XmlElementWriter option(out, 3, "option");
//   option.AddValue("name", "Level");   // "      <option>\n        <name>Level</name>\n"
//   option.Close();                     // "      </option>\n"
// An element that got no value closes as "<option />".
class PLATFORM_API XmlElementWriter {
public:
    XmlElementWriter(std::string& out, unsigned depth, const char* name);
    XmlElementWriter(const XmlElementWriter&) = delete;
    XmlElementWriter& operator=(const XmlElementWriter&) = delete;

    void AddValue(std::string_view key, std::string_view value);
    void Close();

    // Text as pugixml escapes element text: &, < and > as entities, control
    // characters other than tab, line feed and carriage return as &#NN;.
    static void AppendEscaped(std::string& out, std::string_view text);

private:
    void indent(unsigned depth);

    std::string& out_;
    unsigned depth_;
    std::string_view name_;
    bool opened_ = false;
};
