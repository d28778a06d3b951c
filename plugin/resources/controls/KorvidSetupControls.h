#pragma once

// Controls of the "KORVID-SETUP" page, named after the option that owns them.
namespace controls::korvidsetup {
inline constexpr int kDriverGroup = 1107;
inline constexpr int kDriver = 1041;
inline constexpr int kRunToEnable = 1666;
inline constexpr int kRunToName = 1667;
inline constexpr int kMacOverrideGroup = 1089;
inline constexpr int kMacOverride = 1090;
inline constexpr int kMacFile = 1091;
inline constexpr int kMacFileBrowse = 1092;
inline constexpr int kDDFileOverrideGroup = 1093;
inline constexpr int kDDFileOverride = 1095;
inline constexpr int kDDFile = 1097;
inline constexpr int kDDFileBrowse = 1099;
}  // namespace controls::korvidsetup

namespace controls {
// The label slot of a browse field that has no label of its own: the
// browse button is the field's third control.
inline constexpr int kNoLabel = 0;
}  // namespace controls
