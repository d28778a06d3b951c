// Numbers typed into option fields, read as a 32-bit strtoul reads them.
#include <gtest/gtest.h>

#include "behaviours/util/CNumber.h"

namespace {

TEST(CNumber, ReadsCNotationWithThirtyTwoBitLimits) {
    struct Case {
        const char* text;
        uint32_t value;
        bool read;
        bool complete;
        bool overflow;
    };
    const Case cases[] = {
        {"16", 16, true, true, false},
        {"0x10", 16, true, true, false},
        {"010", 8, true, true, false},
        {"  +7", 7, true, true, false},
        {"-0x10", 0xFFFFFFF0u, true, true, false},
        {"0xFFFFFFFF", 0xFFFFFFFFu, true, true, false},
        {"0x100000000", 0xFFFFFFFFu, true, true, true},
        {"99999999999999999999", 0xFFFFFFFFu, true, true, true},
        {"12abc", 12, true, false, false},
        {"abc", 0, false, false, false},
        {"", 0, false, false, false},
        {" ", 0, false, false, false},
    };
    // Signed text wraps as strtoul does, so "-0x10" gives 0xFFFFFFF0. Too large a number saturates
    // at 0xFFFFFFFF with overflow set. "12abc" is read but incomplete, and blank text is not read
    // at all.
    for (const Case& c : cases) {
        util::CNumber number = util::ReadCNumber(c.text);
        EXPECT_EQ(number.value, c.value) << c.text;
        EXPECT_EQ(number.read, c.read) << c.text;
        EXPECT_EQ(number.complete, c.complete) << c.text;
        EXPECT_EQ(number.overflow, c.overflow) << c.text;
    }
}

}  // namespace

namespace {

// Fields of one base: decimal digits only, or hexadecimal with or without
// its prefix.
TEST(CNumber, ReadsOneBaseWhenTheFieldTakesOnlyThat) {
    struct Case {
        const char* text;
        int base;
        uint32_t value;
        bool complete;
    };
    const Case cases[] = {
        {"16", 10, 16, true},   {"010", 10, 10, true}, {"0x10", 10, 0, false},  {"10", 16, 16, true},
        {"0x10", 16, 16, true}, {"ff", 16, 255, true}, {"0xFG", 16, 15, false}, {"FFFFFFFF", 16, 0xFFFFFFFFu, true},
    };
    // Base 10 ignores the octal prefix, so "010" is ten, and "0x10" stops after the 0 with value
    // 0. Base 16 takes the prefix or none, and "0xFG" stops at G with 15.
    for (const Case& c : cases) {
        util::CNumber number = util::ReadCNumber(c.text, c.base);
        EXPECT_EQ(number.value, c.value) << c.text << " base " << c.base;
        EXPECT_EQ(number.complete, c.complete) << c.text << " base " << c.base;
    }
}

}  // namespace
