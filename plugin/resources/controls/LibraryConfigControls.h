#pragma once

// Controls of the general options' "LIBRARYCONFIG" page, named after the
// option that owns them.
namespace controls::libraryconfig {
inline constexpr int kLCEnableBitDefs = 1174;
inline constexpr int kLCLibTypeGroup = 1171;
inline constexpr int kLCLibTypeStandard = 1164;
inline constexpr int kLCLibTypeVire = 1165;
inline constexpr int kLCHeapSizeGroup = 1172;
inline constexpr int kLCHeapSizeLabel = 1183;
inline constexpr int kLCHeapSize = 1144;
inline constexpr int kLCHeapSizeNoteLabel = 1184;
inline constexpr int kLCHeapSizeNote = 1185;
inline constexpr int kLCPrintfSizeGroup = 1178;
inline constexpr int kLCPrintfSizeFull = 1145;
inline constexpr int kLCPrintfSizeNoFloat = 1146;
inline constexpr int kLCPrintfSizeReduced = 1147;
inline constexpr int kLCPrintfSizeMinimal = 1148;
inline constexpr int kLCScanfSizeGroup = 1179;
inline constexpr int kLCScanfSizeFull = 1149;
inline constexpr int kLCScanfSizeNoFloat = 1150;
inline constexpr int kLCScanfSizeReduced = 1151;
inline constexpr int kLCScanfSizeMinimal = 1152;
// The retired I/O size keeps its controls, though no page shows them.
inline constexpr int kLCIOSizeChoice0 = 1166;
inline constexpr int kLCIOSizeChoice1 = 1167;
inline constexpr int kLCIOSizeChoice2 = 1168;
inline constexpr int kLCIOSizeGroup = 1173;
}  // namespace controls::libraryconfig
