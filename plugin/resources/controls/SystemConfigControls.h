#pragma once

// Controls of the general options' "SYSTEMCONFIG" page, named after the
// option that owns them.
namespace controls::systemconfig {
inline constexpr int kSCCStackSizeGroup = 1175;
inline constexpr int kSCCStackSizeLabel = 1186;
inline constexpr int kSCCStackSize = 1142;
inline constexpr int kSCExtCStack = 1160;
inline constexpr int kSCRStackSizeGroup = 1176;
inline constexpr int kSCRStackSizeLabel = 1189;
inline constexpr int kSCRStackSize = 1143;
inline constexpr int kSCExtRStack = 1161;
// The external memory group, and the grid of the regions: two row captions,
// then per region a column label, its base and its size.
inline constexpr int kExternalMemoryGroup = 1177;
inline constexpr int kSCEnableBus = 1162;
inline constexpr int kSCAddWaitstate = 1163;
inline constexpr int kBaseAddressCaption = 1187;
inline constexpr int kMemorySizeCaption = 1188;
inline constexpr int kSCRamBaseLabel = 1180;
inline constexpr int kSCRamBase = 1153;
inline constexpr int kSCRamSize = 1154;
inline constexpr int kSCRomBaseLabel = 1181;
inline constexpr int kSCRomBase = 1155;
inline constexpr int kSCRomSize = 1156;
inline constexpr int kSCNVBaseLabel = 1182;
inline constexpr int kSCNVBase = 1157;
inline constexpr int kSCNVSize = 1158;
inline constexpr int kSCInitWithReti = 1190;
}  // namespace controls::systemconfig
