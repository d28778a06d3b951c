#pragma once

// Controls of the linker's "KLUNE-ERROR" page, named after the option that
// owns them.
namespace controls::kluneerror {
inline constexpr int kAlwaysOutput = 6862;
inline constexpr int kOverlapWarnings = 6864;
inline constexpr int kNoGlobalCheck = 6865;
inline constexpr int kRangeCheckAlternativesGroup = 6905;  // "&Range checks"
inline constexpr int kRangeCheckErrors = 6908;
inline constexpr int kRangeCheckWarnings = 6907;
inline constexpr int kRangeCheckDisabled = 6906;
inline constexpr int kSuppressAllWarnGroup = 6886;  // "Warnings/Errors"
inline constexpr int kSuppressAllWarn = 6910;
inline constexpr int kSuppressDiagsLabel = 6916;
inline constexpr int kSuppressDiags = 6911;
inline constexpr int kTreatAsWarnLabel = 6917;
inline constexpr int kTreatAsWarn = 6912;
inline constexpr int kTreatAsErrLabel = 6918;
inline constexpr int kTreatAsErr = 6913;
}  // namespace controls::kluneerror
