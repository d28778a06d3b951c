#include "devices/DeviceRecord.h"

namespace devices {

namespace {

// The data space a part could use if RAM were mapped all the way up.
constexpr std::uint32_t kDataSpan16Bit = 0x10000;
constexpr std::uint32_t kDataSpan24Bit = 0x1000000;

// Where RAM starts: above the 4 KB I/O space and the mapped EEPROM on the
// application/boot layout, right after the 32 registers when there is no I/O
// area, after the 32 registers and 32 I/O registers on a reduced core, and
// after the 32 registers and 64 I/O registers on every other part.
constexpr std::uint32_t kRamStartAppBoot = 0x2000;
constexpr std::uint32_t kRamStartNoIoArea = 0x20;
constexpr std::uint32_t kRamStartReducedCore = 0x40;
constexpr std::uint32_t kRamStartClassic = 0x60;

}  // namespace

void FinaliseRecord(DeviceRecord& record) {
    const bool appBoot = record.hasFlag(DeviceFlag::AppBootLayout);
    if (appBoot) record.codeSize = record.appSectionSize + record.bootSectionSize;

    const std::uint32_t span = record.hasFlag(DeviceFlag::DataAddress24Bit) ? kDataSpan24Bit : kDataSpan16Bit;
    const std::uint32_t classicRamStart = record.hasFlag(DeviceFlag::NoIoArea) ? kRamStartNoIoArea : kRamStartClassic;

    if (!record.hasFlag(DeviceFlag::InternalDataOnly)) {
        // An external bus can fill the whole data space with RAM.
        record.dataSpaceTop = span;
        record.ramSize = span - (appBoot ? kRamStartAppBoot : classicRamStart);
    } else if (appBoot) {
        record.dataSpaceTop = record.dataEnd;
        record.ramSize = record.dataEnd - kRamStartAppBoot;
    } else if (record.hasFlag(DeviceFlag::ReducedCore)) {
        // The reduced core maps flash into the data space, so its space stays open
        // although RAM ends at dataEnd.
        record.dataSpaceTop = span;
        record.ramSize = record.dataEnd - kRamStartReducedCore;
    } else {
        record.dataSpaceTop = record.dataEnd;
        record.ramSize = record.dataEnd - classicRamStart;
    }

    record.lastDataAddress = record.dataEnd == 0 ? 0 : record.dataEnd - 1;
}

}  // namespace devices
