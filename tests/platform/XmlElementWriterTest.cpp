// Option nodes written straight to text must be exactly what pugixml prints
// for the same nodes: a project saved either way is the same file.
#include "platform/XmlElementWriter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "platform/XmlNode.h"

namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

// Builds the reference text. It adds an "option" element to a pugixml document, fills it through
// QvXmlNode, and prints it with two-space indentation at `depth`.
std::string printedByPugixml(const Values& values, unsigned depth) {
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("option");
    for (const auto& [key, value] : values) QvXmlNode(element).AddValue(key.c_str(), value.c_str());
    std::ostringstream out;
    element.print(out, "  ", pugi::format_indent, pugi::encoding_utf8, depth);
    return out.str();
}

// Writes the same values through XmlElementWriter into a string. Close ends the element before the
// text is returned, so the result can be compared whole with pugixml's.
std::string written(const Values& values, unsigned depth) {
    std::string out;
    XmlElementWriter writer(out, depth, "option");
    for (const auto& [key, value] : values) QvXmlNode(writer).AddValue(key.c_str(), value.c_str());
    writer.Close();
    return out;
}

TEST(XmlElementWriter, EveryByteIsWrittenAsPugixmlPrintsIt) {
    // Byte 0 is skipped because AddValue receives c_str(), where a zero byte would end the value
    // early.
    for (int byte = 1; byte < 256; ++byte) {
        std::string value = "a" + std::string(1, static_cast<char>(byte)) + "b";
        Values values{{"name", "X"}, {"state", value}};
        // ASSERT stops at the first byte that differs, so one escaping difference is reported once
        // instead of 255 times.
        ASSERT_EQ(written(values, 3), printedByPugixml(values, 3)) << "byte " << byte;
    }
}

TEST(XmlElementWriter, ValuesOfEveryShapeAreWrittenAsPugixmlPrintsThem) {
    const Values cases[] = {
        {},
        {{"name", ""}},
        {{"name", " "}, {"state", "  two  "}},
        {{"name", "Defines"}, {"state", "A"}, {"state", "B"}, {"state", ""}},
        {{"state", "&amp; <tag> \"quoted\" 'single' ]]> --> <!-- $PROJ_DIR$\\x"}},
        {{"state", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"}},
        {{"state", "\x01\x1F\x7F\t\r\n end"}},
        {{"state", "\xFF\xFE invalid UTF-8 passes through"}},
    };
    // Depths 0, 1 and 3 check the indentation of both the element and its children against
    // pugixml's.
    for (const Values& values : cases)
        for (unsigned depth : {0u, 1u, 3u}) EXPECT_EQ(written(values, depth), printedByPugixml(values, depth));
}

TEST(XmlElementWriter, NumbersAreWrittenInDecimal) {
    std::string out;
    XmlElementWriter writer(out, 0, "option");
    QvXmlNode node(writer);
    node.AddValue("version", 12);
    // -2147483647 - 1 yields INT_MIN without writing the literal 2147483648, which does not fit in
    // int.
    node.AddValue("low", -2147483647 - 1);
    node.AddValue("high", 4294967295u);
    writer.Close();
    EXPECT_EQ(out,
              "<option>\n  <version>12</version>\n  <low>-2147483648</low>\n  <high>4294967295</high>\n</option>\n");
    // A handle on a writer takes values; it has none to give back.
    CString text;
    EXPECT_FALSE(node.GetValue("version", text));
    EXPECT_TRUE(node.GetMultiValue("version").empty());
    EXPECT_FALSE(node.IsNull());
}

}  // namespace
