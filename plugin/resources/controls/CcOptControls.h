#pragma once

// Controls of the "CC-OPT" page, named after the option that owns them.
namespace controls::ccopt {
// Frames the size/speed choice and the level list; it has no caption.
inline constexpr int kCCOptimizationGroup = 1610;
inline constexpr int kCCOptSizeSpeedSize = 1611;
inline constexpr int kCCOptSizeSpeedSpeed = 1612;
inline constexpr int kCCOptimization = 1614;
inline constexpr int kCCAllowListGroup = 1036;
inline constexpr int kCCAllowList = 1613;
inline constexpr int kCCCrossCallPassesListLabel = 1030;
inline constexpr int kCCCrossCallPassesList = 1044;
inline constexpr int kCCOptForceCrossCall = 1194;
}  // namespace controls::ccopt
