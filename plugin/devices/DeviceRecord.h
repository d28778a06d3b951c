#pragma once

#include <cstdint>
#include <string>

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
    // the options tell a generic processor choice from a named part.
    std::string name;

    bool hasFlag(std::uint32_t flag) const { return (flags & flag) == flag; }

    friend bool operator==(const DeviceRecord&, const DeviceRecord&) = default;
};

// Computes the derived fields (codeSize for the application/boot layout,
// dataSpaceTop, ramSize, lastDataAddress) from flags, dataEnd and the sections.
// Running it twice gives the same record.
void FinaliseRecord(DeviceRecord& record);

}  // namespace devices
