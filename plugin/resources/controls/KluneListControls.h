#pragma once

// Controls of the linker's "KLUNE-LIST" page, named after the option that
// owns them.
namespace controls::klunelist {
inline constexpr int kXList = 6866;
inline constexpr int kSegmentMap = 6871;
inline constexpr int kListSymbolsGroup = 6867;  // "&Symbols"
inline constexpr int kListSymbolsNone = 6868;
inline constexpr int kListSymbolsSymbolListing = 6869;
inline constexpr int kListSymbolsModuleMap = 6870;
inline constexpr int kModuleSummary = 6930;
inline constexpr int kIncludeSuppressed = 6929;
inline constexpr int kOverlaySystemMap = 6955;
inline constexpr int kListOutputFormatGroup = 6953;  // "&File format"
inline constexpr int kListOutputFormatText = 6951;
inline constexpr int kListOutputFormatHtml = 6952;
inline constexpr int kPageLengthCheck = 6878;
inline constexpr int kPageLength = 6872;
}  // namespace controls::klunelist
