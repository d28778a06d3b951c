#pragma once

// Controls of the linker's "KLUNE-DEFINE" page.
namespace controls::klunedefine {
inline constexpr int kXDefinesLabel = 6903;
inline constexpr int kXDefines = 6904;
}  // namespace controls::klunedefine
