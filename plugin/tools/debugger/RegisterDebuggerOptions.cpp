/*
 * Registers the debugger's pages and options with the host as one fixed sequence of steps, handed
 * over in a single table.
 */
#include "sdk/OptionRegistry.h"
#include "tools/Registration.h"
#include "tools/ToolNames.h"
#include "tools/debugger/DebuggerOptions.h"

// Every page first, then the options in six revision groups. The order below
// is the order of the debugger's arguments; which page shows an option
// follows from its controls.
void RegisterDebuggerOptions(OptionRegistry& registry) {
    using namespace debugger;
    using namespace registration;
    // Seven Page steps come first. Five Boundary steps then split the options into six groups, so
    // a new option goes into the group of its revision, at the position where its argument should
    // appear.
    static const Step kSteps[] = {
        Page("KORVID-SETUP"),
        Page("KORVID-COMMUNICATION"),
        Page("KORVID-ROMMONITOR"),
        Page("KORVID-EMULATOR_ICE200"),
        Page("KORVID-EMULATOR_JTAGICE"),
        Page("KORVID-JTAG-DEBUG"),
        Page("COMMON-EXTRAOPTIONS"),
        Options(Driver, CSVariantProcessor, MacOverride, MacFile, DDFileOverride, DDFile, CInput, Port, Baud, Parity,
                DataBits, StopBits, Handshake, AllComm, DoLogfile, LogFile, SuppressLoad, FastDownload, TargetCCheck),
        Boundary(),
        Options(CExtraOptions, OCEnhancedCore),
        Boundary(),
        Options(OC64BitDoubles),
        Boundary(),
        Options(HighSpeed, SingleStepTimers, RestoreEEPROM, ComPort, SuppLoad, ConsCheck, DdfFileSlave),
        Boundary(),
        Options(JtagIceDefaultCom, JtagIceComPort, JtagIceSuppLoad, JtagIceConsCheck, JtagIceJtagFreqRadio,
                JtagIceJtagFreqManually, JtagIceJtagFreq, JtagIceJtagDeviceBefore, JtagIceJtagDeviceAfter,
                JtagIceJtagInstrBitsBefore, JtagIceJtagInstrBitsAfter, JtagIceDaisyChain, JtagDebugTimers,
                JtagDebugEeprom, JtagDebugReset, JtagDebugFuses),
        Boundary(),
        Options(RunToEnable, RunToName, CExtraOptionsCheck),
    };
    // The whole table goes to the debugger category in one RegisterSteps call.
    RegisterSteps(*registry.DebuggerCategory(toolnames::kDebugger, 0), kSteps);
}
