// The host's XML layout: pugixml's indented layout where a document is
// shallow, one line per deep subtree below the indented levels, and in both
// cases text that reads back as it was written.
#include "host/XmlLayout.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

constexpr unsigned kParse = pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_comments | pugi::parse_pi;

std::string layout(const std::string& xml, int depth) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(xml.c_str(), kParse)) << xml;
    std::string out;
    xmllayout::Write(out, document.document_element(), depth);
    return out;
}

std::string pugixmlLayout(const std::string& xml, int depth) {
    pugi::xml_document document;
    document.load_string(xml.c_str(), kParse);
    std::ostringstream out;
    document.document_element().print(out, "  ", pugi::format_indent, pugi::encoding_utf8,
                                      static_cast<unsigned>(depth));
    return out.str();
}

TEST(XmlLayout, ShallowContentIsLaidOutAsPugixmlDoes) {
    const char* documents[] = {
        "<a/>",
        "<a x=\"1\" y=\"&quot;&lt;&amp;\"><b>text</b><c/><!-- note --><?pi data?></a>",
        "<a>x<b/>y<c><d/></c>z</a>",  // text between elements stays glued to them
        "<a><b><![CDATA[<raw>]]></b><e><f/>t</e></a>",
        "<a><b><c><d><e><f><g>deepest indented</g></f></e></d></c></b></a>",
    };
    for (const char* xml : documents)
        for (int depth : {0, 1, 2}) EXPECT_EQ(layout(xml, depth), pugixmlLayout(xml, depth)) << xml << " at " << depth;
}

std::string chain(int levels, const std::string& innermost) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += "<k n=\"" + std::to_string(i) + "\">";
    text += innermost;
    for (int i = 0; i < levels; ++i) text += "</k>";
    return text;
}

TEST(XmlLayout, DeepContentIsWrittenOnOneLineBelowTheIndentedLevels) {
    // Mixed text at the top and at the bottom of a chain deeper than the
    // indented levels.
    std::string xml = "<r>head" + chain(40, "tail") + "<s>" + chain(30, "") + "</s></r>";
    std::string once = layout(xml, 1);
    EXPECT_LT(once.size(), xml.size() * 3 / 2) << once;
    // No line is indented deeper than the indented levels.
    EXPECT_EQ(once.find(std::string(2 * xmllayout::kIndentedDepth + 1, ' ')), std::string::npos) << once;
    // What was written reads back as it was read, and is written the same.
    EXPECT_EQ(layout(once, 1), once);
    pugi::xml_document original, written;
    original.load_string(xml.c_str(), kParse);
    written.load_string(once.c_str(), kParse);
    EXPECT_STREQ(original.document_element().child_value(), written.document_element().child_value());
    EXPECT_NE(once.find("<k n=\"39\">tail</k></k></k>"), std::string::npos) << "the deep part is kept as it came";
}

// Blank text beside other nodes is layout, whether it came as blanks (which
// the parser drops) or as references (which it keeps): either way a second
// save writes what the first did. A lone blank is a value and stays.
TEST(XmlLayout, BlankTextBesideOtherNodesIsLayout) {
    auto save = [](const std::string& text) {
        pugi::xml_document document;
        document.load_string(text.c_str(), kParse);
        xmllayout::DropLayoutText(document, text);
        std::string out;
        xmllayout::Write(out, document.document_element(), 0);
        return out;
    };
    for (const std::string xml : {"<r><a/>&#9;\n  <b> </b>&#32;<!-- c -->&#10;<c>x</c></r>",
                                  "<r><a/>\t\n  <b> </b> <!-- c -->\n<c>x</c>\r\n</r>"}) {
        std::string once = save(xml);
        EXPECT_EQ(once, "<r>\n  <a />\n  <b> </b>\n  <!-- c -->\n  <c>x</c>\n</r>\n") << xml;
        EXPECT_EQ(save(once), once) << xml;
    }
}

TEST(XmlLayout, StartTagEscapesAttributesAsPugixmlDoes) {
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("project");
    EXPECT_EQ(xmllayout::StartTag(element), "<project>");
    element.append_attribute("kind").set_value("a\"b<c&d>\te");
    EXPECT_EQ(xmllayout::StartTag(element), "<project kind=\"a&quot;b&lt;c&amp;d>&#09;e\">");
}

}  // namespace
