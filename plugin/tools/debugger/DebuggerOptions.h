#pragma once

#include "behaviours/Declarations.h"

// The debugger's option declarations, page by page. Registration order,
// which is also argument order, is in RegisterDebuggerOptions.cpp.
namespace debugger {

// The file dialog flag of every browse field here: the dialog opens a file
// and hides its read-only check box.
inline constexpr unsigned kHideReadOnly = 4;

// "KORVID-SETUP"
extern COHConf::List Driver;
// Driver's item ids; each decides which hardware options are in effect.
enum DriverId : int { kSimulator = 0, kRomMonitor = 1, kIce200 = 2, kJtagIce = 3 };
extern COHConf::Check RunToEnable;
extern COHConf::Edit RunToName;
extern COHConf::Check MacOverride;
extern COHConf::EditButton MacFile;
extern COHConf::Check DDFileOverride;
extern COHConf::EditButton DDFile;

// Hidden: what the general options and the linker's output contribute.
extern COHConf::Check CInput;
extern COHConf::Check CSVariantProcessor;
extern COHConf::Check OCEnhancedCore;
extern COHConf::Check OC64BitDoubles;
extern COHConf::EditButton DdfFileSlave;

// "KORVID-COMMUNICATION": the serial line of the ROM monitor and, when they
// do not use their own port, of the emulators.
extern COHConf::List Port;
extern COHConf::List Baud;
extern COHConf::List Parity;
extern COHConf::List DataBits;
extern COHConf::List StopBits;
extern COHConf::List Handshake;
extern COHConf::Check AllComm;  // hidden: the one serial argument of the lists above
extern COHConf::Check DoLogfile;
extern COHConf::EditButton LogFile;

// "KORVID-ROMMONITOR"
extern COHConf::Check SuppressLoad;
extern COHConf::Check FastDownload;
extern COHConf::Radio TargetCCheck;

// "KORVID-EMULATOR_ICE200"
extern COHConf::Check HighSpeed;
extern COHConf::List ComPort;
extern COHConf::Check RestoreEEPROM;
extern COHConf::Check SingleStepTimers;
extern COHConf::Check SuppLoad;
extern COHConf::Radio ConsCheck;

// "KORVID-EMULATOR_JTAGICE"
extern COHConf::Check JtagIceDefaultCom;
extern COHConf::List JtagIceComPort;
extern COHConf::Check JtagIceSuppLoad;
extern COHConf::Radio JtagIceConsCheck;
extern COHConf::Radio JtagIceJtagFreqRadio;
// JtagIceJtagFreqRadio's choices: where the JTAG clock comes from.
enum JtagClockSource : unsigned { kClockFromList = 0, kClockTypedIn = 1 };
extern COHConf::List JtagIceJtagFreq;
extern COHConf::Edit JtagIceJtagFreqManually;
extern COHConf::Check JtagIceDaisyChain;
extern COHConf::Edit JtagIceJtagDeviceBefore;
extern COHConf::Edit JtagIceJtagDeviceAfter;
extern COHConf::Edit JtagIceJtagInstrBitsBefore;
extern COHConf::Edit JtagIceJtagInstrBitsAfter;

// "KORVID-JTAG-DEBUG"
extern COHConf::Check JtagDebugTimers;
extern COHConf::Check JtagDebugEeprom;
extern COHConf::Check JtagDebugReset;
extern COHConf::Check JtagDebugFuses;

// "COMMON-EXTRAOPTIONS"
extern COHConf::Check CExtraOptionsCheck;
extern COHConf::Edit CExtraOptions;

}  // namespace debugger
