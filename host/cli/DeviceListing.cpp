#include "DeviceListing.h"

#include <algorithm>
#include <cstdio>

#include "devices/DeviceTable.h"
#include "host/HostError.h"

namespace {

std::string hex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

std::string row(const char* a, const std::string& b, const std::string& c, const std::string& d, const std::string& e,
                const std::string& f) {
    char text[160];
    std::snprintf(text, sizeof text, "%-12s %-14s %9s %8s %10s  %s", a, b.c_str(), c.c_str(), d.c_str(), e.c_str(),
                  f.c_str());
    return text;
}

}  // namespace

void ListDevices(std::ostream& out) {
    out << row("KEY", "NAME", "FLASH", "EEPROM", "DATA END", "CORE") << "\n";
    for (const std::string& key : devices::DeviceTable::keys()) {
        const devices::DeviceRecord& part = devices::DeviceTable::find(key);
        out << row(key.c_str(), std::string(part.name), hex(part.codeSize), hex(part.eepromSize), hex(part.dataEnd),
                   "-v" + std::to_string(part.coreVariant))
            << "\n";
    }
}

void DescribeDevice(std::ostream& out, const std::string& key) {
    const auto& keys = devices::DeviceTable::keys();
    if (std::find(keys.begin(), keys.end(), key) == keys.end())
        throw HostError("unknown part '" + key + "' (vekhost devices lists every key)");
    const devices::DeviceRecord& part = devices::DeviceTable::find(key);
    const std::pair<const char*, std::string> fields[] = {
        {"name", std::string(part.name)},
        {"flags", hex(part.flags)},
        {"codeSize", hex(part.codeSize)},
        {"appSectionSize", hex(part.appSectionSize)},
        {"bootSectionSize", hex(part.bootSectionSize)},
        {"eepromSize", hex(part.eepromSize)},
        {"dataEnd", hex(part.dataEnd)},
        {"dataSpaceTop", hex(part.dataSpaceTop)},
        {"ramSize", hex(part.ramSize)},
        {"lastDataAddress", hex(part.lastDataAddress)},
        {"coreVariant", std::to_string(part.coreVariant)},
        {"partAttributes", hex(part.partAttributes)},
        {"nearDataMax", hex(part.nearDataMax)},
        {"codeWordMax", hex(part.codeWordMax)},
        {"ioSpaceMask", hex(part.ioSpaceMask)},
        {"dataMax", hex(part.dataMax)},
        {"codePointerSize", std::to_string(part.codePointerSize)},
        {"codeAddressBits", std::to_string(part.codeAddressBits)},
        {"codePageMask", std::to_string(part.codePageMask)},
        {"dataPointerSize", std::to_string(part.dataPointerSize)},
        {"maxDataPointerSize", std::to_string(part.maxDataPointerSize)},
        {"registerAttribute", hex(part.registerAttribute)},
        {"eepromPageSize", std::to_string(part.eepromPageSize)},
        {"flashPageSize", std::to_string(part.flashPageSize)},
        {"deviceId", hex(part.deviceId)},
        {"debugWireCapable", part.debugWireCapable ? "yes" : "no"},
        {"auxFlag", part.auxFlag ? "yes" : "no"},
    };
    out << key << "\n";
    for (const auto& [field, value] : fields) {
        char text[80];
        std::snprintf(text, sizeof text, "  %-20s %s", field, value.c_str());
        out << text << "\n";
    }
}
