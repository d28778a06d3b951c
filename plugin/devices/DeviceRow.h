#pragma once

#include <cstdint>
#include <string_view>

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

// The finalised record of a row: the all-default record with the row's core
// variant applied, then the row's own values and name.
DeviceRecord MakeDeviceRecord(const DeviceRow& row);

}  // namespace devices
