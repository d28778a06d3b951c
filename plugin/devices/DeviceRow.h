#pragma once

#include <cstdint>
#include <string_view>

#include "devices/CoreVariants.h"
#include "devices/DeviceRecord.h"

namespace devices {

// One part as the device rows describe it: its core variant and what the part
// sets on top of the variant's values. DeviceRows.inc holds one per part.
struct DeviceRow {
    std::string_view key;   // short name, e.g. "m128"
    std::string_view name;  // display name, e.g. "ATmega128"
    int coreVariant;
    std::uint32_t flagsSet;
    std::uint32_t flagsCleared;  // memory models the variant offers but the part lacks
    // 0 for the application/boot layout, whose code size is the two sections.
    std::uint32_t codeSize;
    std::uint32_t appSectionSize;
    std::uint32_t bootSectionSize;
    std::uint32_t eepromSize;
    std::uint32_t dataEnd;
    std::uint32_t codeAddressBits;
    std::uint8_t codePageMask;
    // kVariantPointerSize keeps the variant's default data pointer size.
    std::int32_t dataPointerSize;
    std::uint8_t registerAttribute;
    std::uint8_t partAttributes;
    std::uint32_t eepromPageSize;
    std::uint32_t flashPageSize;
    std::uint32_t deviceId;
    bool debugWireCapable;
    bool auxFlag;
};

inline constexpr std::int32_t kVariantPointerSize = 0;

namespace detail {
// The application/boot layout has a 4 KB I/O space; the reduced core keeps the
// classic 64 registers whatever the variant said.
inline constexpr std::uint32_t kIoSpaceAppBoot = 0xFFF;
inline constexpr std::uint32_t kIoSpaceClassic = 0x3F;
}  // namespace detail

// The finalised record of a row: the all-default record with the row's core
// variant applied, then the row's own values and name.
constexpr DeviceRecord MakeDeviceRecord(const DeviceRow& row) {
    DeviceRecord record;
    ApplyCoreVariant(record, row.coreVariant);

    record.eepromPageSize = row.eepromPageSize;
    record.flashPageSize = row.flashPageSize;
    record.deviceId = row.deviceId;
    record.codeSize = row.codeSize;
    record.appSectionSize = row.appSectionSize;
    record.bootSectionSize = row.bootSectionSize;
    record.eepromSize = row.eepromSize;
    record.dataEnd = row.dataEnd;
    record.registerAttribute = row.registerAttribute;
    record.partAttributes = row.partAttributes;
    record.flags = (record.flags | row.flagsSet) & ~row.flagsCleared;
    if (row.flagsSet & DeviceFlag::AppBootLayout) record.ioSpaceMask = detail::kIoSpaceAppBoot;
    if (row.flagsSet & DeviceFlag::ReducedCore) record.ioSpaceMask = detail::kIoSpaceClassic;
    record.codeAddressBits = row.codeAddressBits;
    record.codeWordMax = (1u << (row.codeAddressBits - 1)) - 1;
    record.codePageMask = row.codePageMask;
    if (row.dataPointerSize != kVariantPointerSize) record.dataPointerSize = row.dataPointerSize;
    record.debugWireCapable = row.debugWireCapable;
    record.auxFlag = row.auxFlag;

    record.name = row.name;
    FinaliseRecord(record);
    return record;
}

}  // namespace devices
