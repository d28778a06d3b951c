// The descriptor -> position table behind every option look-up.
#include "host/DescriptorPositions.h"

#include <gtest/gtest.h>

namespace {

const COHOptionDescriptor* at(const char* base, size_t offset) {
    return reinterpret_cast<const COHOptionDescriptor*>(base + offset);
}

TEST(DescriptorPositions, FindsEveryAddedDescriptorThroughGrowthAndNothingElse) {
    DescriptorPositions positions;
    EXPECT_EQ(positions.Find(nullptr), DescriptorPositions::kAbsent);
    // Static declarations lie close together at a fixed stride, the case a
    // poor hash would pile into one run of slots.
    static char declarations[3000 * 8];
    for (size_t i = 0; i < 3000; ++i) EXPECT_TRUE(positions.Add(at(declarations, i * 8), i));
    EXPECT_EQ(positions.Size(), 3000u);
    for (size_t i = 0; i < 3000; ++i) ASSERT_EQ(positions.Find(at(declarations, i * 8)), i);
    EXPECT_EQ(positions.Find(at(declarations, 4)), DescriptorPositions::kAbsent);
    EXPECT_EQ(positions.Find(nullptr), DescriptorPositions::kAbsent);
}

TEST(DescriptorPositions, ADescriptorAddedTwiceKeepsItsFirstPosition) {
    DescriptorPositions positions;
    static char declaration;
    const auto* descriptor = reinterpret_cast<const COHOptionDescriptor*>(&declaration);
    EXPECT_TRUE(positions.Add(descriptor, 7));
    EXPECT_FALSE(positions.Add(descriptor, 9));
    EXPECT_EQ(positions.Find(descriptor), 7u);
    EXPECT_EQ(positions.Size(), 1u);
}

}  // namespace
