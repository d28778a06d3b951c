#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "devices/DeviceRecord.h"

namespace devices {

// The defaults of one processor configuration "-v0".."-v6" that the tools
// understand. Every device record starts from one of them, and the generic
// processor choices consist of nothing else.
struct CoreVariant {
    std::uint32_t flags;  // added to the record's flags
    std::uint32_t codeSize;
    std::uint32_t dataEnd;
    std::uint32_t nearDataMax;
    std::uint32_t dataMax;
    std::int32_t dataPointerSize;
    std::uint32_t maxDataPointerSize;
    std::uint32_t codePointerSize;
    std::uint32_t codeAddressBits;
    std::uint8_t codePageMask;
    std::uint32_t codeWordMax;
    std::uint32_t ioSpaceMask;
    std::string_view processorLabel;  // the generic choice's text on the target page
};

// clang-format off
inline constexpr std::array<CoreVariant, 7> kCoreVariants{{
    // flags      code      dataEnd    near    dataMax   ptr max cptr bits mask wordMax   io
    {0x3203,      0x2000,   0x100,     0xFF,   0xFF,     1,  1,  2,   13,  15,  0xFFF,    0x3F,
     "-v0, Max 256 byte data, 8 Kbyte code"},
    {0x1606,      0x2000,   0x10000,   0xFFFF, 0xFFFF,   2,  2,  2,   13,  15,  0xFFF,    0x3F,
     "-v1, Max 64 Kbyte data, 8 Kbyte code"},
    {0x3281,      0x20000,  0x100,     0xFF,   0xFF,     1,  1,  2,   17,  255, 0xFFFF,   0x3F,
     "-v2, Max 256 byte data, 128 Kbyte code"},
    {0x1684,      0x20000,  0x10000,   0xFFFF, 0xFFFF,   2,  2,  2,   17,  255, 0xFFFF,   0x3F,
     "-v3, Max 64 Kbyte data, 128 Kbyte code"},
    {0x2001CD4,   0x20000,  0x1000000, 0xFFFF, 0xFFFFFF, 2,  3,  2,   17,  255, 0xFFFF,   0x3F,
     "-v4, Max 16 Mbyte data, 128 Kbyte code"},
    {0x168C,      0x800000, 0x10000,   0xFFFF, 0xFFFF,   2,  2,  3,   23,  63,  0x3FFFFF, 0x3F,
     "-v5, Max 64 Kbyte data, 8 Mbyte code"},
    {0x2001CDC,   0x800000, 0x1000000, 0xFFFF, 0xFFFFFF, 2,  3,  3,   23,  63,  0x3FFFFF, 0x3F,
     "-v6, Max 16 Mbyte data, 8 Mbyte code"},
}};
// clang-format on

// The variant a number selects: 1 to 6 select themselves, anything else
// variant 0, so a corrupt or unknown number still yields a usable record.
constexpr int NormalisedCoreVariant(int variant) {
    return variant >= 1 && variant < static_cast<int>(kCoreVariants.size()) ? variant : 0;
}

// Adds the variant's flags to the record, sets the variant's fields and
// coreVariant, and finalises the record.
constexpr void ApplyCoreVariant(DeviceRecord& record, int variant) {
    const int number = NormalisedCoreVariant(variant);
    const CoreVariant& values = kCoreVariants[static_cast<std::size_t>(number)];
    record.coreVariant = static_cast<std::uint8_t>(number);
    record.flags |= values.flags;
    record.codeSize = values.codeSize;
    record.dataEnd = values.dataEnd;
    record.nearDataMax = values.nearDataMax;
    record.dataMax = values.dataMax;
    record.dataPointerSize = values.dataPointerSize;
    record.maxDataPointerSize = values.maxDataPointerSize;
    record.codePointerSize = values.codePointerSize;
    record.codeAddressBits = values.codeAddressBits;
    record.codePageMask = values.codePageMask;
    record.codeWordMax = values.codeWordMax;
    record.ioSpaceMask = values.ioSpaceMask;
    FinaliseRecord(record);
}

// The record of the generic processor choice "-v<variant>": a small generic
// part with the variant applied, and an empty name.
DeviceRecord GenericRecord(int variant);

}  // namespace devices
