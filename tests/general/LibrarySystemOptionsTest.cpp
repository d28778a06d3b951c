// The library, system and directory pages of the general options: the
// address and region checks, which controls each processor leaves usable,
// the formatter sizes following the library family and the defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/PluginHost.h"
#include "devices/ProcessorList.h"
#include "target/TargetOptions.h"
#include "tools/general/DirectoryOptions.h"
#include "tools/general/LibraryOptions.h"
#include "tools/general/SystemOptions.h"

namespace {

using namespace general;

// These codes are what Select and Choose take to pick a processor.
constexpr int kM128 = 27;  // "--cpu=m128, AT90mega128": core variant 3, external bus
constexpr int kM16 = 26;   // "--cpu=m16,  AT90mega16": internal data only
constexpr int k4414 = 11;  // "--cpu=4414, AT90S4414": core variant 1, external bus
constexpr int k2313 = 7;   // "--cpu=2313, AT90S2313": core variant 0, internal data only

// `max` and `value` are hex digits without "0x", in upper case, as the refusal reports them (typed
// "0x1abcd" appears as "1ABCD").
std::string AddressMessage(const char* max, const char* value) {
    return std::string("The selected processor option only supports an address range of 0 - 0x") + max + ". 0x" +
           value + " falls outside this range.";
}

// `end` is the region's last address, base + size - 1. For example, base 0x8000 with size 0x9000
// gives 0x10FFF.
std::string RegionMessage(const char* max, const char* base, const char* end) {
    return std::string("The selected processor option only supports an address range of 0 - 0x") + max +
           ". The region [0x" + base + " - 0x" + end + "] is invalid.";
}

// Validates a typed text the way a page commits it; the message, or "" when
// the text is accepted.
std::string Refusal(const COHConf::Edit& field, const char* text, OptionContext& context) {
    CString message;
    // validate returns true to accept. A refusal may leave the message empty, so it is replaced by
    // a placeholder that can never equal "" and be mistaken for acceptance.
    if (field.descriptor()->Behaviour().validate(text, context, message)) return "";
    return message.str().empty() ? "(refused without a message)" : message.str();
}

// Numbers read like strtoul with base 0: "65536" decimal and "0200000" octal both equal 0x10000.
// Text without a leading number reads as 0, and reading stops at the first invalid character.
// Sizes are checked as regions from the stored base: ROM 0xF000 + 0x1000 - 1 is 0xFFFF (accepted),
// and + 0x1001 overflows. The m16 processor and the generic core 4 leave these fields disabled, so
// any text passes.
TEST(AddressChecks, BasesAndRegionsStayWithinTheCoreVariantsRange) {
    struct Case {
        int code;
        unsigned char bus;
        const COHConf::Edit* field;
        const char* text;
        std::string refusal;
    };
    // The stored bases differ, so that each size is checked against its own.
    const Case cases[] = {
        {kM128, 1, &SCRamBase, "0x1100", ""},
        {kM128, 1, &SCRamBase, "0xFFFF", ""},
        {kM128, 1, &SCRamBase, "0x10000", AddressMessage("FFFF", "10000")},
        {kM128, 1, &SCRamBase, "65536", AddressMessage("FFFF", "10000")},
        {kM128, 1, &SCRamBase, "0200000", AddressMessage("FFFF", "10000")},
        {kM128, 1, &SCRomBase, "0x10000", AddressMessage("FFFF", "10000")},
        {kM128, 1, &SCNVBase, "0x1abcd", AddressMessage("FFFF", "1ABCD")},
        {kM128, 1, &SCRamBase, "abc", ""},      // no number: 0
        {kM128, 1, &SCRamBase, "0x100zz", ""},  // reading stops at 'z'
        {kM128, 1, &SCRamBase, "", ""},
        {k4414, 1, &SCRamBase, "0x10000", AddressMessage("FFFF", "10000")},
        {k4414, 1, &SCRamBase, "0x1100", ""},
        // RAM base 0x8000, ROM base 0xF000, non-volatile base 0xFF00.
        {kM128, 1, &SCRamSize, "0x9000", RegionMessage("FFFF", "8000", "10FFF")},
        {kM128, 1, &SCRamSize, "0x8000", ""},
        {kM128, 1, &SCRamSize, "0", ""},
        {kM128, 1, &SCRamSize, "xyz", ""},
        {kM128, 1, &SCRomSize, "0x1001", RegionMessage("FFFF", "F000", "10000")},
        {kM128, 1, &SCRomSize, "0x1000", ""},
        {kM128, 1, &SCNVSize, "0x101", RegionMessage("FFFF", "FF00", "10000")},
        {kM128, 1, &SCNVSize, "0", ""},
        // A disabled field accepts anything.
        {kM128, 0, &SCRamBase, "0x10000", ""},
        {kM128, 0, &SCRamSize, "0x9000", ""},
        {kM16, 1, &SCRamBase, "0x10000", ""},
        {4, 1, &SCRamBase, "0x10000000", ""},
    };
    // One host serves all cases, but each case gets a new configuration.
    PluginHost host;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field->descriptor()->GetName().str() + " '" + c.text + "' code " + std::to_string(c.code));
        PluginConfiguration& configuration = host.New();
        SCEnableBus.value(configuration) = c.bus;
        // The three bases are stored before Select, so each size case is checked against its own
        // base.
        SCRamBase.value(configuration) = "0x8000";
        SCRomBase.value(configuration) = "0xF000";
        SCNVBase.value(configuration) = "0xFF00";
        configuration.Select(c.code);
        EXPECT_EQ(Refusal(*c.field, c.text, configuration), c.refusal);
    }
}

