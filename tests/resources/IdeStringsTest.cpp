/*
 * Checks that the IDE's message strings, reached through the resource chain the fixture joins the
 * IDE string module to, compose with LoadStr and MessageFormat into the expected sentences, and
 * that identifiers 22128 to 22135 belong to the IDE module and not to the plug-in's.
 */
#include "host/IdeStrings.h"

#include <gtest/gtest.h>

#include "ResourceScopes.h"
#include "resources/LoadStr.h"
#include "resources/MessageFormat.h"
#include "resources/PluginResources.h"
#include "resources/StringIds.h"

namespace {

// The plug-in reaches the IDE's strings through the chain, the way the host
// sets it up; the messages it composes from them must read as sentences.
class IdeStringsTest : public ::testing::Test {
protected:
    // As a fixture member it joins the IDE module before each test and, unless the module was
    // already in the chain, removes it again afterwards.
    ScopedChainModule joined_{&IdeStringModule()};
};

TEST_F(IdeStringsTest, NewerVersionErrorComposesIntoOneMessage) {
    // The version 3 and the option name fill the option template first, and that finished text
    // becomes the single argument of the item template below.
    const std::string option = (MessageFormat(IDS_IDE_NEWER_VERSION_OPTION) % 3u % "CCOptimization").str();
    // The three texts are joined with no separators, so each template must carry its own spacing
    // and punctuation for the expected sentence to come out.
    const std::string message = LoadStr(IDS_IDE_NEWER_VERSION) + LoadStr(IDS_IDE_NEWER_VERSION_DETAILS) +
                                (MessageFormat(IDS_IDE_NEWER_VERSION_ITEM) % option).str();
    EXPECT_EQ(message,
              "This project was saved with a newer set of options than this target plug-in knows. "
              "Open it with a newer version of the plug-in (stored choice version 3 of option 'CCOptimization').");
}

TEST_F(IdeStringsTest, RangeAndReplacementMessagesTakeTheirValues) {
    EXPECT_EQ((MessageFormat(IDS_IDE_VALUE_OUT_OF_RANGE) % 10 % 150).str(),
              "The value in this field must be a number from 10 to 150.");
    EXPECT_EQ((MessageFormat(IDS_IDE_REPLACED_OLD_VALUE) % "old").str(), "The value 'old' is not valid any more");
    EXPECT_EQ((MessageFormat(IDS_IDE_REPLACED_NEW_VALUE) % "new").str(), "and was replaced by 'new'.");
}

TEST(IdeStringsOwnershipTest, IdeStringsAreTheIdesAlone) {
    // The range is inclusive, and a string moved from one table to the other fails here with its
    // identifier streamed into the message.
    for (unsigned id = 22128; id <= 22135; ++id) {
        EXPECT_NE(IdeStringModule().FindString(id), nullptr) << id;
        EXPECT_EQ(PluginResourceModule().FindString(id), nullptr) << id;
    }
}

}  // namespace
