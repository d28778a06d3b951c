#pragma once

// Controls of the "CC-CODE" page, named after the option that owns them.
namespace controls::cccode {
inline constexpr int kMemoryUtilizationGroup = 1009;
inline constexpr int kCCConstInRAM = 1014;
inline constexpr int kCCInitInFlash = 1012;
inline constexpr int kCCEepromUtil = 1018;
inline constexpr int kCCEepromUtilSize = 1020;
inline constexpr int kCCForceVariables = 1031;
inline constexpr int kRegisterUtilizationGroup = 1022;
inline constexpr int kCCLockRegsLabel = 1029;
inline constexpr int kCCLockRegs = 1598;
inline constexpr int kCCOldCallConv = 1016;
}  // namespace controls::cccode