// The refusal reads the committed base: with 0x100 stored, 0x100 + 0x9000 - 1 = 0x90FF fits. Once
// 0x8000 is committed, the same size ends at 0x10FFF and is refused.
TEST(AddressChecks, ASizeIsCheckedAgainstTheStoredBaseNotTheTypedOne) {
    PluginHost host;
    PluginConfiguration& configuration = host.New();
    SCEnableBus.value(configuration) = 1;
    SCRamBase.value(configuration) = "0x100";
    configuration.Select(kM128);
    // The user types a higher base without committing it yet.
    EXPECT_EQ(Refusal(SCRamBase, "0x8000", configuration), "");
    EXPECT_EQ(Refusal(SCRamSize, "0x9000", configuration), "");
    SCRamBase.value(configuration) = "0x8000";
    EXPECT_EQ(Refusal(SCRamSize, "0x9000", configuration), RegionMessage("FFFF", "8000", "10FFF"));
}

// Which controls are usable, one letter per option:
//   B bit definitions  L library type  P printf  S scanf  H heap
//   C data stack size  R return stack size  I RETI filling  b bus
//   w wait state  a RAM base  z RAM size  c data stack external
//   r return stack external  o retired I/O size
std::string Usable(PluginConfiguration& configuration) {
    // The string is built in the legend's order, one 'x' (usable) or '-' (greyed) per option, 15
    // in all.
    std::string usable;
    auto add = [&](const auto& declaration) { usable += configuration.Enabled(declaration) ? 'x' : '-'; };
    add(LCEnableBitDefs), add(LCLibType), add(LCPrintfSize), add(LCScanfSize), add(LCHeapSize);
    add(SCCStackSize), add(SCRStackSize), add(SCInitWithReti), add(SCEnableBus), add(SCAddWaitstate);
    add(SCRamBase), add(SCRamSize), add(SCExtCStack), add(SCExtRStack), add(LCIOSize);
    return usable;
}

struct SystemSetup {
    int code;
    // When off, the table below shows only the bit definitions, library type, printf and scanf
    // choices staying usable.
    unsigned char dialogs;  // "Configure system using dialogs"
    unsigned char bus;
    const char* ramBase;
    const char* ramSize;
    MemoryModelId model;
};

