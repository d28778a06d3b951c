// The configuration's device record and the processor predicates, reached
// through the target options as behaviours reach them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../support/PluginHost.h"
#include "devices/CoreVariants.h"
#include "devices/ProcessorList.h"
#include "target/CurrentDevice.h"
#include "target/ProcessorPredicates.h"
#include "target/TargetOptions.h"

namespace {

using devices::DeviceRecord;
using devices::GenericRecord;
using target::CurrentDevice;

// One expected record per processor code; codes 0 to 6 are the generic core variants with empty
// names and a core variant equal to the code, and code 20 has no row.
struct ResolvedCase {
    int code;
    const char* name;
    unsigned coreVariant;
    std::uint32_t codeSize;
    std::uint32_t eepromSize;
    std::uint32_t dataEnd;
    std::uint32_t flags;
};

// Every processor code, written out from the parts' data sheets and the
// tools' "-v" documentation rather than from the tables under test.
// clang-format off
const ResolvedCase kResolvedCases[] = {
    {0,  "",           0, 0x2000,   0,      0x100,     0x3203},
    {1,  "",           1, 0x2000,   0,      0x10000,   0x1606},
    {2,  "",           2, 0x20000,  0,      0x100,     0x3281},
    {3,  "",           3, 0x20000,  0,      0x10000,   0x1684},
    // Only the Small and Large models, 16 MB of data.
    {4,  "",           4, 0x20000,  0,      0x1000000, 0x2001CD4},
    {5,  "",           5, 0x800000, 0,      0x10000,   0x168C},
    {6,  "",           6, 0x800000, 0,      0x1000000, 0x2001CDC},
    {7,  "AT90S2313",  0, 0x800,    0x80,   0xE0,      0x00023203},
    {8,  "AT90S2323",  0, 0x800,    0x80,   0xE0,      0x00023203},
    {9,  "AT90S2333",  0, 0x800,    0x80,   0xE0,      0x00023203},
    {10, "AT90S2343",  0, 0x800,    0x80,   0xE0,      0x00023203},
    {11, "AT90S4414",  1, 0x1000,   0x100,  0x160,     0x00021606},
    {12, "AT90S4433",  0, 0x1000,   0x100,  0xE0,      0x00023203},
    {13, "AT90S4434",  1, 0x1000,   0x100,  0x160,     0x00023606},
    {14, "AT90S8515",  1, 0x2000,   0x200,  0x260,     0x00021606},
    {15, "AT90S8534",  1, 0x2000,   0x200,  0x160,     0x00023606},
    {16, "AT90S8535",  1, 0x2000,   0x200,  0x260,     0x00023606},
    {17, "ATmega103",  3, 0x20000,  0x1000, 0x1000,    0x00021684},
    {18, "ATmega161",  3, 0x4000,   0x200,  0x460,     0x00021784},
    {19, "ATmega603",  3, 0x10000,  0x800,  0x1000,    0x00021684},
    {21, "ATmega83",   1, 0x2000,   0x200,  0x260,     0x00023706},
    {22, "ATmega163",  3, 0x4000,   0x200,  0x460,     0x00023784},
    // The FPSLIC part: no EEPROM, the partitioning flag 0x4000.
    {23, "AT94Kxx",    3, 0x8000,   0,      0x4000,    0x00027784},
    {24, "ATtiny22",   0, 0x800,    0x80,   0xE0,      0x00023203},
    {25, "ATmega323",  3, 0x8000,   0x400,  0x860,     0x00023784},
    {26, "ATmega16",   3, 0x4000,   0x200,  0x460,     0x00023784},
    {27, "ATmega128",  3, 0x20000,  0x1000, 0x1100,    0x00021784},
    {28, "ATmega8",    1, 0x2000,   0x200,  0x460,     0x00023706},
    {29, "ATmega8515", 1, 0x2000,   0x200,  0x260,     0x00021706},
    {30, "ATtiny26",   0, 0x800,    0x80,   0xE0,      0x00023203},
    {31, "ATmega64",   3, 0x10000,  0x800,  0x1100,    0x00021784},
    {32, "ATmega32",   3, 0x8000,   0x400,  0x860,     0x00023784},
    {33, "ATmega162",  3, 0x4000,   0x200,  0x500,     0x00021784},
    {34, "ATmega169",  3, 0x4000,   0x200,  0x500,     0x00023584},
    {35, "ATmega8535", 1, 0x2000,   0x200,  0x260,     0x00023706},
};
// clang-format on

TEST(CurrentDevice, EveryProcessorCodeResolvesToItsPart) {
    // The table must have one row per entry in the processor list, so a part added or dropped
    // fails here before any field is compared.
    ASSERT_EQ(std::size(kResolvedCases), devices::ProcessorList().size());
    PluginHost host;
    // One configuration serves every code, so each record must follow the latest Choose rather
    // than an earlier one.
    PluginConfiguration& configuration = host.New();
    for (const ResolvedCase& expected : kResolvedCases) {
        SCOPED_TRACE("code " + std::to_string(expected.code));
        // Choose does not settle, so the record has to come from the stored choice alone.
        configuration.Choose(expected.code);
        const DeviceRecord& device = CurrentDevice(configuration);
        // Fields are compared one at a time so that a failure names the field that differs.
        EXPECT_EQ(device.name, expected.name);
        EXPECT_EQ(device.coreVariant, expected.coreVariant);
        EXPECT_EQ(device.codeSize, expected.codeSize);
        EXPECT_EQ(device.eepromSize, expected.eepromSize);
        EXPECT_EQ(device.dataEnd, expected.dataEnd);
        EXPECT_EQ(device.flags, expected.flags);
    }
}

TEST(CurrentDevice, GenericChoicesAreTheCoreVariantRecords) {
    PluginHost host;
    PluginConfiguration& configuration = host.New();
    // Each generic code is compared as a whole record with GenericRecord of the same number, which
    // ties codes 0 to 6 to the core variant numbers.
    for (int variant = 0; variant <= 6; ++variant) {
        configuration.Choose(variant);
        EXPECT_EQ(CurrentDevice(configuration), GenericRecord(variant)) << "-v" << variant;
    }
}

TEST(CurrentDevice, CodesWithoutAChoiceGiveGenericVariantZero) {
    // A negative code, the gap at 20, 36 as the first code past the last part, and a far value
    // each resolve to the variant 0 generic record.
    for (int code : {-1, 20, 36, 1000}) EXPECT_EQ(target::ResolveProcessorCode(code), GenericRecord(0)) << code;

    // A selection past the last item names no choice.
    PluginHost host;
    PluginConfiguration& configuration = host.New();
    // Starting from a named part shows that the later move to the nameless generic record is
    // caused by the bad selection.
    configuration.Choose(27);
    ASSERT_EQ(CurrentDevice(configuration).name, "ATmega128");
    // Writing the stored position directly bypasses Choose's mapping; position 99 lies past the
    // last item, so ProcessorCode reports -1.
    general::VariantProcessor.value(configuration).selected = 99;
    EXPECT_EQ(target::ProcessorCode(configuration), -1);
    EXPECT_EQ(CurrentDevice(configuration), GenericRecord(0));
}

// Two configurations of one host each keep their own device; reading the first again after the
// second shows that no record is shared between them or left over from the last read.
TEST(CurrentDevice, FollowsEveryChangeOfChoiceAcrossConfigurations) {
    PluginHost host;
    PluginConfiguration& first = host.New();
    PluginConfiguration& second = host.New();
    first.Choose(27);   // m128
    second.Choose(31);  // m64
    EXPECT_EQ(CurrentDevice(first).name, "ATmega128");
    EXPECT_EQ(CurrentDevice(second).name, "ATmega64");
    EXPECT_EQ(CurrentDevice(first).name, "ATmega128");
    EXPECT_EQ(CurrentDevice(first).name, "ATmega128");

    // Switching away and back on the same configuration shows that a change of choice is seen
    // without settling.
    first.Choose(31);
    EXPECT_EQ(CurrentDevice(first).name, "ATmega64");
    first.Choose(27);
    EXPECT_EQ(CurrentDevice(first).name, "ATmega128");
}

struct PredicateCase {
    int code;
    unsigned char enhancedCore, noRampz, enableConfig;  // the check boxes as stored
    // From the rows: the enable-config box turns the dialog configuration on only for named parts,
    // and bus configuration also depends on the part, being on for codes 27 and 11 but off for 26
    // and 23 with the same box set.
    bool generic, enhancedInEffect, noRampzInEffect, dialogConfig, busConfig;
};

// The stored check boxes are taken as they are, without the updates that
// would bring them in line with the part: the predicates must not trust them
// where the part decides.
// clang-format off
const PredicateCase kPredicateCases[] = {
    // code        enh ramp cfg   generic enhanced noRampz dialog bus
    {0,            0,  0,   1,    true,   false,   false,  false, false},
    {1,            1,  1,   1,    true,   true,    false,  false, false},
    {2,            0,  1,   0,    true,   false,   true,   false, false},
    {3,            1,  1,   1,    true,   true,    true,   false, false},
    {3,            0,  0,   1,    true,   false,   false,  false, false},
    {4,            0,  1,   0,    true,   false,   true,   false, false},
    {5,            0,  1,   0,    true,   false,   false,  false, false},
    {6,            1,  1,   0,    true,   true,    false,  false, false},
    {27 /*m128*/,  0,  1,   1,    false,  true,    false,  true,  true},
    {27 /*m128*/,  0,  0,   0,    false,  true,    false,  false, false},
    {11 /*4414*/,  1,  1,   1,    false,  false,   false,  true,  true},
    {26 /*m16*/,   0,  0,   1,    false,  true,    false,  true,  false},
    {23 /*at94k*/, 0,  0,   1,    false,  true,    false,  true,  false},
};
// clang-format on

TEST(ProcessorPredicates, CombineTheChoiceWithTheTargetOptions) {
    PluginHost host;
    for (const PredicateCase& c : kPredicateCases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        // A fresh configuration per row keeps state from an earlier row's choice out of the next;
        // every one lives until the host is destroyed, because New keeps them.
        PluginConfiguration& configuration = host.New();
        configuration.Choose(c.code);
        // Written straight into the stored values and never settled, so the boxes stay exactly as
        // each row gives them.
        general::GGEnhancedCore.value(configuration) = c.enhancedCore;
        general::GG64KFlash.value(configuration) = c.noRampz;
        general::GGEnableConfig.value(configuration) = c.enableConfig;
        EXPECT_EQ(target::IsGenericProcessor(configuration), c.generic);
        EXPECT_EQ(target::EnhancedCoreInEffect(configuration), c.enhancedInEffect);
        EXPECT_EQ(target::NoRampzInEffect(configuration), c.noRampzInEffect);
        EXPECT_EQ(target::DialogConfigActive(configuration), c.dialogConfig);
        EXPECT_EQ(target::BusConfigActive(configuration), c.busConfig);
    }
}

// The rows give MaxAddress by core variant: variants 0 and 2 give 0xFF, 1, 3 and 5 give 0xFFFF, 4
// and 6 give 0xFFFFFF, and named parts 7, 11 and 27 follow their own variants 0, 1 and 3.
TEST(ProcessorPredicates, MaxAddressFollowsTheCoreVariant) {
    const struct {
        int code;
        std::uint32_t maxAddress;
    } cases[] = {
        {0, 0xFF},
        {1, 0xFFFF},
        {2, 0xFF},
        {3, 0xFFFF},
        {4, 0xFFFFFF},
        {5, 0xFFFF},
        {6, 0xFFFFFF},
        {7 /*2313, variant 0*/, 0xFF},
        {11 /*4414, variant 1*/, 0xFFFF},
        {27 /*m128, variant 3*/, 0xFFFF},
    };
    PluginHost host;
    PluginConfiguration& configuration = host.New();
    for (const auto& c : cases) {
        // Reusing one configuration shows that the answer follows each new choice; the code
        // streamed into the message identifies a failing row.
        configuration.Choose(c.code);
        EXPECT_EQ(target::MaxAddress(configuration), c.maxAddress) << "code " << c.code;
    }
}

}  // namespace
