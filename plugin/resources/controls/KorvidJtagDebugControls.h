#pragma once

// Controls of the "KORVID-JTAG-DEBUG" page, named after the option that owns
// them.
namespace controls::korvidjtagdebug {
inline constexpr int kJtagDebugTimers = 1222;
inline constexpr int kJtagDebugEeprom = 1223;
inline constexpr int kJtagDebugReset = 1224;
inline constexpr int kJtagDebugFuses = 1237;
}  // namespace controls::korvidjtagdebug
