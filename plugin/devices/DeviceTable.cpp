#include "devices/DeviceTable.h"

#include <iterator>
#include <utility>

#include "devices/DeviceRow.h"

namespace devices {

namespace {

// clang-format off
constexpr DeviceRow kDeviceRows[] = {
#include "devices/DeviceRows.inc"
};
// clang-format on

static_assert(std::size(kDeviceRows) == 213, "the table knows 213 parts");

const DeviceRecord& AllDefaultRecord() {
    static const DeviceRecord record;
    return record;
}

DeviceTable BuildDeviceTable() {
    DeviceTable table;
    for (const DeviceRow& row : kDeviceRows) {
        table.insert(std::string(row.key), MakeDeviceRecord(row));
    }
    return table;
}

// Builds the table while the library loads, so that the first lookup from a
// user action does not pay for it. instance() still builds it on first use,
// which keeps lookups during other objects' static initialisation safe.
[[maybe_unused]] const DeviceTable& gTableAtLoad = DeviceTable::instance();

}  // namespace

const DeviceTable& DeviceTable::instance() {
    static const DeviceTable table = BuildDeviceTable();
    return table;
}

const DeviceRecord& DeviceTable::find(std::string_view key) {
    return instance().lookup(key);
}

const std::vector<std::string>& DeviceTable::keys() {
    return instance().orderedKeys();
}

void DeviceTable::insert(std::string key, DeviceRecord record) {
    const auto found = records_.find(key);
    if (found != records_.end()) {
        found->second = std::move(record);
        return;
    }
    order_.push_back(key);
    records_.emplace(std::move(key), std::move(record));
}

const DeviceRecord& DeviceTable::lookup(std::string_view key) const {
    const auto found = records_.find(key);
    return found == records_.end() ? AllDefaultRecord() : found->second;
}

}  // namespace devices
