// The JTAG ICE's two pages: its port, download, clock and daisy chain, and
// its debugging flags.
#include "resources/controls/KorvidJtagDebugControls.h"
#include "resources/controls/KorvidJtagIceControls.h"
#include "tools/debugger/DebuggerOptions.h"
#include "tools/debugger/HardwareBehaviors.h"
#include "tools/debugger/HardwareChoices.h"

namespace debugger {

using namespace COHConf;
using namespace controls;

// Every declaration here uses version 0; the four daisy chain edits also mark themselves version
// 1.
constexpr ToolVersion kVersion{0};

// "KORVID-EMULATOR_JTAGICE"
Check JtagIceDefaultCom{kVersion,
                        {.name = "JtagIceDefaultCom",
                         .controls = {korvidjtagice::kJtagIceDefaultCom},
                         .release = 1,
                         .behaviour = new OCJTAGICE::behavior}};
// Items emit "-sp" joined to the port text, so item 0 emits "-spCOM1" and item 3 emits "-spCOM4".
List JtagIceComPort{kVersion,
                    {.name = "JtagIceComPort",
                     .controls = {korvidjtagice::kJtagIceComPort},
                     .items = ChoiceItems(ComPortChoices(), "-sp"),
                     .behaviour = new OCJTAGICE::listBehavior}};
// Emits "-n" only while checked.
Check JtagIceSuppLoad{kVersion,
                      {.name = "JtagIceSuppLoad",
                       .controls = {korvidjtagice::kJtagIceSuppLoad},
                       .checked = "-n",
                       .behaviour = new OCJTAGICE::CheckBehavior}};
// Three choices spread over five controls: the three buttons come first, then the group controls.
// The first choice emits nothing, the other two emit "-c1" and "-c2".
Radio JtagIceConsCheck{kVersion,
                       {.name = "JtagIceConsCheck",
                        .choices = 3,
                        .controls = {korvidjtagice::kJtagIceConsCheckNone, korvidjtagice::kJtagIceConsCheckBoundaries,
                                     korvidjtagice::kJtagIceConsCheckAll, korvidjtagice::kJtagIceConsCheckGroup,
                                     korvidjtagice::kJtagIceConsCheckDownloadGroup},
                        .args = {ArgSpec(), "-c1", "-c2"},
                        .behaviour = new OCJTAGICE::RadioBehavior}};
// Chooses between the clock list and a typed clock, starting on kClockFromList; its five controls
// are the two buttons, then the labels and the group.
Radio JtagIceJtagFreqRadio{
    kVersion,
    {.name = "JtagIceJtagFreqRadio",
     .choices = 2,
     .controls = {korvidjtagice::kJtagIceJtagFreqRadioList, korvidjtagice::kJtagIceJtagFreqRadioTyped,
                  korvidjtagice::kJtagIceJtagFreqRadioHzLabel, korvidjtagice::kJtagIceJtagFreqRadioLabel,
                  korvidjtagice::kJtagIceJtagFreqRadioGroup},
     .release = kClockFromList,
     .behaviour = new OCJTAGICE::RadioBehavior}};
// Starts at item 5, 100 KHz, which emits "-jx100000". The registration list places the typed clock
// before this list, and that order, not the order here, sets the argument order.
List JtagIceJtagFreq{kVersion,
                     {.name = "JtagIceJtagFreq",
                      .controls = {korvidjtagice::kJtagIceJtagFreq},
                      .items = JtagClockItems(),
                      .release = kDefaultJtagClock,
                      .behaviour = new OCJTAGICE::JtagFreqListBehavior}};
// Emits "-jx" with the typed text. Its default "100000" is the list default's 100 KHz written in
// Hz.
Edit JtagIceJtagFreqManually{kVersion,
                             {.name = "JtagIceJtagFreqManually",
                              .controls = {korvidjtagice::kJtagIceJtagFreqManually},
                              .args = "-jx",
                              .release = "100000",
                              .behaviour = new OCJTAGICE::JtagFreqManuallyEditBehavior}};
// Emits "-jc" while checked; the four edits below share DaisyChainEditBehavior and each defaults
// to "0".
Check JtagIceDaisyChain{kVersion,
                        {.name = "JtagIceDaisyChain",
                         .controls = {korvidjtagice::kJtagIceDaisyChain},
                         .checked = "-jc",
                         .behaviour = new OCJTAGICE::DaisyChainCheckBehavior}};
// Version 1, like the three edits after it, so these belong to a later revision than the rest of
// the page; none names an argument in its declaration.
Edit JtagIceJtagDeviceBefore{
    kVersion,
    {.name = "JtagIceJtagDeviceBefore",
     .version = 1,
     .controls = {korvidjtagice::kJtagIceJtagDeviceBefore, korvidjtagice::kJtagIceJtagDeviceBeforeLabel},
     .release = "0",
     .behaviour = new OCJTAGICE::DaisyChainEditBehavior}};
Edit JtagIceJtagDeviceAfter{
    kVersion,
    {.name = "JtagIceJtagDeviceAfter",
     .version = 1,
     .controls = {korvidjtagice::kJtagIceJtagDeviceAfter, korvidjtagice::kJtagIceJtagDeviceAfterLabel},
     .release = "0",
     .behaviour = new OCJTAGICE::DaisyChainEditBehavior}};
Edit JtagIceJtagInstrBitsBefore{
    kVersion,
    {.name = "JtagIceJtagInstrBitsBefore",
     .version = 1,
     .controls = {korvidjtagice::kJtagIceJtagInstrBitsBefore, korvidjtagice::kJtagIceJtagInstrBitsBeforeLabel},
     .release = "0",
     .behaviour = new OCJTAGICE::DaisyChainEditBehavior}};
Edit JtagIceJtagInstrBitsAfter{
    kVersion,
    {.name = "JtagIceJtagInstrBitsAfter",
     .version = 1,
     .controls = {korvidjtagice::kJtagIceJtagInstrBitsAfter, korvidjtagice::kJtagIceJtagInstrBitsAfterLabel},
     .release = "0",
     .behaviour = new OCJTAGICE::DaisyChainEditBehavior}};

// "KORVID-JTAG-DEBUG"
Check JtagDebugTimers{kVersion,
                      {.name = "JtagDebugTimers",
                       .controls = {korvidjtagdebug::kJtagDebugTimers},
                       .checked = "-jt",
                       .release = 1,
                       .behaviour = new OCJTAGICE::CheckBehavior}};
// Like the timers flag above, this emits its switch only while checked, but it sets no default,
// whereas the timers flag starts checked.
Check JtagDebugEeprom{kVersion,
                      {.name = "JtagDebugEeprom",
                       .controls = {korvidjtagdebug::kJtagDebugEeprom},
                       .checked = "-je",
                       .behaviour = new OCJTAGICE::CheckBehavior}};
Check JtagDebugReset{kVersion,
                     {.name = "JtagDebugReset",
                      .controls = {korvidjtagdebug::kJtagDebugReset},
                      .checked = "-jr",
                      .behaviour = new OCJTAGICE::CheckBehavior}};
// The registration list places these four debugging flags after the daisy chain check, and that
// order fixes where their switches appear among the arguments.
Check JtagDebugFuses{kVersion,
                     {.name = "JtagDebugFuses",
                      .controls = {korvidjtagdebug::kJtagDebugFuses},
                      .checked = "-jf",
                      .behaviour = new OCJTAGICE::CheckBehavior}};

}  // namespace debugger
