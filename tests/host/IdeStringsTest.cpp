/*
 * Checks that RangeOfMessage takes the signed bounds out of a numeric-range message. It yields
 * nothing for other text, for a bound that is not a number, or for a sentence without its final
 * full stop.
 */
#include "host/IdeStrings.h"

#include <gtest/gtest.h>

namespace {

TEST(IdeStrings, TheRangeMessageOfNumericFieldsGivesItsBounds) {
    auto range = RangeOfMessage("The value in this field must be a number from 1 to 65535.");
    ASSERT_TRUE(range);
    EXPECT_EQ(*range, std::make_pair(1LL, 65535LL));
    // Negative bounds keep their sign, so "-8 to -2" gives the pair -8 and -2.
    EXPECT_EQ(*RangeOfMessage("The value in this field must be a number from -8 to -2."), std::make_pair(-8LL, -2LL));
    for (const char* other : {"A name has no blanks.", "The value in this field must be a number from a to 2.",
                              "The value in this field must be a number from 1 to 2"})
        EXPECT_FALSE(RangeOfMessage(other)) << other;
}

}  // namespace
