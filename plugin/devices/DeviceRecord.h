#pragma once

#include <cstdint>
#include <string_view>

namespace devices {

// Property bits of DeviceRecord::flags. The option behaviours read the named
// ones; the remaining bits are carried as data and appear only as literals in
// the core-variant table and the device rows.
namespace DeviceFlag {
// The compiler cannot place constants in data memory.
inline constexpr std::uint32_t NoConstantsInData = 0x00000001;
// Return addresses take 3 bytes on the stack instead of 2.
inline constexpr std::uint32_t ThreeByteReturnAddress = 0x00000008;
// Data addresses are 24 bits wide: the data space spans 16 MB.
inline constexpr std::uint32_t DataAddress24Bit = 0x00000010;
inline constexpr std::uint32_t EnhancedCore = 0x00000100;
// Memory models the part supports.
inline constexpr std::uint32_t TinyModel = 0x00000200;
inline constexpr std::uint32_t SmallModel = 0x00000400;
inline constexpr std::uint32_t LargeModel = 0x00000800;
// No external memory bus: data memory ends at DeviceRecord::dataEnd.
inline constexpr std::uint32_t InternalDataOnly = 0x00002000;
// FPSLIC part: the program/data memory partitioning is selectable.
inline constexpr std::uint32_t Fpslic = 0x00004000;
// No I/O area between the registers and RAM (the parts without SRAM): RAM is
// counted from 0x20.
inline constexpr std::uint32_t NoIoArea = 0x00040000;
// The runtime library is always the small-flash one.
inline constexpr std::uint32_t SmallFlashLibrary = 0x00080000;
// Program memory is an application section plus a boot section, the I/O space
// is 4 KB and RAM starts at 0x2000.
inline constexpr std::uint32_t AppBootLayout = 0x00400000;
// Reduced core: RAM starts at 0x40.
inline constexpr std::uint32_t ReducedCore = 0x08000000;
}  // namespace DeviceFlag

// One AVR part. The fields are in the order the rest of the plug-in and its
// stored data know them; sizes and addresses are in bytes. A value-initialised
// record is the all-default record: the starting point of every device and the
// answer for a key the table does not know.
struct DeviceRecord {
    std::uint32_t flags = 0;
    // Program memory. With DeviceFlag::AppBootLayout finalising makes it the sum
    // of the two sections, which are 0 for every other part.
    std::uint32_t codeSize = 0;
    std::uint32_t appSectionSize = 0;
    std::uint32_t bootSectionSize = 0;
    std::uint32_t eepromSize = 0;
    // First address above the internal data memory (registers, I/O and SRAM).
    std::uint32_t dataEnd = 0;
    // Derived by FinaliseRecord: top of the data space usable for RAM, the RAM
    // bytes below it, and dataEnd - 1 (0 when dataEnd is 0).
    std::uint32_t dataSpaceTop = 0;
    std::uint32_t ramSize = 0;
    std::uint32_t lastDataAddress = 0;
    // 0 to 6: the core variant the record started from, the digit of "-v0".."-v6".
    std::uint8_t coreVariant = 255;
    std::uint8_t partAttributes = 0;
    // Largest address a short data pointer reaches: 0xFF or 0xFFFF.
    std::uint32_t nearDataMax = 0;
    // Largest word address of program memory: (1 << (codeAddressBits - 1)) - 1.
    std::uint32_t codeWordMax = 0;
    std::uint32_t ioSpaceMask = 0;
    std::uint32_t dataMax = 0;
    std::uint32_t codePointerSize = 0;
    // Bits of a program-memory byte address.
    std::uint32_t codeAddressBits = 0;
    std::uint8_t codePageMask = 255;
    // Default data pointer size in bytes; -3 for the parts without SRAM.
    std::int32_t dataPointerSize = 0;
    std::uint32_t maxDataPointerSize = 0;
    std::uint8_t registerAttribute = 0x1C;
    std::uint32_t eepromPageSize = 32;
    std::uint32_t flashPageSize = 0;
    // Signature bytes 2 and 3, or for JTAG parts the JTAG identification code
    // with version nibble 0; 0 when unknown.
    std::uint32_t deviceId = 0;
    bool debugWireCapable = false;
    bool auxFlag = false;
    // Display name; empty for the generic core-variant records, which is how
    // the options tell a generic processor choice from a named part. Records
    // are tables built at compile time: the name is a view of a literal.
    std::string_view name;

    constexpr bool hasFlag(std::uint32_t flag) const { return (flags & flag) == flag; }

    friend bool operator==(const DeviceRecord&, const DeviceRecord&) = default;
};

namespace detail {
// The data space a part could use if RAM were mapped all the way up.
inline constexpr std::uint32_t kDataSpan16Bit = 0x10000;
inline constexpr std::uint32_t kDataSpan24Bit = 0x1000000;

// Where RAM starts: above the 4 KB I/O space and the mapped EEPROM on the
// application/boot layout, right after the 32 registers when there is no I/O
// area, after the 32 registers and 32 I/O registers on a reduced core, and
// after the 32 registers and 64 I/O registers on every other part.
inline constexpr std::uint32_t kRamStartAppBoot = 0x2000;
inline constexpr std::uint32_t kRamStartNoIoArea = 0x20;
inline constexpr std::uint32_t kRamStartReducedCore = 0x40;
inline constexpr std::uint32_t kRamStartClassic = 0x60;
}  // namespace detail

// Computes the derived fields (codeSize for the application/boot layout,
// dataSpaceTop, ramSize, lastDataAddress) from flags, dataEnd and the sections.
// Running it twice gives the same record.
constexpr void FinaliseRecord(DeviceRecord& record) {
    using namespace detail;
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
