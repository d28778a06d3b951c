#pragma once

// Controls of the "CC-DIAGNOSTICS" page, named after the option that owns them.
namespace controls::ccdiagnostics {
inline constexpr int kCCEnableRemarks = 1650;
inline constexpr int kCCDiagSuppressLabel = 1651;
inline constexpr int kCCDiagSuppress = 1652;
inline constexpr int kCCDiagRemarkLabel = 1653;
inline constexpr int kCCDiagRemark = 1654;
inline constexpr int kCCDiagWarningLabel = 1655;
inline constexpr int kCCDiagWarning = 1656;
inline constexpr int kCCDiagErrorLabel = 1657;
inline constexpr int kCCDiagError = 1658;
inline constexpr int kCCWarnAsError = 1046;
inline constexpr int kCCWarnToExitCode = 1010;
}  // namespace controls::ccdiagnostics
