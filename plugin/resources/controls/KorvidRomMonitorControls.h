#pragma once

// Controls of the "KORVID-ROMMONITOR" page, named after the option that owns
// them.
namespace controls::korvidrom {
inline constexpr int kSuppressLoad = 1138;
inline constexpr int kFastDownload = 1139;
inline constexpr int kTargetCCheckNone = 1130;
inline constexpr int kTargetCCheckBoundaries = 1131;
inline constexpr int kTargetCCheckAll = 1132;
inline constexpr int kTargetCCheckGroup = 1001;      // "&Target Consistency Check"
inline constexpr int kTargetCCheckCodeGroup = 1137;  // "&Code"
}  // namespace controls::korvidrom
