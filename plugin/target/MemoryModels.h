#pragma once

#include <array>
#include <cstdint>

#include "devices/DeviceRecord.h"

namespace general {

// Item ids of "Variant Memory". Other tools read the selected id (the model
// letter of library and command-file names, the constants-in-RAM rule).
enum MemoryModelId : int { kTinyModel = 0, kSmallModel = 1, kLargeModel = 2, kGenericModel = 3 };

struct MemoryModel {
    const char* label;
    const char* argument;  // the compiler's switch
    MemoryModelId id;
    // The device flag that makes the model available; 0 for a model no part
    // offers.
    std::uint32_t deviceFlag;
};

// The models in display order.
inline constexpr std::array<MemoryModel, 4> kMemoryModels{{
    {"Tiny", "-mt", kTinyModel, devices::DeviceFlag::TinyModel},
    {"Small", "-ms", kSmallModel, devices::DeviceFlag::SmallModel},
    {"Large", "-ml", kLargeModel, devices::DeviceFlag::LargeModel},
    {"Generic", "-mg", kGenericModel, 0},
}};

}  // namespace general
