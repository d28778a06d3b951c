/*
 * Names the dialog control ids of the linker's processing page, its filler and checksum settings,
 * as compile-time constants for the options that own them.
 */
#pragma once

// Controls of the linker's "KLUNE-PROCESSING" page, named after the option
// that owns them.
namespace controls::kluneprocessing {
inline constexpr int kDoFill = 6890;
inline constexpr int kFillerByteLabel = 6891;
inline constexpr int kFillerByte = 6892;
inline constexpr int kDoCrc = 6893;
inline constexpr int kCrcSizeLabel = 6896;
inline constexpr int kCrcSize = 6895;
// The four algorithm buttons take the consecutive ids 6897 to 6900 in the listed order, and the
// polynomial edit follows directly at 6901.
inline constexpr int kCrcAlgoSum = 6897;
inline constexpr int kCrcAlgoCrc16 = 6898;
inline constexpr int kCrcAlgoCrc32 = 6899;
inline constexpr int kCrcAlgoPolynomial = 6900;
inline constexpr int kCrcPoly = 6901;
inline constexpr int kCrcComplLabel = 6920;
inline constexpr int kCrcCompl = 6902;
inline constexpr int kCrcBitOrderLabel = 6921;
inline constexpr int kCrcBitOrder = 6919;
inline constexpr int kCrcAlignLabel = 6968;
inline constexpr int kCrcAlign = 6966;
inline constexpr int kCrcInitialValueLabel = 6969;
inline constexpr int kCrcInitialValue = 6967;
}  // namespace controls::kluneprocessing
