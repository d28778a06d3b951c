#include "devices/CoreVariants.h"

#include <algorithm>

namespace devices {

namespace {

// The table states the largest code word address beside the address width so
// that it reads like the tools' documentation; both must agree.
static_assert(std::ranges::all_of(kCoreVariants, [](const CoreVariant& variant) {
    return variant.codeWordMax == (1u << (variant.codeAddressBits - 1)) - 1;
}));

// A variant with 24-bit data addresses must also offer 24-bit data.
static_assert(std::ranges::all_of(kCoreVariants, [](const CoreVariant& variant) {
    return ((variant.flags & DeviceFlag::DataAddress24Bit) != 0) == (variant.dataMax == 0xFFFFFF);
}));

// What a generic choice knows about its part before the variant is applied:
// the smallest program memory and a data space ending at 0x100.
DeviceRecord GenericBase() {
    DeviceRecord record;
    record.codeSize = 0x2000;
    record.dataEnd = 0x100;
    record.dataSpaceTop = 0x100;
    record.ramSize = 0x100;
    record.lastDataAddress = 0xFF;
    record.partAttributes = 0x37;
    record.eepromPageSize = 32;
    record.flashPageSize = 0;
    record.deviceId = 0;
    record.debugWireCapable = false;
    record.auxFlag = false;
    return record;
}

}  // namespace

DeviceRecord GenericRecord(int variant) {
    DeviceRecord record = GenericBase();
    ApplyCoreVariant(record, variant);
    return record;
}

}  // namespace devices