void Apply(const SystemSetup& setup, PluginConfiguration& configuration) {
    GGEnableConfig.value(configuration) = setup.dialogs;
    SCEnableBus.value(configuration) = setup.bus;
    SCRamBase.value(configuration) = setup.ramBase;
    SCRamSize.value(configuration) = setup.ramSize;
    // `selected` holds a position in the descriptor's list rather than the model id, so the id is
    // translated first.
    VariantMemory.value(configuration).selected =
        static_cast<unsigned>(VariantMemory.descriptor()->PositionOf(setup.model));
    // Select comes last, so the enabling is computed from all the values set above.
    configuration.Select(setup.code);
}

TEST(SystemEnabling, FollowsTheProcessorTheBusAndTheExternalRam) {
    struct Case {
        SystemSetup setup;
        // In every row the wait state and the retired I/O size stay greyed. With the bus off, only
        // the bus check remains of the external-memory controls. A base of "none" reads as 0, and
        // a zero size greys both external-stack checks. m16 and 2313 grey the bus check itself.
        const char* usable;
    };
    // clang-format off
    const Case cases[] = {
        //                                                     BLPSHCRIbwazcro
        {{kM128, 1, 1, "0x1100", "0x1000", kSmallModel},      "xxxxxxxxx-xxxx-"},
        // The data stack stays internal with the Tiny model; the return stack need not.
        {{kM128, 1, 1, "0x1100", "0x1000", kTinyModel},       "xxxxxxxxx-xx-x-"},
        // No RAM base: no size. The stacks look at the size only.
        {{kM128, 1, 1, "0", "0x1000", kSmallModel},           "xxxxxxxxx-x-xx-"},
        {{kM128, 1, 1, "none", "0", kSmallModel},             "xxxxxxxxx-x----"},
        {{kM128, 1, 1, "0x1100", "0", kSmallModel},           "xxxxxxxxx-xx---"},
        {{kM128, 1, 0, "0x1100", "0x1000", kSmallModel},      "xxxxxxxxx------"},
        {{kM128, 0, 1, "0x1100", "0x1000", kSmallModel},      "xxxx-----------"},
        {{kM16, 1, 1, "0x1100", "0x1000", kSmallModel},       "xxxxxxxx-------"},
        {{k4414, 1, 1, "0x10", "0x10", kTinyModel},           "xxxxxxxxx-xx-x-"},
        {{k2313, 1, 1, "0x10", "0x10", kTinyModel},           "xxxxxxxx-------"},
    };
    // clang-format on
    PluginHost host;
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.setup.code) + " dialogs " + std::to_string(c.setup.dialogs) + " bus " +
                     std::to_string(c.setup.bus) + " RAM " + c.setup.ramBase + "/" + c.setup.ramSize + " model " +
                     std::to_string(c.setup.model));
        PluginConfiguration& configuration = host.New();
        Apply(c.setup, configuration);
        EXPECT_EQ(Usable(configuration), c.usable);
    }
}

TEST(SystemEnabling, GenericCoresLeaveOnlyTheLibraryChoices) {
    PluginHost host;
    // Codes 0 to 6 give the same result as turning the dialogs off.
    for (int code = 0; code <= 6; ++code) {
        PluginConfiguration& configuration = host.New();
        Apply({code, 1, 1, "0x1100", "0x1000", kSmallModel}, configuration);
        EXPECT_EQ(Usable(configuration), "xxxx-----------") << "code " << code;
    }
}

