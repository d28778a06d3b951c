#pragma once

#include <span>
#include <string_view>

namespace devices {

// One choice of the general option "Variant Processor". Its code is the
// item's id, by which every behaviour tells the choices apart: codes 0 to 6
// are the generic core variants "-v0".."-v6", codes from 7 on name a part.
struct ProcessorItem {
    std::string_view label;     // as shown in the drop-down list
    std::string_view argument;  // the tools' switch for the choice
    int code;
    std::string_view key;  // DeviceTable key of the part; empty for a generic choice
    int bitVectorLength;   // carried with the item; nothing reads it
};

inline constexpr int kFirstNamedProcessorCode = 7;
// "--cpu=at94k": the only part whose program/data partitioning is selectable.
inline constexpr int kFpslicProcessorCode = 23;

// The 35 choices in display order.
std::span<const ProcessorItem> ProcessorList();
// The choice with `code`, or null when no choice has it (there is no code 20).
const ProcessorItem* FindProcessor(int code);

}  // namespace devices
