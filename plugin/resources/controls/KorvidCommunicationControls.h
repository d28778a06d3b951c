#pragma once

// Controls of the "KORVID-COMMUNICATION" page (the serial line), named after
// the option that owns them.
namespace controls::korvidcomm {
inline constexpr int kPortLabel = 1108;
inline constexpr int kPort = 1114;
inline constexpr int kBaudLabel = 1109;
inline constexpr int kBaud = 1115;
inline constexpr int kParityLabel = 1110;
inline constexpr int kParity = 1024;
inline constexpr int kDataBitsLabel = 1111;
inline constexpr int kDataBits = 1102;
inline constexpr int kStopBitsLabel = 1112;
inline constexpr int kStopBits = 1019;
inline constexpr int kHandshakeLabel = 1113;
inline constexpr int kHandshake = 1017;
inline constexpr int kDoLogfile = 1127;
inline constexpr int kLogFile = 1007;
inline constexpr int kLogFileBrowse = 1129;
}  // namespace controls::korvidcomm
