#include "resources/LoadStr.h"

#include <gtest/gtest.h>

#include <string>

#include "ResourceScopes.h"
#include "platform/Hostkit.h"
#include "resources/PluginResources.h"

namespace {

struct TextCase {
    unsigned id;
    const char* text;
};

// The texts other parts of the plug-in load by number. The choice labels
// share their block with two linker messages, so a shifted layout shows here.
TEST(LoadStrTest, LoadsThePluginsOwnTexts) {
    const TextCase cases[] = {
        {21952, "Include all"},
        {21953, "Suppress compiler generated"},
        {21954, "Suppress all"},
        {21955, "(None for the selected format)"},
        {21956, "Raw binary image:\nNot all required fields have been filled in."},
        {21957, "1 byte"},
        {21958, "2 bytes"},
        {21959, "4 bytes"},
        {21960, "As is"},
        {21961, "1's complement"},
        {21962, "2's complement"},
        {21963, "MSB first"},
        {21964, "LSB first"},
        {21965, "The value in this field must be a decimal integer."},
        {21966, "The value in this field must be an integer of 32 bits or less."},
        {100, "Code generation"},
        {103, "List "},
        {501, "Target"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(LoadStr(c.id), c.text);
        EXPECT_EQ(LoadStrW(c.id), HkM2U(c.text));
    }
}

TEST(LoadStrTest, MissingStringGivesAVisibleFailureTextNamingTheLoader) {
    EXPECT_EQ(LoadStr(99999), "<99999 (failed: LoadStr)>");
    EXPECT_EQ(LoadStrW(99999), L"<99999 (failed: LoadStrW)>");
}

TEST(FormatLoadFailureTest, UsesTheLongTemplateOnlyForANonZeroCode) {
    struct Case {
        unsigned id;
        const char* loader;
        int code;
        const char* expected;
    };
    const Case cases[] = {
        {22128, "LoadStr", 0, "<22128 (failed: LoadStr)>"},
        {7, "LoadStrW", 5, "<7 (failed: LoadStrW, 5)>"},
        {1, "Loader", -3, "<1 (failed: Loader, -3)>"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatLoadFailure(c.id, c.loader, c.code), c.expected);
}

// Another library in the chain: it shares one number with the plug-in and
// has one of its own.
class LoadStrChainTest : public ::testing::Test {
protected:
    const ResourceModule other_{
        "other", {{21965, "other library's text"}, {40000, "only in the other library"}}, {}, {}};
    ScopedChainModule joined_{&other_};
};

TEST_F(LoadStrChainTest, AsksTheResourceModuleBeforeTheChain) {
    // The other library joined last, so it heads the chain.
    ASSERT_EQ(ResourceChain::FindString(21965), other_.FindString(21965));
    EXPECT_EQ(LoadStr(21965), "The value in this field must be a decimal integer.");
}

TEST_F(LoadStrChainTest, FallsBackToTheChain) {
    EXPECT_EQ(LoadStr(40000), "only in the other library");
    EXPECT_EQ(LoadStrW(40000), L"only in the other library");
}

TEST_F(LoadStrChainTest, DynamicIdentifiersLoadOnlyFromTheResourceModule) {
    ScopedDynamicIds dynamicIds({
        {50000, {&PluginResourceModule(), 21957}},  // ours: loaded by its local number
        {50001, {&other_, 40000}},                  // another library's
        {21965, {&other_, 40000}},                  // another library's, though we use the number too
    });
    struct Case {
        unsigned id;
        const char* narrow;
        const wchar_t* wide;
    };
    const Case cases[] = {
        {50000, "1 byte", L"1 byte"},
        {50001, "<50001 (failed: LoadStr)>", L"<50001 (failed: LoadStrW)>"},
        {21965, "<21965 (failed: LoadStr)>", L"<21965 (failed: LoadStrW)>"},
        // Not a dynamic identifier: loaded as usual.
        {21966, "The value in this field must be an integer of 32 bits or less.",
         L"The value in this field must be an integer of 32 bits or less."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(LoadStr(c.id), c.narrow);
        EXPECT_EQ(LoadStrW(c.id), c.wide);
    }
}

}  // namespace
