#pragma once

// Controls of the "KORVID-EMULATOR_ICE200" page, named after the option that
// owns them.
namespace controls::korvidice200 {
inline constexpr int kHighSpeed = 1196;
inline constexpr int kComPort = 1199;
inline constexpr int kRestoreEEPROM = 1198;
inline constexpr int kSingleStepTimers = 1197;
inline constexpr int kSuppLoad = 1128;
inline constexpr int kConsCheckNone = 1207;
inline constexpr int kConsCheckBoundaries = 1208;
inline constexpr int kConsCheckAll = 1209;
inline constexpr int kConsCheckGroup = 1206;          // "&Target Consistency Check"
inline constexpr int kConsCheckDownloadGroup = 1205;  // "&Download control"
}  // namespace controls::korvidice200
