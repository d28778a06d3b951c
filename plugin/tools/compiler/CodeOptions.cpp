/*
 * Declares the "CC-CODE" page's options, each tying its dialog controls to the compiler argument
 * it yields. The two EEPROM options work as a pair: the size edit's behaviour is handed the EEPROM
 * check, and both follow the current device, so a named part fixes them while a generic choice
 * leaves them to the user. In CCLockRegs each item's id equals the number of registers locked,
 * counted down from R15. For example, id 4 passes "--lock_regs=4" for R12..R15, while id 0 passes
 * nothing.
 */
#include "resources/controls/CcCodeControls.h"
#include "tools/compiler/CompilerBehaviors.h"
#include "tools/compiler/CompilerOptions.h"

// "CC-CODE": where constants and initializers go, the EEPROM, and which
// registers are kept for global variables.
namespace compiler {

using namespace COHConf;
using namespace controls;

// Enabled only when the memory model is not Tiny and the device has neither the NoConstantsInData
// nor the InternalDataOnly flag; checked, it passes "-y".
Check CCConstInRAM{kVersion,
                   {.name = "CCConstInRAM",
                    .controls = {cccode::kCCConstInRAM},
                    .checked = "-y",
                    .release = 1,
                    .behaviour = new OCCMemoryUtilization::cirBehavior}};
Check CCInitInFlash{kVersion,
                    {.name = "CCInitInFlash",
                     .controls = {cccode::kCCInitInFlash, cccode::kMemoryUtilizationGroup},
                     .checked = "--initializers_in_flash",
                     .release = 1}};
// No argument of its own. For a named part with EEPROM its behaviour ticks it and keeps it ticked;
// it is editable only for a generic device.
Check CCEepromUtil{
    kVersion,
    {.name = "CCEepromUtil", .controls = {cccode::kCCEepromUtil}, .behaviour = new OCCMemoryUtilization::eucBehavior}};
// Editable only for a generic device while CCEepromUtil is checked. For a named part whose EEPROM
// size is, say, 4096, the behaviour overwrites the text with "4096".
Edit CCEepromUtilSize{kVersion,
                      {.name = "CCEepromUtilSize",
                       .controls = {cccode::kCCEepromUtilSize},
                       .args = "--eeprom_size=",
                       .release = "0",
                       .behaviour = new OCCMemoryUtilization::eueBehavior(&CCEepromUtil)}};
Check CCForceVariables{
    kVersion, {.name = "CCForceVariables", .controls = {cccode::kCCForceVariables}, .checked = "--root_variables"}};
// The labels line up in the list: three blanks after a one-digit count, one
// after a two-digit count.
List CCLockRegs{kVersion,
                {.name = "CCLockRegs",
                 .version = 0,
                 .controls = {cccode::kCCLockRegs, cccode::kCCLockRegsLabel},
                 .items = {{.label = "0", .id = 0},
                           {.label = "1   [ R15 ]", .args = "--lock_regs=1", .id = 1},
                           {.label = "2   [ R14..R15 ]", .args = "--lock_regs=2", .id = 2},
                           {.label = "3   [ R13..R15 ]", .args = "--lock_regs=3", .id = 3},
                           {.label = "4   [ R12..R15 ]", .args = "--lock_regs=4", .id = 4},
                           {.label = "5   [ R11..R15 ]", .args = "--lock_regs=5", .id = 5},
                           {.label = "6   [ R10..R15 ]", .args = "--lock_regs=6", .id = 6},
                           {.label = "7   [ R9..R15 ]", .args = "--lock_regs=7", .id = 7},
                           {.label = "8   [ R8..R15 ]", .args = "--lock_regs=8", .id = 8},
                           {.label = "9   [ R7..R15 ]", .args = "--lock_regs=9", .id = 9},
                           {.label = "10 [ R6..R15 ]", .args = "--lock_regs=10", .id = 10},
                           {.label = "11 [ R5..R15 ]", .args = "--lock_regs=11", .id = 11},
                           {.label = "12 [ R4..R15 ]", .args = "--lock_regs=12", .id = 12}}}};
// Besides its box, this option's controls also name kRegisterUtilizationGroup, the group that
// holds the register choices.
Check CCOldCallConv{kVersion,
                    {.name = "CCOldCallConv",
                     .controls = {cccode::kCCOldCallConv, cccode::kRegisterUtilizationGroup},
                     .checked = "--version1_calls"}};

}  // namespace compiler
