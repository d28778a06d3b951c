// The "TARGET" page: its options follow the processor choice when driven the
// way the host drives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/PluginHost.h"
#include "../support/Strings.h"
#include "devices/ProcessorList.h"
#include "target/ProcessorPredicates.h"
#include "target/TargetOptions.h"

namespace {

using namespace general;

// The item labels of a list, in display order.
std::string Label(const COHConf::List& list, unsigned position) {
    // Looks the item up by display position, not by id. at() throws std::out_of_range for a
    // position past the list, so a wrong position fails the test instead of reading past the end.
    return list.descriptor()->Items().at(position).label.Get().str();
}

// Which memory models are offered: "TSLG" with '-' for each one that is not.
std::string OfferedModels(PluginConfiguration& configuration) {
    // Asks IsAvailable for positions 0 to 3 and appends that position's letter from "TSLG", or '-'
    // if it is not available. With only positions 1 and 2 available the result is "-SL-".
    const auto& value = VariantMemory.value(configuration);
    std::string offered;
    for (unsigned position = 0; position < 4; ++position)
        offered += value.IsAvailable(position) ? "TSLG"[position] : '-';
    return offered;
}

// Both a release and a debug configuration are checked, because the host makes each one from its
// own defaults. Both must start at processor id 0 with the Tiny model, the three core boxes clear
// and the system configuration checked.
TEST(TargetDefaults, NewConfigurationsStartFromTheSmallestGenericCore) {
    PluginHost host;
    for (bool debug : {false, true}) {
        PluginConfiguration& configuration = host.New(debug);
        EXPECT_EQ(VariantProcessor.selectedId(configuration), 0);
        EXPECT_EQ(VariantMemory.selectedId(configuration), kTinyModel);
        EXPECT_FALSE(GGEnhancedCore.checked(configuration));
        EXPECT_FALSE(GG64KFlash.checked(configuration));
        EXPECT_FALSE(GG64BitDoubles.checked(configuration));
        EXPECT_TRUE(GGEnableConfig.checked(configuration));
        // The stored position and the label of the item at that position are both checked, so a
        // reordered item list fails even if position 3 stays selected.
        EXPECT_EQ(GGFPSLICCOnfig.value(configuration).selected, 3u);
        EXPECT_EQ(GGFPSLICCOnfig.selectedItem(configuration)->label.Get(), "32k CODE,   4k DATA");
    }
}

// Position and id differ from position 17 onward; for example, position 17 has code 28. A code
// therefore has to go through PositionOf and must never be used as an index.
TEST(TargetDeclarations, ProcessorItemsKeepTheirLabelsArgumentsAndCodes) {
    const auto& items = VariantProcessor.descriptor()->Items();
    ASSERT_EQ(items.size(), 35u);
    const struct {
        unsigned position;
        const char* label;
        const char* argument;
        int code;
    } cases[] = {
        {0, "-v0, Max 256 byte data, 8 Kbyte code", "-v0", 0}, {6, "-v6, Max 16 Mbyte data, 8 Mbyte code", "-v6", 6},
        {17, "--cpu=m8, AT90mega8", "--cpu=m8", 28},           {22, "--cpu=m128, AT90mega128", "--cpu=m128", 27},
        {23, "--cpu=m16,  AT90mega16", "--cpu=m16", 26},       {28, "--cpu=m32,  AT90mega32", "--cpu=m32", 32},
        {32, "--cpu=at94k, FPslic", "--cpu=at94k", 23},        {34, "--cpu=tiny26, AT90tiny26", "--cpu=tiny26", 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Label(VariantProcessor, c.position), c.label);
        // Each processor item emits exactly one argument, which Strings turns into comparable
        // std::string values.
        EXPECT_EQ(Strings(items[c.position].args.Emitted()), std::vector<std::string>{c.argument});
        EXPECT_EQ(items[c.position].id, c.code);
    }
    // Code 20 is not among the 35 ids, so PositionOf reports -1 instead of a position.
    EXPECT_EQ(VariantProcessor.descriptor()->PositionOf(20), -1);
}

TEST(TargetDeclarations, TheListsKeepTheirStoredSpelling) {
    // The descriptor name is compared verbatim, letter case included.
    EXPECT_EQ(GGFPSLICCOnfig.descriptor()->GetName(), "GGFPSLICCOnfig");
    EXPECT_EQ(Label(GGFPSLICCOnfig, 2), "28k CODE,   8k DATA");
    EXPECT_EQ(Label(VariantMemory, 3), "Generic");
    EXPECT_EQ(Strings(VariantMemory.descriptor()->Items()[1].args.Emitted()), std::vector<std::string>{"-ms"});
}

// All three boxes are switched on and the memory model is set to position 1, whose item has "-ms"
// among its arguments. The "general" line still stays empty for every code tried.
TEST(TargetArguments, NoGeneralOptionEmitsAnything) {
    PluginHost host;
    for (int code : {0, 3, 27, 23}) {
        PluginConfiguration& configuration = host.New();
        // Select settles before the values are set, so no update pass runs afterwards to overwrite
        // them before Line is read.
        configuration.Select(code);
        GGEnhancedCore.value(configuration) = 1;
        GG64KFlash.value(configuration) = 1;
        GG64BitDoubles.value(configuration) = 1;
        VariantMemory.value(configuration).selected = 1;
        EXPECT_EQ(configuration.Line("general"), std::vector<std::string>{}) << "code " << code;
    }
}

// For codes 27, 11 and 28, settling replaces the stored value and the box is disabled. For codes 3
// and 0, the stored value survives and the box stays enabled.
TEST(EnhancedCore, FollowsANamedPartAndIsLeftToTheUserForGenericCores) {
    PluginHost host;
    const struct {
        int code;
        unsigned char stored;
        unsigned char settled;
        bool enabled;
    } cases[] = {
        {27 /*m128*/, 0, 1, false},
        {11 /*4414*/, 1, 0, false},
        {28 /*m8, variant 1*/, 0, 1, false},
        {3, 1, 1, true},
        {3, 0, 0, true},
        {0, 1, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        PluginConfiguration& configuration = host.New();
        // The value is stored before Select, so the settling inside Select is what decides the
        // final value.
        GGEnhancedCore.value(configuration) = c.stored;
        configuration.Select(c.code);
        EXPECT_EQ(GGEnhancedCore.value(configuration), c.settled);
        EXPECT_EQ(configuration.Enabled(GGEnhancedCore), c.enabled);
    }
}

// One configuration is reused across the whole processor list, so each Select starts from the
// previous processor's settled state. The box stays checked throughout, which shows that disabling
// never clears it.
TEST(NoRampz, OfferedOnlyForGenericVariantsTwoToFourAndKeptWhileDisabled) {
    PluginHost host;
    PluginConfiguration& configuration = host.New();
    GG64KFlash.value(configuration) = 1;
    for (const devices::ProcessorItem& processor : devices::ProcessorList()) {
        configuration.Select(processor.code);
        // The box is offered only for codes 2, 3 and 4.
        const bool offered = processor.code >= 2 && processor.code <= 4;
        EXPECT_EQ(configuration.Enabled(GG64KFlash), offered) << processor.label;
        // NoRampzInEffect must agree with the enabled state, so a stored check counts only while
        // the box is offered.
        EXPECT_EQ(target::NoRampzInEffect(configuration), offered) << processor.label;
        EXPECT_TRUE(GG64KFlash.checked(configuration)) << processor.label;
    }
}

// Which memory models each processor offers, in the list's order.
// clang-format off
const struct {
    // Rows follow the processor list's display order, not code order. Each string is read the way
    // OfferedModels writes it.
    int code;
    const char* offered;
} kOfferedModels[] = {
    {0, "T---"}, {1, "TS--"}, {2, "T---"}, {3, "TS--"}, {4, "-SL-"}, {5, "TS--"}, {6, "-SL-"},
    {7 /*2313*/, "T---"},   {8 /*2323*/, "T---"},   {9 /*2333*/, "T---"},   {10 /*2343*/, "T---"},
    {11 /*4414*/, "TS--"},  {12 /*4433*/, "T---"},  {13 /*4434*/, "TS--"},  {14 /*8515*/, "TS--"},
    {15 /*8534*/, "TS--"},  {16 /*8535*/, "TS--"},  {28 /*m8*/, "TS--"},    {21 /*m83*/, "TS--"},
    {29 /*m8515*/, "TS--"}, {35 /*m8535*/, "TS--"}, {17 /*m103*/, "TS--"},  {27 /*m128*/, "TS--"},
    {26 /*m16*/, "TS--"},   {18 /*m161*/, "TS--"},  {33 /*m162*/, "TS--"},  {22 /*m163*/, "TS--"},
    {34 /*m169*/, "-S--"},  {32 /*m32*/, "TS--"},   {25 /*m323*/, "TS--"},  {19 /*m603*/, "TS--"},
    {31 /*m64*/, "TS--"},   {23 /*at94k*/, "TS--"}, {24 /*tiny22*/, "T---"}, {30 /*tiny26*/, "T---"},
};
// clang-format on

TEST(MemoryModel, OffersWhatEachProcessorSupports) {
    // Every processor needs a row, so a processor added to the list without one fails here before
    // any row is compared.
    ASSERT_EQ(std::size(kOfferedModels), devices::ProcessorList().size());
    PluginHost host;
    PluginConfiguration& configuration = host.New();
    for (const auto& c : kOfferedModels) {
        configuration.Select(c.code);
        EXPECT_EQ(OfferedModels(configuration), c.offered) << "code " << c.code;
    }
}

// Settling changes only which models are offered, never the selection: Tiny stays selected on
// m169, which does not offer it.
TEST(MemoryModel, NeverMovesTheStoredSelection) {
    PluginHost host;
    PluginConfiguration& configuration = host.New();
    ASSERT_EQ(VariantMemory.selectedId(configuration), kTinyModel);
    configuration.Select(34);  // m169: Small only
    EXPECT_EQ(VariantMemory.selectedId(configuration), kTinyModel);
    EXPECT_EQ(OfferedModels(configuration), "-S--");

    // "Generic" stays selected when a project stored it, though never offered.
    VariantMemory.value(configuration).selected = 3;
    // Position 3 is Generic. Code 4 offers Small and L but not Generic, yet the stored Generic
    // selection is still reported.
    configuration.Select(4);
    EXPECT_EQ(VariantMemory.selectedId(configuration), kGenericModel);
    EXPECT_EQ(OfferedModels(configuration), "-SL-");
}

// Across every processor, the partition list is enabled only for code 23. Its availability is four
// ones there and four zeros elsewhere, and the selection stays at position 3 the whole time.
TEST(FpslicPartitioning, OnlyForTheFpslicPart) {
    PluginHost host;
    PluginConfiguration& configuration = host.New();
    for (const devices::ProcessorItem& processor : devices::ProcessorList()) {
        configuration.Select(processor.code);
        const bool fpslic = processor.code == 23;
        EXPECT_EQ(configuration.Enabled(GGFPSLICCOnfig), fpslic) << processor.label;
        const auto& value = GGFPSLICCOnfig.value(configuration);
        EXPECT_EQ(value.available, std::vector<uint8_t>(4, fpslic ? 1 : 0)) << processor.label;
        EXPECT_EQ(value.selected, 3u) << processor.label;
    }
}

// A cleared check survives a switch to generic core 3, where the box is disabled. A fresh
// configuration keeps its checked default there, so disabling neither clears nor sets the value.
TEST(SystemConfiguration, OnlyForNamedPartsAndKeptWhileDisabled) {
    PluginHost host;
    PluginConfiguration& configuration = host.New();
    configuration.Select(27);
    EXPECT_TRUE(configuration.Enabled(GGEnableConfig));
    GGEnableConfig.value(configuration) = 0;
    configuration.Select(3);
    EXPECT_FALSE(configuration.Enabled(GGEnableConfig));
    EXPECT_FALSE(GGEnableConfig.checked(configuration));

    PluginConfiguration& fresh = host.New();
    fresh.Select(3);
    EXPECT_FALSE(fresh.Enabled(GGEnableConfig));
    EXPECT_TRUE(GGEnableConfig.checked(fresh));
}

// Updates are driven one option at a time instead of through Select, so that each option's return
// value and announcement can be seen on its own.
TEST(Settling, ChangesAreReportedAndAnnounced) {
    PluginHost host;
    PluginConfiguration& configuration = host.New();
    configuration.Select(27);
    // Announcements from the earlier Select are cleared, so only the ones that follow are counted.
    configuration.announced.clear();
    // Choose does not settle, so the partition list still reflects m128 until it is updated.
    configuration.Choose(23);  // at94k: the partitions become available
    COHOption* fpslic = configuration.findOption(GGFPSLICCOnfig.descriptor());
    EXPECT_TRUE(fpslic->Update(configuration));
    // The change is announced exactly once, by the option that changed.
    EXPECT_EQ(configuration.announced, std::vector<COHOption*>{fpslic});
    // A second update finds nothing left to change and reports false.
    EXPECT_FALSE(fpslic->Update(configuration));

    configuration.Choose(34);  // m169: Tiny goes away
    // The memory model's update reports a change because Tiny stops being available.
    EXPECT_TRUE(configuration.findOption(VariantMemory.descriptor())->Update(configuration));
    VariantProcessor.value(configuration).available[5] = 0;
    // Position 5 is marked unavailable by hand. The processor list's update restores all 35
    // positions and reports the change.
    EXPECT_TRUE(configuration.findOption(VariantProcessor.descriptor())->Update(configuration));
    EXPECT_EQ(VariantProcessor.value(configuration).available, std::vector<uint8_t>(35, 1));
}

}  // namespace
