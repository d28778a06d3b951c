#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "devices/DeviceRecord.h"

namespace devices {

// An ordered map from a part's short name ("tiny13", "m128", "xm128a1",
// "2313"), compared as a byte string, to its record, which also remembers the
// order the keys were first inserted in.
//
// The plug-in's own table of every part is built once, at the latest when the
// library is loaded, and is read-only afterwards: reach it through the static
// find() and keys().
class DeviceTable {
public:
    // The table of every supported part.
    static const DeviceTable& instance();
    // The record of `key` in the table of every part; the all-default record
    // (DeviceRecord{}) when there is none. Never fails.
    static const DeviceRecord& find(std::string_view key);
    // The keys of the table of every part, in build order.
    static const std::vector<std::string>& keys();

    // Stores `record` under `key`. A key inserted again keeps its place in the
    // order and gets the new record.
    void insert(std::string key, DeviceRecord record);
    // The record under `key`, or the all-default record.
    const DeviceRecord& lookup(std::string_view key) const;
    const std::vector<std::string>& orderedKeys() const { return order_; }
    std::size_t size() const { return order_.size(); }

private:
    std::map<std::string, DeviceRecord, std::less<>> records_;
    std::vector<std::string> order_;
};

}  // namespace devices
