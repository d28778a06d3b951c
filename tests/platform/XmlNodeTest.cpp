// Numbers read back from stored values: whole decimals, blanks around them
// allowed, anything else or out of range refused with the text named.
#include "platform/XmlNode.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "platform/MessageException.h"

namespace {

// One stored text with the int and unsigned results expected; asUnsigned follows the same
// absent-means-refused rule as asInt.
struct Stored {
    const char* text;
    std::optional<long long> asInt;  // absent: refused
    std::optional<long long> asUnsigned;
};

TEST(QvXmlNode, StoredNumbersAreWholeDecimalsInRange) {
    // "2147483648" is one above INT_MAX, so it is refused as int but read as unsigned.
    // "4294967296" is one above UINT_MAX and is refused for both. "-4" is refused as unsigned
    // rather than wrapping.
    const Stored cases[] = {
        {"7", 7, 7},
        {"007", 7, 7},
        {" 12\r\n", 12, 12},
        {"+3", 3, 3},
        {"-4", -4, std::nullopt},
        {"2147483647", INT_MAX, 2147483647},
        {"2147483648", std::nullopt, 2147483648},
        {"4294967295", std::nullopt, UINT_MAX},
        {"4294967296", std::nullopt, std::nullopt},
        {"99999999999999999999", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
        {"12x", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
    };
    for (const Stored& stored : cases) {
        // Each case uses a fresh document with a single "state" child holding the stored text.
        pugi::xml_document document;
        pugi::xml_node node = document.append_child("option");
        node.append_child("state").text().set(stored.text);
        int asInt = 0;
        unsigned asUnsigned = 0;
        if (stored.asInt) {
            EXPECT_TRUE(QvXmlNode(node).GetValue("state", asInt)) << stored.text;
            EXPECT_EQ(asInt, *stored.asInt) << stored.text;
        } else {
            // Refusal means throwing CGiMessageException, not returning false.
            EXPECT_THROW(QvXmlNode(node).GetValue("state", asInt), CGiMessageException) << stored.text;
        }
        if (stored.asUnsigned) {
            EXPECT_TRUE(QvXmlNode(node).GetValue("state", asUnsigned)) << stored.text;
            EXPECT_EQ(asUnsigned, static_cast<unsigned>(*stored.asUnsigned)) << stored.text;
        } else {
            EXPECT_THROW(QvXmlNode(node).GetValue("state", asUnsigned), CGiMessageException) << stored.text;
        }
    }
    // A missing child makes GetValue return false and leaves the target at its prior value 5. Bad
    // text, by contrast, throws.
    int untouched = 5;
    pugi::xml_document empty;
    EXPECT_FALSE(QvXmlNode(empty.append_child("option")).GetValue("state", untouched));
    EXPECT_EQ(untouched, 5);
}

}  // namespace
