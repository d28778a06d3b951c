/*
 * Control identifiers of the ASM-CODE option page, grouped by owning option. A number does not
 * give a control's place: a label may take the number above its field's (1078 and 1077, 1076 and
 * 1075), while the templates list the label first.
 */
#pragma once

// Controls of the "ASM-CODE" page, named after the option that owns them.
namespace controls::asmcode {
inline constexpr int kACaseSensitivity = 1065;
inline constexpr int kANoIfdefMatching = 1066;
inline constexpr int kMakeLibrary = 1103;
inline constexpr int kAMaxErrOn = 1252;
inline constexpr int kAMaxErrNum = 1253;
inline constexpr int kMacroCharsLabel = 1078;
inline constexpr int kMacroChars = 1077;
inline constexpr int kAWarnEnableGroup = 1067;
inline constexpr int kAWarnEnableOn = 1068;
inline constexpr int kAWarnEnableOff = 1069;
inline constexpr int kAWarnWhatAll = 1070;
inline constexpr int kAWarnWhatOne = 1071;
inline constexpr int kAWarnWhatRange = 1072;
inline constexpr int kAWarnOne = 1073;
inline constexpr int kAWarnRange1 = 1074;
inline constexpr int kAWarnRange2Label = 1076;
inline constexpr int kAWarnRange2 = 1075;
}  // namespace controls::asmcode
