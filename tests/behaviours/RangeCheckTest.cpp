// The range check of numeric fields: C notation, 32 bits, both bounds
// included, and the IDE's message with the bounds.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "../resources/ResourceScopes.h"
#include "behaviours/util/RangeCheck.h"
#include "host/IdeStrings.h"

namespace {

struct RangeCase {
    const char* text;
    int32_t minimum;
    int32_t maximum;
};

class RangeCheckTest : public ::testing::Test {
protected:
    // Chains the IDE's string module for the length of each test; the refusal test expects the
    // IDE's wording of the message.
    ScopedChainModule ideStrings_{&IdeStringModule()};
};

TEST_F(RangeCheckTest, AcceptsNumbersInCNotationWithinTheBounds) {
    // Values are read as unsigned 32 bits and then taken as signed, so 4294967295 (0xFFFFFFFF) is
    // -1 and -0x80000000 is INT32_MIN. The text 020 is octal 16, and both bounds are inclusive.
    const RangeCase cases[] = {
        {"0x10", 2, 150},
        {"0X1f", 2, 150},
        {"16", 2, 150},
        {"020", 2, 150},  // octal 16
        {" \t16", 2, 150},
        {"+16", 2, 150},
        {"2", 2, 150},
        {"150", 2, 150},
        {"0", 0, 0},
        {"-5", -10, 10},
        {"0x4FFFFFFF", 1, 1342177279},
        // Read as unsigned 32 bits, then taken as signed.
        {"4294967295", -1, -1},
        {"0xFFFFFFFE", -2, -2},
        {"-0x80000000", INT32_MIN, INT32_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Preset so that a success is seen to leave the message alone.
        CString message = "untouched";
        EXPECT_TRUE(util::CheckRange(c.text, c.minimum, c.maximum, message));
        EXPECT_EQ(message, "untouched");
    }
}

TEST_F(RangeCheckTest, RefusesWithTheRangeMessage) {
    // Leading blanks are accepted but a trailing one (16 ) is not. 08 is not valid octal, and
    // 4294967296 is one past 32 bits.
    const char* texts[] = {
        "",   " ",   "12abc", "151", "1",           "-16",        "16 ",         "0x",
        "08", "1.5", "- 5",   "--5", "99999999999", "4294967296", "0x100000000", "-4294967296",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        CString message;
        EXPECT_FALSE(util::CheckRange(text, 2, 150, message));
        EXPECT_EQ(message, "The value in this field must be a number from 2 to 150.");
    }
}

TEST_F(RangeCheckTest, TextEndsOnlyWhereItsCharactersEnd) {
    CString message;
    // Six characters with a NUL after 12: the check must read past the NUL and refuse abc, where
    // stopping at the NUL would accept 12.
    EXPECT_FALSE(util::CheckRange(CString(std::string("12\0abc", 6)), 2, 150, message));
}

}  // namespace
