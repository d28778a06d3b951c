// The ROM monitor's and the ICE200 emulator's pages.
#include "resources/controls/KorvidIce200Controls.h"
#include "resources/controls/KorvidRomMonitorControls.h"
#include "tools/debugger/DebuggerOptions.h"
#include "tools/debugger/HardwareBehaviors.h"
#include "tools/debugger/HardwareChoices.h"

namespace debugger {

using namespace COHConf;
using namespace controls;

// Every option of these two pages is declared at tool version 0.
constexpr ToolVersion kVersion{0};

// "KORVID-ROMMONITOR"
Check SuppressLoad{kVersion,
                   {.name = "SuppressLoad",
                    .controls = {korvidrom::kSuppressLoad},
                    .checked = "-n",
                    .behaviour = new OCROMmonitor::CheckBehavior}};
// Inverted: the release default is checked, which emits nothing, and only clearing the box gives
// "-rz". Its behaviour adds nothing to the ROM monitor's check behaviour.
Check FastDownload{kVersion,
                   {.name = "FastDownload",
                    .controls = {korvidrom::kFastDownload},
                    .unchecked = "-rz",
                    .release = 1,
                    .behaviour = new OCROMmonitor::CheckBehaviorFastDownload}};
// Three buttons and two group frames make five controls. Choice 0 has an empty template, so only
// the boundaries and all choices emit "-c1" or "-c2".
Radio TargetCCheck{
    kVersion,
    {.name = "TargetCCheck",
     .choices = 3,
     .controls = {korvidrom::kTargetCCheckNone, korvidrom::kTargetCCheckBoundaries, korvidrom::kTargetCCheckAll,
                  korvidrom::kTargetCCheckGroup, korvidrom::kTargetCCheckCodeGroup},
     .args = {ArgSpec(), "-c1", "-c2"},
     .behaviour = new OCROMmonitor::RadioBehavior}};

// "KORVID-EMULATOR_ICE200"
Check HighSpeed{
    kVersion,
    {.name = "HighSpeed", .controls = {korvidice200::kHighSpeed}, .release = 1, .behaviour = new OCICE200::behavior}};
// The items are built from the port choices with the "-eh:" prefix. The list is enabled only while
// the ICE200 is chosen and HighSpeed is checked.
List ComPort{kVersion,
             {.name = "ComPort",
              .controls = {korvidice200::kComPort},
              .items = ChoiceItems(ComPortChoices(), "-eh:"),
              .behaviour = new OCICE200::listBehavior}};
// behavior adds nothing to OCICE200::CheckBehavior, so this box and the next follow the ICE200
// driver alone.
Check RestoreEEPROM{kVersion,
                    {.name = "RestoreEEPROM",
                     .controls = {korvidice200::kRestoreEEPROM},
                     .checked = "-er",
                     .behaviour = new OCICE200::behavior}};
Check SingleStepTimers{kVersion,
                       {.name = "SingleStepTimers",
                        .controls = {korvidice200::kSingleStepTimers},
                        .checked = "-es",
                        .behaviour = new OCICE200::behavior}};
// Shares "-n" with SuppressLoad, but each box belongs to a different driver.
Check SuppLoad{kVersion,
               {.name = "SuppLoad",
                .controls = {korvidice200::kSuppLoad},
                .checked = "-n",
                .behaviour = new OCICE200::CheckBehavior}};
// Laid out like TargetCCheck, but enabled for the ICE200 instead.
Radio ConsCheck{
    kVersion,
    {.name = "ConsCheck",
     .choices = 3,
     .controls = {korvidice200::kConsCheckNone, korvidice200::kConsCheckBoundaries, korvidice200::kConsCheckAll,
                  korvidice200::kConsCheckGroup, korvidice200::kConsCheckDownloadGroup},
     .args = {ArgSpec(), "-c1", "-c2"},
     .behaviour = new OCICE200::RadioBehavior}};

}  // namespace debugger
