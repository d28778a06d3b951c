/*
 * Checks FinaliseRecord, which derives a record's code size and data-space limits from its flags,
 * dataEnd and section sizes. It also checks the defaults that a value-initialised DeviceRecord
 * carries. Each finalise case is run twice, and the second pass must leave the whole record
 * unchanged, so finalising more than once does no harm.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "devices/DeviceRecord.h"

namespace {

using devices::DeviceRecord;
using devices::FinaliseRecord;

// The expected* fields are what FinaliseRecord must leave. codeSize changes only in the app/boot
// rows, where it becomes appSection + bootSection, for example 0x20000 + 0x2000 = 0x22000.
struct FinaliseCase {
    const char* what;
    std::uint32_t flags;
    std::uint32_t dataEnd;
    std::uint32_t appSection;
    std::uint32_t bootSection;
    std::uint32_t expectedCodeSize;
    std::uint32_t expectedDataSpaceTop;
    std::uint32_t expectedRamSize;
    std::uint32_t expectedLastDataAddress;
};

// Every record starts with codeSize 0x4000 so that a case shows whether
// finalising replaced it.
TEST(FinaliseRecordTest, DerivesTheDataSpaceFromFlagsAndDataEnd) {
    // ramSize is dataSpaceTop less 0x60, less 0x20 in the no-I/O rows and less 0x2000 in the
    // app/boot rows, e.g. 0x10000 - 0x60 = 0xFFA0. The reduced-core rows instead take dataEnd less
    // 0x40, so 0x60 - 0x40 = 0x20. The app/boot-before-reduced-core row expects the app/boot
    // results. The no-data-end row expects lastDataAddress 0, not a wrapped 0xFFFFFFFF.
    const FinaliseCase cases[] = {
        {"external bus", 0x0, 0x1100, 0, 0, 0x4000, 0x10000, 0xFFA0, 0x10FF},
        {"external bus, 24-bit data", 0x10, 0x1100, 0, 0, 0x4000, 0x1000000, 0xFFFFA0, 0x10FF},
        {"external bus, no I/O area", 0x40000, 0x20, 0, 0, 0x4000, 0x10000, 0xFFE0, 0x1F},
        {"external bus, app/boot", 0x400010, 0x4000, 0x20000, 0x2000, 0x22000, 0x1000000, 0xFFE000, 0x3FFF},
        {"internal, app/boot", 0x402010, 0x3000, 0x10000, 0x1000, 0x11000, 0x3000, 0x1000, 0x2FFF},
        {"internal, app/boot before reduced core", 0x8402000, 0x3000, 0x4000, 0x1000, 0x5000, 0x3000, 0x1000, 0x2FFF},
        {"internal, reduced core", 0x8002000, 0x60, 0, 0, 0x4000, 0x10000, 0x20, 0x5F},
        {"internal, reduced core, 24-bit data", 0x8002010, 0xC0, 0, 0, 0x4000, 0x1000000, 0x80, 0xBF},
        {"internal, no I/O area", 0x42000, 0x20, 0, 0, 0x4000, 0x20, 0, 0x1F},
        {"internal", 0x2000, 0xA0, 0, 0, 0x4000, 0xA0, 0x40, 0x9F},
        {"sections ignored without app/boot", 0x2000, 0xA0, 0x800, 0x200, 0x4000, 0xA0, 0x40, 0x9F},
        {"no data end", 0x0, 0, 0, 0, 0x4000, 0x10000, 0xFFA0, 0},
    };
    for (const FinaliseCase& c : cases) {
        SCOPED_TRACE(c.what);
        DeviceRecord record;
        record.flags = c.flags;
        record.codeSize = 0x4000;
        record.dataEnd = c.dataEnd;
        record.appSectionSize = c.appSection;
        record.bootSectionSize = c.bootSection;

        FinaliseRecord(record);
        EXPECT_EQ(record.codeSize, c.expectedCodeSize);
        EXPECT_EQ(record.dataSpaceTop, c.expectedDataSpaceTop);
        EXPECT_EQ(record.ramSize, c.expectedRamSize);
        EXPECT_EQ(record.lastDataAddress, c.expectedLastDataAddress);

        // Comparing whole records catches any field that a second pass alters, not only the four
        // checked above.
        const DeviceRecord once = record;
        FinaliseRecord(record);
        EXPECT_EQ(record, once) << "finalising again changed the record";
    }
}

// Value-initialising doesn't zero everything: coreVariant and codePageMask default to 255,
// registerAttribute to 0x1C and eepromPageSize to 32.
TEST(DeviceRecordTest, ValueInitialisedRecordIsTheAllDefaultRecord) {
    const DeviceRecord record{};
    EXPECT_EQ(record.flags, 0u);
    EXPECT_EQ(record.codeSize, 0u);
    EXPECT_EQ(record.dataEnd, 0u);
    EXPECT_EQ(record.coreVariant, 255);
    EXPECT_EQ(record.codePageMask, 255);
    EXPECT_EQ(record.registerAttribute, 0x1C);
    EXPECT_EQ(record.eepromPageSize, 32u);
    EXPECT_EQ(record.partAttributes, 0);
    EXPECT_EQ(record.dataPointerSize, 0);
    EXPECT_FALSE(record.debugWireCapable);
    EXPECT_FALSE(record.auxFlag);
    EXPECT_TRUE(record.name.empty());
}

}  // namespace
