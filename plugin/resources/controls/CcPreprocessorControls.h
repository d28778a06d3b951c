#pragma once

// Controls of the "CC-PREPROCESSOR" page, named after the option that owns them.
namespace controls::ccpreprocessor {
inline constexpr int kCCIncludePathsLabel = 1631;
inline constexpr int kCCIncludePaths = 1630;
inline constexpr int kCCDefinesLabel = 1633;
inline constexpr int kCCDefines = 1632;
inline constexpr int kCCPreprocFile = 1634;
inline constexpr int kCCPreprocComments = 1635;
inline constexpr int kCCPreprocLine = 1636;
}  // namespace controls::ccpreprocessor
