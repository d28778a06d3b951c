#pragma once

// Controls of the "ASM-OUTPUT" page, named after the option that owns them.
namespace controls::asmoutput {
inline constexpr int kCDebug = 1136;
// The DebugInfo buttons in choice order, which is not id order.
inline constexpr int kDebugInfoReferences = 1135;
inline constexpr int kDebugInfoEmbedded = 1133;
inline constexpr int kDebugInfoSuppressed = 1134;
}  // namespace controls::asmoutput
