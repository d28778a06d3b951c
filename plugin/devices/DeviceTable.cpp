/*
 * Builds every part's record at compile time and finds parts by key through an index sorted by
 * key; an unknown key gets the all-default record.
 */
#include "devices/DeviceTable.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "devices/DeviceRow.h"

namespace devices {

namespace {

// clang-format off
constexpr DeviceRow kDeviceRows[] = {
#include "devices/DeviceRows.inc"
};
// clang-format on

constexpr std::size_t kParts = std::size(kDeviceRows);
// Pins the row count, so an added or lost row fails the build.
static_assert(kParts == 213, "the table knows 213 parts");

constexpr std::array<DeviceRecord, kParts> kRecords = [] {
    std::array<DeviceRecord, kParts> records{};
    for (std::size_t i = 0; i < kParts; ++i) records[i] = MakeDeviceRecord(kDeviceRows[i]);
    return records;
}();

// The parts' positions ordered by key, for finding a key by bisection.
constexpr std::array<std::uint16_t, kParts> kByKey = [] {
    std::array<std::uint16_t, kParts> order{};
    for (std::size_t i = 0; i < kParts; ++i) order[i] = static_cast<std::uint16_t>(i);
    std::sort(order.begin(), order.end(),
              [](std::uint16_t a, std::uint16_t b) { return kDeviceRows[a].key < kDeviceRows[b].key; });
    return order;
}();

// After sorting, equal keys sit side by side, so finding no equal neighbours proves every key
// unique, and bisection then yields one definite part.
static_assert(std::adjacent_find(kByKey.begin(), kByKey.end(),
                                 [](std::uint16_t a, std::uint16_t b) {
                                     return kDeviceRows[a].key == kDeviceRows[b].key;
                                 }) == kByKey.end(),
              "every part's key is in the table once");

constexpr DeviceRecord kAllDefaultRecord{};

}  // namespace

const DeviceRecord& DeviceTable::find(std::string_view key) {
    auto found = std::lower_bound(kByKey.begin(), kByKey.end(), key, [](std::uint16_t part, std::string_view wanted) {
        return kDeviceRows[part].key < wanted;
    });
    // lower_bound gives the first key not less than the wanted one, so equality is still checked;
    // a key between two table keys lands on the larger one.
    return found != kByKey.end() && kDeviceRows[*found].key == key ? kRecords[*found] : kAllDefaultRecord;
}

// The keys keep row order, not sorted order.
const std::vector<std::string>& DeviceTable::keys() {
    // Made when a listing first asks; nothing else needs the keys as strings.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        all.reserve(kParts);
        for (const DeviceRow& row : kDeviceRows) all.emplace_back(row.key);
        return all;
    }();
    return keys;
}

std::size_t DeviceTable::size() {
    return kParts;
}

}  // namespace devices