// Only one base per pass is set to 0x100; the others keep their 0x0 default. Each size must then
// be usable exactly when its own base is set, while all bases stay usable.
TEST(SystemEnabling, EachSizeFollowsItsOwnBase) {
    struct Region {
        const COHConf::Edit* base;
        const COHConf::Edit* size;
    };
    const Region regions[] = {{&SCRamBase, &SCRamSize}, {&SCRomBase, &SCRomSize}, {&SCNVBase, &SCNVSize}};
    PluginHost host;
    for (const Region& set : regions) {
        SCOPED_TRACE(set.base->descriptor()->GetName().str());
        PluginConfiguration& configuration = host.New();
        SCEnableBus.value(configuration) = 1;
        set.base->value(configuration) = "0x100";
        configuration.Select(kM128);
        for (const Region& region : regions) {
            EXPECT_TRUE(configuration.Enabled(*region.base));
            EXPECT_EQ(configuration.Enabled(*region.size), region.base == set.base)
                << region.size->descriptor()->GetName().str();
        }
    }
}

// The availability bytes of a radio group, "1101" for 1, 1, 0, 1.
std::string Offered(const COHConf::MultiState<unsigned char>& value) {
    std::string offered;
    // Any non-zero byte counts as offered.
    for (uint8_t available : value.available) offered += available ? '1' : '0';
    return offered;
}

TEST(FormatterSizes, TheVireLibraryWithdrawsReducedFormattersAndMovesThemToMinimal) {
    struct Case {
        unsigned char libraryType;
        unsigned char printfBefore, scanfBefore;
        unsigned char printfAfter, scanfAfter;
        const char* printfOffered;
        const char* scanfOffered;
    };
    PluginHost host;
    // With library 0 everything is offered and the selections stay as they were. With library 1,
    // printf withdraws choice 2 and scanf withdraws choices 1 and 2, and a withdrawn selection
    // moves to 3. For example, scanf 1 becomes 3, while printf 1 stays.
    const Case cases[] = {
        {0, 2, 1, 2, 1, "1111", "1111"}, {0, 3, 2, 3, 2, "1111", "1111"}, {1, 2, 1, 3, 3, "1101", "1001"},
        {1, 1, 2, 1, 3, "1101", "1001"}, {1, 0, 0, 0, 0, "1101", "1001"}, {1, 3, 3, 3, 3, "1101", "1001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("library " + std::to_string(c.libraryType) + " printf " + std::to_string(c.printfBefore) +
                     " scanf " + std::to_string(c.scanfBefore));
        PluginConfiguration& configuration = host.New();
        LCLibType.value(configuration).selected = c.libraryType;
        LCPrintfSize.value(configuration).selected = c.printfBefore;
        LCScanfSize.value(configuration).selected = c.scanfBefore;
        configuration.Select(kM128);
        EXPECT_EQ(LCPrintfSize.selected(configuration), c.printfAfter);
        EXPECT_EQ(LCScanfSize.selected(configuration), c.scanfAfter);
        EXPECT_EQ(Offered(LCPrintfSize.value(configuration)), c.printfOffered);
        EXPECT_EQ(Offered(LCScanfSize.value(configuration)), c.scanfOffered);
    }
}

