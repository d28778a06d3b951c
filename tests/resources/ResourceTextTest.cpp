/*
 * Checks ResourceText, which holds either literal text or a string identifier and, for an
 * identifier, loads the text through the narrow loader on the first Get and keeps it for later
 * reads. Literal text counts as loaded from the start, identifier 0 gives an empty string, and a
 * missing string gives LoadStr's failure text.
 */
#include "resources/ResourceText.h"

#include <gtest/gtest.h>

#include "ResourceScopes.h"

namespace {

TEST(ResourceTextTest, LiteralTextIsReturnedAsGiven) {
    const ResourceText literal("< >");
    EXPECT_TRUE(literal.IsLoaded());
    EXPECT_EQ(literal.Get(), "< >");
    const CString& asText = literal;
    EXPECT_EQ(asText, "< >");
}

TEST(ResourceTextTest, IdentifierIsLoadedOnFirstReadAndKeptForEveryRead) {
    const ResourceText label(21957u);
    EXPECT_FALSE(label.IsLoaded());
    for (int read = 0; read < 3; ++read) EXPECT_EQ(label.Get(), "1 byte");
    EXPECT_TRUE(label.IsLoaded());
}

TEST(ResourceTextTest, IdentifierZeroMeansNoString) {
    EXPECT_EQ(ResourceText(0u).Get(), "");
}

TEST(ResourceTextTest, MissingStringShowsTheNarrowLoadersFailureText) {
    EXPECT_EQ(ResourceText(99999u).Get(), "<99999 (failed: LoadStr)>");
}

// A resource module whose table the test can change behind the text's back:
// a second load would see the change.
TEST(ResourceTextTest, StringIsLoadedOnlyOnce) {
    ResourceModule module{"swappable", {{21957, "1 byte"}}, {}, {}};
    // With this module installed as the plug-in's resource module, a load of 21957 reads the
    // swappable table.
    ScopedResourceModule resources(&module);

    const ResourceText label(21957u);
    EXPECT_EQ(label.Get(), "1 byte");
    module.strings[21957] = "changed";
    EXPECT_EQ(label.Get(), "1 byte");
    // A new ResourceText for the same identifier loads again and sees the changed table, while the
    // first one still returns its cached text.
    EXPECT_EQ(ResourceText(21957u).Get(), "changed");
}

}  // namespace
