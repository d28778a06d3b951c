#pragma once

// Controls of the "CC-LIST" page, named after the option that owns them.
namespace controls::cclist {
inline constexpr int kCCListCFile = 1640;
inline constexpr int kCCListCMnemonics = 1641;
inline constexpr int kCCListCMessages = 1642;
inline constexpr int kCCListAssFile = 1643;
inline constexpr int kCCListAssSource = 1644;
inline constexpr int kCCCompilerRuntimeInfo = 1254;
}  // namespace controls::cclist
