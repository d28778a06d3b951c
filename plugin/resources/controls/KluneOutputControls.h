#pragma once

// Controls of the linker's "KLUNE-OUTPUT" page, named after the option that
// owns them.
namespace controls::kluneoutput {
inline constexpr int kXOutOverride = 6856;
inline constexpr int kXOutOverrideGroup = 6860;  // "&Output file"
inline constexpr int kOutputFile = 6857;
inline constexpr int kSecondaryOutputFileLabel = 6858;
inline constexpr int kSecondaryOutputFile = 6859;    // a static text showing the derived name
inline constexpr int kDebugInformationGroup = 6861;  // "&Format"
inline constexpr int kDebugInformationKorvid = 6931;
inline constexpr int kDebugInformationOther = 6932;
inline constexpr int kRuntimeControl = 6933;
inline constexpr int kIoEmulation = 6934;
inline constexpr int kBufferedTermOutput = 6954;
inline constexpr int kAllowExtraOutput = 6946;
inline constexpr int kOutputFormatLabel = 6848;
inline constexpr int kOutputFormat = 6851;
inline constexpr int kFormatVariantLabel = 6850;
inline constexpr int kFormatVariant = 6855;
inline constexpr int kModuleLocalSymLabel = 6915;
inline constexpr int kModuleLocalSym = 6909;
}  // namespace controls::kluneoutput
