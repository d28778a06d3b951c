#pragma once

// Controls of the "CC-OUTPUT" page, named after the option that owns them.
namespace controls::ccoutput {
inline constexpr int kCCMakeLibraryModule = 1621;
inline constexpr int kCCObjUseModuleName = 1622;
inline constexpr int kCCObjModuleName = 1623;
inline constexpr int kCCDebugInfo = 1624;
inline constexpr int kCCNoErrorMsg = 1008;
}  // namespace controls::ccoutput
