/*
 * Builds one part's finalised record: the row's core variant supplies defaults, the row's own
 * values overwrite them, and finalising derives the rest.
 */
#include "devices/DeviceRow.h"

#include <string>

#include "devices/CoreVariants.h"

namespace devices {

namespace {

// The application/boot layout has a 4 KB I/O space; the reduced core keeps the
// classic 64 registers whatever the variant said.
constexpr std::uint32_t kIoSpaceAppBoot = 0xFFF;
constexpr std::uint32_t kIoSpaceClassic = 0x3F;

}  // namespace

DeviceRecord MakeDeviceRecord(const DeviceRow& row) {
    DeviceRecord record;
    // Applied first so the row wins on every field it sets; nearDataMax, dataMax, codePointerSize
    // and maxDataPointerSize keep the variant's values.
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
    // Cleared bits win over set ones: variant 1 adds 0x1606, and a row clearing SmallModel (0x400)
    // leaves 0x1206.
    record.flags = (record.flags | row.flagsSet) & ~row.flagsCleared;
    if (row.flagsSet & DeviceFlag::AppBootLayout) record.ioSpaceMask = kIoSpaceAppBoot;
    // Only the row's own flags choose the mask; with both flags set, 0x3F wins.
    if (row.flagsSet & DeviceFlag::ReducedCore) record.ioSpaceMask = kIoSpaceClassic;
    record.codeAddressBits = row.codeAddressBits;
    record.codeWordMax = (1u << (row.codeAddressBits - 1)) - 1;
    record.codePageMask = row.codePageMask;
    if (row.dataPointerSize != kVariantPointerSize) record.dataPointerSize = row.dataPointerSize;
    record.debugWireCapable = row.debugWireCapable;
    record.auxFlag = row.auxFlag;

    record.name = std::string(row.name);
    // Recomputes the derived fields from the row's dataEnd, sections and final flags.
    FinaliseRecord(record);
    return record;
}

}  // namespace devices
