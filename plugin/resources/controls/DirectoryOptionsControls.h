#pragma once

// Controls of the general options' "DIRECTORYOPTIONS" page, named after the
// option that owns them.
namespace controls::directoryoptions {
inline constexpr int kOutputFileGroup = 1238;
inline constexpr int kGOutputBinaryExecutable = 1239;
inline constexpr int kGOutputBinaryLibrary = 1240;
inline constexpr int kOutputDirectoriesGroup = 1241;
inline constexpr int kExePathLabel = 1011;
inline constexpr int kExePath = 1038;
inline constexpr int kObjPathLabel = 1013;
inline constexpr int kObjPath = 1039;
inline constexpr int kListPathLabel = 1015;
inline constexpr int kListPath = 1040;
}  // namespace controls::directoryoptions
