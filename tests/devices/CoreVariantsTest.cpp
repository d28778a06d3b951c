/*
 * Checks the records GenericRecord builds for the generic processor choices 0 to 6, and how
 * ApplyCoreVariant lays a variant over an existing part record. Each row of kGenericCases is
 * compared field by field with GenericRecord's output. Each row is also compared with the label at
 * the same index of devices::kCoreVariants, so the rows must follow the variant numbers. Numbers
 * outside 0 to 6 are expected to give variant 0, and applying a variant is expected to finalise
 * the record as well.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "devices/CoreVariants.h"

namespace {

using devices::DeviceRecord;
using devices::GenericRecord;

// One expected generic record. dataSpaceTop, ramSize and lastDataAddress are the finalised values,
// and label serves both as the SCOPED_TRACE text and as the expected processorLabel.
struct GenericCase {
    int variant;
    std::uint32_t flags;
    std::uint32_t codeSize;
    std::uint32_t dataEnd;
    std::uint32_t nearDataMax;
    std::uint32_t dataMax;
    std::int32_t dataPointerSize;
    std::uint32_t maxDataPointerSize;
    std::uint32_t codePointerSize;
    std::uint32_t codeAddressBits;
    std::uint8_t codePageMask;
    // Each row keeps codeWordMax equal to (1 << (codeAddressBits - 1)) - 1: 13 bits give 0xFFF, 17
    // give 0xFFFF and 23 give 0x3FFFFF.
    std::uint32_t codeWordMax;
    std::uint32_t dataSpaceTop;
    // In each row ramSize is dataSpaceTop - 0x60 and lastDataAddress is dataEnd - 1, so 0x10000
    // gives 0xFFA0 and 0xFFFF.
    std::uint32_t ramSize;
    std::uint32_t lastDataAddress;
    const char* label;
};

// The generic processor choices, written out from the tools' documentation of
// "-v0".."-v6" rather than from the table they test.
const GenericCase kGenericCases[] = {
    {0, 0x3203, 0x2000, 0x100, 0xFF, 0xFF, 1, 1, 2, 13, 15, 0xFFF, 0x100, 0xA0, 0xFF,
     "-v0, Max 256 byte data, 8 Kbyte code"},
    {1, 0x1606, 0x2000, 0x10000, 0xFFFF, 0xFFFF, 2, 2, 2, 13, 15, 0xFFF, 0x10000, 0xFFA0, 0xFFFF,
     "-v1, Max 64 Kbyte data, 8 Kbyte code"},
    {2, 0x3281, 0x20000, 0x100, 0xFF, 0xFF, 1, 1, 2, 17, 255, 0xFFFF, 0x100, 0xA0, 0xFF,
     "-v2, Max 256 byte data, 128 Kbyte code"},
    {3, 0x1684, 0x20000, 0x10000, 0xFFFF, 0xFFFF, 2, 2, 2, 17, 255, 0xFFFF, 0x10000, 0xFFA0, 0xFFFF,
     "-v3, Max 64 Kbyte data, 128 Kbyte code"},
    {4, 0x2001CD4, 0x20000, 0x1000000, 0xFFFF, 0xFFFFFF, 2, 3, 2, 17, 255, 0xFFFF, 0x1000000, 0xFFFFA0, 0xFFFFFF,
     "-v4, Max 16 Mbyte data, 128 Kbyte code"},
    {5, 0x168C, 0x800000, 0x10000, 0xFFFF, 0xFFFF, 2, 2, 3, 23, 63, 0x3FFFFF, 0x10000, 0xFFA0, 0xFFFF,
     "-v5, Max 64 Kbyte data, 8 Mbyte code"},
    {6, 0x2001CDC, 0x800000, 0x1000000, 0xFFFF, 0xFFFFFF, 2, 3, 3, 23, 63, 0x3FFFFF, 0x1000000, 0xFFFFA0, 0xFFFFFF,
     "-v6, Max 16 Mbyte data, 8 Mbyte code"},
};

TEST(GenericRecordTest, HoldsTheCoreVariantValues) {
    for (const GenericCase& c : kGenericCases) {
        SCOPED_TRACE(c.label);
        const DeviceRecord record = GenericRecord(c.variant);
        EXPECT_EQ(record.coreVariant, c.variant);
        EXPECT_EQ(record.flags, c.flags);
        EXPECT_EQ(record.codeSize, c.codeSize);
        EXPECT_EQ(record.dataEnd, c.dataEnd);
        EXPECT_EQ(record.nearDataMax, c.nearDataMax);
        EXPECT_EQ(record.dataMax, c.dataMax);
        EXPECT_EQ(record.dataPointerSize, c.dataPointerSize);
        EXPECT_EQ(record.maxDataPointerSize, c.maxDataPointerSize);
        EXPECT_EQ(record.codePointerSize, c.codePointerSize);
        EXPECT_EQ(record.codeAddressBits, c.codeAddressBits);
        EXPECT_EQ(record.codePageMask, c.codePageMask);
        EXPECT_EQ(record.codeWordMax, c.codeWordMax);
        // ioSpaceMask has no column because 0x3F is expected for all seven variants.
        EXPECT_EQ(record.ioSpaceMask, 0x3Fu);
        EXPECT_EQ(record.dataSpaceTop, c.dataSpaceTop);
        EXPECT_EQ(record.ramSize, c.ramSize);
        EXPECT_EQ(record.lastDataAddress, c.lastDataAddress);
        // Indexing kCoreVariants by the variant number ties that table's order to the numbering:
        // entry 4 must carry the -v4 label.
        EXPECT_EQ(devices::kCoreVariants[static_cast<std::size_t>(c.variant)].processorLabel, c.label);

        // What every generic choice shares, whatever its variant.
        EXPECT_EQ(record.partAttributes, 0x37);
        EXPECT_EQ(record.eepromPageSize, 32u);
        EXPECT_EQ(record.flashPageSize, 0u);
        EXPECT_EQ(record.deviceId, 0u);
        EXPECT_EQ(record.registerAttribute, 0x1C);
        EXPECT_EQ(record.eepromSize, 0u);
        EXPECT_EQ(record.appSectionSize, 0u);
        EXPECT_EQ(record.bootSectionSize, 0u);
        EXPECT_FALSE(record.debugWireCapable);
        EXPECT_FALSE(record.auxFlag);
        EXPECT_TRUE(record.name.empty()) << "an empty name marks a generic choice";
    }
}

// Variant 4's flags hold SmallModel and LargeModel but not TinyModel, alongside its 24-bit dataEnd
// of 0x1000000.
TEST(GenericRecordTest, Variant4OffersOnlySmallAndLargeModels) {
    const DeviceRecord record = GenericRecord(4);
    EXPECT_FALSE(record.hasFlag(devices::DeviceFlag::TinyModel));
    EXPECT_TRUE(record.hasFlag(devices::DeviceFlag::SmallModel));
    EXPECT_TRUE(record.hasFlag(devices::DeviceFlag::LargeModel));
    EXPECT_EQ(record.dataEnd, 0x1000000u);
}

// Negative numbers, the first number past 6 and both int extremes must each compare equal to the
// whole variant-0 record, not just share its variant number.
TEST(GenericRecordTest, NumbersOutsideTheTableGiveVariant0) {
    for (const int variant : {-1, 7, 255, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(variant);
        EXPECT_EQ(GenericRecord(variant), GenericRecord(0));
    }
}

// Starts from a default record with a few part-specific fields set, then applies variant 3 over
// it.
TEST(ApplyCoreVariantTest, AddsFlagsAndKeepsWhatTheVariantDoesNotSet) {
    DeviceRecord record;
    record.flags = devices::DeviceFlag::EnhancedCore | 0x00020000;
    record.eepromSize = 0x1000;
    record.flashPageSize = 256;
    record.name = "ATmega128";

    devices::ApplyCoreVariant(record, 3);
    // Flags are combined, not replaced: variant 3's 0x1684 plus whatever bits the record already
    // held.
    EXPECT_EQ(record.flags, 0x1684u | 0x100u | 0x20000u);
    EXPECT_EQ(record.coreVariant, 3);
    EXPECT_EQ(record.eepromSize, 0x1000u);
    EXPECT_EQ(record.flashPageSize, 256u);
    EXPECT_EQ(record.name, "ATmega128");
    // Applying finalises: the variant's external data space is in place.
    EXPECT_EQ(record.dataSpaceTop, 0x10000u);
    EXPECT_EQ(record.lastDataAddress, 0xFFFFu);
}

}  // namespace