TEST(FormatterSizes, SwitchingTheLibraryBackOffersEverythingAgainAndSettles) {
    PluginHost host;
    PluginConfiguration& configuration = host.New();
    LCLibType.value(configuration).selected = 0;
    LCPrintfSize.value(configuration).selected = 2;
    LCScanfSize.value(configuration).selected = 1;
    configuration.Select(kM128);

    // The library is changed without Select, so the two options are updated by hand.
    LCLibType.value(configuration).selected = 1;
    configuration.announced.clear();
    COHOption* printf = configuration.findOption(LCPrintfSize.descriptor());
    COHOption* scanf = configuration.findOption(LCScanfSize.descriptor());
    // Each Update reports one change and announces in call order; a second Update finds nothing to
    // do and returns false.
    EXPECT_TRUE(printf->Update(configuration));
    EXPECT_TRUE(scanf->Update(configuration));
    EXPECT_EQ(configuration.announced, (std::vector<COHOption*>{printf, scanf}));
    EXPECT_FALSE(printf->Update(configuration));
    EXPECT_FALSE(scanf->Update(configuration));

    // A withdrawn choice selected again (a project read in, say) moves as well.
    LCPrintfSize.value(configuration).selected = 2;
    configuration.announced.clear();
    EXPECT_TRUE(printf->Update(configuration));
    EXPECT_EQ(LCPrintfSize.selected(configuration), 3u);
    EXPECT_EQ(configuration.announced, std::vector<COHOption*>{printf});

    LCLibType.value(configuration).selected = 0;
    // A settled pass returns 1 (see the Settling test), so more than 1 means at least one pass
    // changed something. The offers return, but the selections stay at 3 rather than going back to
    // 2 and 1.
    EXPECT_GT(configuration.Settle(), 1);
    EXPECT_EQ(Offered(LCPrintfSize.value(configuration)), "1111");
    EXPECT_EQ(Offered(LCScanfSize.value(configuration)), "1111");
    EXPECT_EQ(LCPrintfSize.selected(configuration), 3u);
    EXPECT_EQ(LCScanfSize.selected(configuration), 3u);
}

TEST(Settling, ASettledConfigurationReportsNoChangeOnTheNextPass) {
    PluginHost host;
    for (unsigned char libraryType : {0, 1}) {
        PluginConfiguration& configuration = host.New();
        LCLibType.value(configuration).selected = libraryType;
        SCEnableBus.value(configuration) = 1;
        // The configuration is settled before the processor loop, so each iteration measures only
        // the effect of the new processor.
        configuration.Settle();
        // A change of processor settles in one pass of updates and one that
        // finds nothing left to change.
        for (const devices::ProcessorItem& processor : devices::ProcessorList()) {
            SCOPED_TRACE(std::string(processor.label) + " library " + std::to_string(libraryType));
            configuration.Choose(processor.code);
            // At most two passes: one that applies the changes and one that finds none left.
            EXPECT_LE(configuration.Settle(), 2);
            configuration.announced.clear();
            // Settling again must change nothing and announce nothing, which is what the cleared
            // list checks.
            EXPECT_EQ(configuration.Settle(), 1);
            EXPECT_TRUE(configuration.announced.empty());
        }
    }
}

TEST(GeneralDefaults, NewConfigurationsStartWithTheseValues) {
    const struct {
        const char* name;
        const char* value;
    } cases[] = {
        {"LCEnableBitDefs", "Off"}, {"LCLibType", "1"},     {"LCHeapSize", "0x10"},   {"LCPrintfSize", "2"},
        {"LCScanfSize", "2"},       {"LCIOSize", "2"},      {"SCCStackSize", "0x20"}, {"SCExtCStack", "Off"},
        {"SCRStackSize", "16"},     {"SCExtRStack", "Off"}, {"SCEnableBus", "Off"},   {"SCAddWaitstate", "Off"},
        {"SCRamBase", "0x0"},       {"SCRamSize", "0x0"},   {"SCRomBase", "0x0"},     {"SCRomSize", "0x0"},
        {"SCNVBase", "0x0"},        {"SCNVSize", "0x0"},    {"SCInitWithReti", "On"}, {"GOutputBinary", "0"},
        {"ExePath", "Exe"},         {"ObjPath", "Obj"},     {"ListPath", "List"},
    };
    // Both a release (false) and a debug (true) configuration must show the same defaults.
    PluginHost host;
    for (bool debug : {false, true}) {
        PluginConfiguration& configuration = host.New(debug);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (debug ? " debug" : " release"));
            COHOption* option = configuration.Find(c.name);
            ASSERT_NE(option, nullptr);
            CString text;
            // Values are compared as their text: "On"/"Off" for checks, and numbers written as the
            // table gives them.
            option->GetValueText(0, text);
            EXPECT_EQ(text.str(), c.value);
        }
    }
}

}  // namespace
