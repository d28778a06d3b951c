// The debugger's files that follow other options: the device description
// file by processor, and the setup macro file, which must let a
// configuration settle whatever text it keeps. Driven through the host's own
// configuration, as the IDE drives them.
#include <gtest/gtest.h>

#include <string>

#include "host/Configuration.h"
#include "host/HostSession.h"
#include "target/TargetOptions.h"
#include "tools/Registration.h"
#include "tools/debugger/DebuggerOptions.h"

namespace {

using namespace debugger;

class DebuggerSetup : public ::testing::Test {
protected:
    HostSession session{[](OptionRegistry& registry) {
        RegisterGeneralOptions(registry);
        RegisterDebuggerOptions(registry);
    }};
    Configuration configuration{session.Registry(), session.LocationOf("/p/demo.vkp"), "Debug", true};
    Configuration::Activation active{configuration};

    void selectProcessor(int code) {
        general::VariantProcessor.value(configuration).selected =
            static_cast<unsigned>(general::VariantProcessor.descriptor()->PositionOf(code));
    }
};

TEST_F(DebuggerSetup, TheSetupFileSettlesAndKeepsTheUsersText) {
    const struct {
        unsigned char used;
        const char* text;
        const char* settled;
    } cases[] = {
        // Not used: whatever the text is stays, and nothing keeps changing.
        {0, "C:\\Macros\\board.mac", "C:\\Macros\\board.mac"},
        {0, "", ""},
        {0, "$TOOLKIT_DIR$\\*.mac", "$TOOLKIT_DIR$\\*.mac"},
        // Used: an empty name starts from the toolkit's macro files.
        {1, "", "$TOOLKIT_DIR$\\*.mac"},
        {1, "$PROJ_DIR$\\init.mac", "$PROJ_DIR$\\init.mac"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        MacOverride.value(configuration) = c.used;
        MacFile.value(configuration) = c.text;
        EXPECT_NO_THROW(configuration.Settle());
        EXPECT_EQ(MacFile.value(configuration), c.settled);
    }
}

// Item ids of "Variant Processor" and the device description file of each.
TEST_F(DebuggerSetup, TheDeviceDescriptionFileFollowsTheProcessorUntilOverridden) {
    const struct {
        int code;
        const char* file;
    } cases[] = {
        {0, "*.ddf"},         {3, "*.ddf"},       {6, "*.ddf"},       {7, "dv2313.ddf"},   {8, "dv2323.ddf"},
        {9, "dv2333.ddf"},    {10, "dv2343.ddf"}, {11, "dv4414.ddf"}, {12, "dv4433.ddf"},  {13, "dv4434.ddf"},
        {14, "dv8515.ddf"},   {15, "dv8534.ddf"}, {16, "dv8535.ddf"}, {17, "dvm103.ddf"},  {18, "dvm161.ddf"},
        {19, "dvm603.ddf"},   {21, "dvm83.ddf"},  {22, "dvm163.ddf"}, {23, "dvat94k.ddf"}, {24, "dvtiny22.ddf"},
        {25, "dvm323.ddf"},   {26, "dvm16.ddf"},  {27, "dvm128.ddf"}, {28, "dvm8.ddf"},    {29, "dvm8515.ddf"},
        {30, "dvtiny26.ddf"}, {31, "dvm64.ddf"},  {32, "dvm32.ddf"},  {33, "dvm162.ddf"},  {34, "dvm169.ddf"},
        {35, "dvm8535.ddf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        selectProcessor(c.code);
        configuration.Settle();
        EXPECT_EQ(DDFile.value(configuration), std::string("$TOOLKIT_DIR$\\Config\\") + c.file);
    }

    // Overridden, the user's text stays through a change of processor.
    DDFileOverride.value(configuration) = 1;
    DDFile.value(configuration) = "C:\\Boards\\custom.ddf";
    selectProcessor(27);
    configuration.Settle();
    EXPECT_EQ(DDFile.value(configuration), "C:\\Boards\\custom.ddf");
}

}  // namespace
