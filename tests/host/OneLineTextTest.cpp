/*
 * Checks OneLineText. Encode leaves single-line text unchanged unless it would read as a quoted
 * literal, and otherwise writes an escaped, quoted literal. Decode reverses this and decodes only
 * complete, valid literals.
 */
#include "host/OneLineText.h"

#include <gtest/gtest.h>

namespace {

TEST(OneLineText, PlainTextsStayAsTheyAreAndEveryTextReadsBack) {
    struct Case {
        std::string text;
        std::string shown;
    } cases[] = {
        {"", ""},
        {"C:\\new\\table\\", "C:\\new\\table\\"},                  // backslashes are no escapes
        {"\"C:\\Program Files\\x\"", "\"C:\\Program Files\\x\""},  // not a valid literal: as typed
        {"A\nB", "\"A\\nB\""},
        {"A\r\nB\t", "\"A\\r\\nB\\t\""},
        {"C:\\dir\nD\"x\"", "\"C:\\\\dir\\nD\\\"x\\\"\""},
        {"\"quoted\"", "\"\\\"quoted\\\"\""},  // would read as a literal: quoted itself
        {"\"", "\""},
        {"\"\"", "\"\\\"\\\"\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OneLineText::Encode(c.text), c.shown) << c.text;
        EXPECT_EQ(OneLineText::Decode(c.shown), c.text) << c.shown;
    }
}

TEST(OneLineText, OnlyCompleteValidLiteralsAreDecoded) {
    // These hold, in turn, an unknown escape, an unescaped inner quote, a closing quote taken by
    // its escape, no closing quote and no opening quote, so each decodes to itself.
    for (const char* typed : {"\"a\\q\"", "\"a\"b\"", "\"a\\\"", "\"a", "a\""})
        EXPECT_EQ(OneLineText::Decode(typed), typed);
    EXPECT_EQ(OneLineText::Decode("\"-x\""), "-x");
}

}  // namespace
