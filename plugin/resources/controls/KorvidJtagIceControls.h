#pragma once

// Controls of the "KORVID-EMULATOR_JTAGICE" page, named after the option that
// owns them.
namespace controls::korvidjtagice {
inline constexpr int kJtagIceDefaultCom = 1210;
inline constexpr int kJtagIceComPort = 1211;
inline constexpr int kJtagIceSuppLoad = 1213;
inline constexpr int kJtagIceConsCheckNone = 1215;
inline constexpr int kJtagIceConsCheckBoundaries = 1216;
inline constexpr int kJtagIceConsCheckAll = 1217;
inline constexpr int kJtagIceConsCheckGroup = 1214;          // "&Target Consistency Check"
inline constexpr int kJtagIceConsCheckDownloadGroup = 1212;  // "D&ownload control"

// The clock: chosen from the list (first button) or typed in Hz.
inline constexpr int kJtagIceJtagFreqRadioList = 1234;
inline constexpr int kJtagIceJtagFreqRadioTyped = 1235;
inline constexpr int kJtagIceJtagFreqRadioHzLabel = 1221;  // "Fre&quency in Hz:"
inline constexpr int kJtagIceJtagFreqRadioLabel = 1218;
inline constexpr int kJtagIceJtagFreqRadioGroup = 1219;  // "&JTAG Port"
inline constexpr int kJtagIceJtagFreq = 1236;
inline constexpr int kJtagIceJtagFreqManually = 1220;

// The daisy chain: a grid of the columns devices and instruction bits and
// the rows before and after the target device. Each edit owns one of the
// four labels, which are enabled together anyway.
inline constexpr int kJtagIceDaisyChain = 1225;
inline constexpr int kJtagIceJtagDeviceBefore = 1227;
inline constexpr int kJtagIceJtagDeviceBeforeLabel = 1230;  // "Dev&ices:"
inline constexpr int kJtagIceJtagDeviceAfter = 1226;
inline constexpr int kJtagIceJtagDeviceAfterLabel = 1231;  // "Instruction &bits:"
inline constexpr int kJtagIceJtagInstrBitsBefore = 1229;
inline constexpr int kJtagIceJtagInstrBitsBeforeLabel = 1232;  // "Be&fore:"
inline constexpr int kJtagIceJtagInstrBitsAfter = 1228;
inline constexpr int kJtagIceJtagInstrBitsAfterLabel = 1233;  // "&After:"
}  // namespace controls::korvidjtagice
