#pragma once

// Controls of the "ASM-PREPROC" page, named after the option that owns them.
namespace controls::asmpreproc {
inline constexpr int kAIncludesLabel = 1053;
inline constexpr int kAIncludes = 1054;
inline constexpr int kADefinesLabel = 1037;
inline constexpr int kADefines = 1043;
inline constexpr int kPredefinedGroup = 1064;
inline constexpr int kUndefAsm = 1079;
inline constexpr int kUndefFile = 1059;
inline constexpr int kUndefLine = 1060;
inline constexpr int kUndefTime = 1061;
inline constexpr int kUndefDate = 1062;
inline constexpr int kUndefTid = 1063;
}  // namespace controls::asmpreproc
