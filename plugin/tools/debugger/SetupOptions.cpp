// The debugger's setup page, its hidden options and its extra options.
#include "resources/controls/ExtraOptionsControls.h"
#include "resources/controls/KorvidSetupControls.h"
#include "tools/debugger/DebuggerBehaviors.h"
#include "tools/debugger/DebuggerOptions.h"

namespace debugger {

using namespace COHConf;
using namespace controls;

// The first revision's declarations are version 0; later ones name theirs.
constexpr ToolVersion kVersion{0};

// "KORVID-SETUP"
List Driver{kVersion,
            {.name = "Driver",
             .controls = {korvidsetup::kDriver, korvidsetup::kDriverGroup},
             .items = {{.label = "Simulator", .args = {"-d", "sim"}, .id = kSimulator},
                       {.label = "ROM-monitor CC", .args = {"-d", "ccr"}, .id = kRomMonitor},
                       {.label = "ICE200 emulator", .args = {"-d", "ice200"}, .id = kIce200},
                       {.label = "JTAG emulator", .args = {"-d", "jtagIce"}, .id = kJtagIce}},
             .release = kSimulator,
             .behaviour = new OCDriver::behavior}};
// Version 1 and checked by default, with no argument of its own; RunToName's behaviour is given
// its address.
Check RunToEnable{kVersion,
                  {.name = "RunToEnable", .version = 1, .controls = {korvidsetup::kRunToEnable}, .release = 1}};
// Defaults to "main". Its arguments start with "/runto", and generating them is tied to
// RunToEnable through util::ifChecked.
Edit RunToName{kVersion,
               {.name = "RunToName",
                .version = 1,
                .controls = {korvidsetup::kRunToName},
                .args = {"/runto", ""},
                .release = "main",
                .behaviour = new util::ifChecked<Edit>(&RunToEnable)}};
// A plain check with no argument and no behaviour; MacFile's behaviour receives its address.
Check MacOverride{kVersion,
                  {.name = "MacOverride", .controls = {korvidsetup::kMacOverride, korvidsetup::kMacOverrideGroup}}};
// Arguments start with "/setup". The dialog browses for *.mac files, and the behaviour is given
// MacOverride.
EditButton MacFile{kVersion,
                   {.name = "MacFile",
                    .controls = {korvidsetup::kMacFile, kNoLabel, korvidsetup::kMacFileBrowse},
                    .args = {"/setup", ""},
                    .dialog = {.openDialog = true,
                               .defaultExtension = "mac",
                               .dialogFlags = kHideReadOnly,
                               .fileFilter = "Macro Files (*.mac) | *.mac||"},
                    .behaviour = new OCSetupFile::behavior(&MacOverride)}};
// Serves DDFile as MacOverride serves MacFile.
Check DDFileOverride{
    kVersion,
    {.name = "DDFileOverride", .controls = {korvidsetup::kDDFileOverride, korvidsetup::kDDFileOverrideGroup}}};
// Arguments start with "-p"; the dialog browses for *.ddf files.
EditButton DDFile{kVersion,
                  {.name = "DDFile",
                   .controls = {korvidsetup::kDDFile, kNoLabel, korvidsetup::kDDFileBrowse},
                   .args = {"-p", ""},
                   .dialog = {.openDialog = true,
                              .defaultExtension = "ddf",
                              .dialogFlags = kHideReadOnly,
                              .fileFilter = "Device description file (*.ddf) | *.ddf||"},
                   .behaviour = new OCDDF::behavior(&DDFileOverride)}};

// Hidden: what the general options and the linker's output contribute.
Check CInput{kVersion, {.name = "CInput", .checked = "", .release = 1, .behaviour = new OCInputFile::behavior}};
// Version 1, with no controls and no argument in its declaration; what it contributes comes from
// OCVariant::procBehavior.
Check CSVariantProcessor{kVersion,
                         {.name = "CSVariantProcessor", .version = 1, .behaviour = new OCVariant::procBehavior}};
// Starts checked and emits "--enhanced_core" while checked. The leading :: names the global
// namespace OCEnhancedCore, as distinct from this variable of the same name.
Check OCEnhancedCore{kVersion,
                     {.name = "OCEnhancedCore",
                      .version = 1,
                      .checked = "--enhanced_core",
                      .release = 1,
                      .behaviour = new ::OCEnhancedCore::behavior}};
// Same pattern, emitting "--64bit_doubles".
Check OC64BitDoubles{kVersion,
                     {.name = "OC64BitDoubles",
                      .version = 1,
                      .checked = "--64bit_doubles",
                      .release = 1,
                      .behaviour = new ::OC64BitDoubles::behavior}};
// Declares no controls, arguments or default; all it does comes from OCDDF::fbehavior.
EditButton DdfFileSlave{kVersion, {.name = "DdfFileSlave", .behaviour = new OCDDF::fbehavior}};

// "COMMON-EXTRAOPTIONS"
Check CExtraOptionsCheck{kVersion,
                         {.name = "CExtraOptionsCheck",
                          .version = 1,
                          .controls = {commonextra::kExtraOptionsCheck},
                          .behaviour = new OCExtraOptions::extraOptCheckBehavior(&CExtraOptions)}};
// The check and this edit point at each other. When a project lacks the check, the check's
// behaviour converts it to checked exactly when this text is not empty. This edit is enabled only
// while the check is checked, and its lines go to the head of the argument list, ahead of what
// earlier options generated.
Edit CExtraOptions{kVersion,
                   {.name = "CExtraOptions",
                    .version = 1,
                    .controls = {commonextra::kExtraOptions, commonextra::kExtraOptionsLabel},
                    .args = "",
                    .behaviour = new OCExtraOptions::extraOptBehavior(&CExtraOptionsCheck)}};

}  // namespace debugger
