#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "devices/DeviceRecord.h"

namespace devices {

// Every supported part: its record by its short name ("tiny13", "m128",
// "xm128a1", "2313"), compared as a byte string, and the names in build order.
// The records are made from the device rows at compile time, so loading the
// plug-in builds nothing.
class DeviceTable {
public:
    // The record of `key`; the all-default record (DeviceRecord{}) when there
    // is none. Never fails.
    static const DeviceRecord& find(std::string_view key);
    // The keys in build order, each once.
    static const std::vector<std::string>& keys();
    static std::size_t size();
};

}  // namespace devices
