#pragma once

// Controls of the linker's "KLUNE-EXTRA-OUTPUT" page, named after the option
// that owns them.
namespace controls::kluneextraoutput {
inline constexpr int kGenerateExtraOutput = 6938;
inline constexpr int kXExtraOutOverrideGroup = 6942;  // "&Output file"
inline constexpr int kXExtraOutOverride = 6939;
inline constexpr int kExtraOutputFile = 6937;
inline constexpr int kExtraOutputFormatGroup = 6943;  // "&Format"
inline constexpr int kExtraOutputFormatLabel = 6944;
inline constexpr int kExtraOutputFormat = 6940;
inline constexpr int kExtraFormatVariantLabel = 6945;
inline constexpr int kExtraFormatVariant = 6941;
}  // namespace controls::kluneextraoutput
