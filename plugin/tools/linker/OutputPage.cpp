// "KLUNE-OUTPUT": the output file, its format and the debug information,
// with the hidden options that belong to them.
#include "resources/StringIds.h"
#include "resources/controls/KluneOutputControls.h"
#include "tools/linker/FormatVariants.h"
#include "tools/linker/LinkerOptions.h"
#include "tools/linker/OutputBehaviors.h"
#include "tools/linker/OutputFormats.h"

namespace linker {

using namespace COHConf;
using namespace controls::kluneoutput;

// "-o" and the output path, whichever state the override box is in.
const ArgSpec kOutputFileArgument{"-o", ""};

// Checked and unchecked use the same "-o" argument spec, so the box's state by itself does not
// change the argument. Which path goes with "-o" is up to the OXOutputFile behaviour.
Check XOutOverride{kVersion,
                   {.name = "XOutOverride",
                    .controls = {kXOutOverride, kXOutOverrideGroup},
                    .unchecked = kOutputFileArgument,
                    .checked = kOutputFileArgument,
                    .behaviour = new OHXCom::OXOutputFile::obehavior}};
// Declares no arguments of its own. Registration adds it through registration::OutputFile rather
// than through a plain Options step.
Edit OutputFile{kVersion,
                {.name = "OutputFile", .controls = {kOutputFile}, .behaviour = new OHXCom::OXOutputFile::xbehavior}};
// The label is listed as a control too, so it follows the field's enabled state.
Edit SecondaryOutputFile{kVersion,
                         {.name = "SecondaryOutputFile",
                          .controls = {kSecondaryOutputFile, kSecondaryOutputFileLabel},
                          .behaviour = new OHXCom::OXSecondaryOutput::xbehavior}};
// Two choices with the group box as a third control. Release configurations default to
// kOtherFormat and debug ones to kDebugForKorvid. Revision 9 adds it and retires the hidden
// DebugInfo.
Radio DebugInformation{kVersion,
                       {.name = "DebugInformation",
                        .choices = 2,
                        .controls = {kDebugInformationKorvid, kDebugInformationOther, kDebugInformationGroup},
                        .release = kOtherFormat,
                        .debug = kDebugForKorvid,
                        .behaviour = new OHXCom::OXNewDebugInfo::debugFormatBehavior}};
// On by default in release configurations. It declares no argument itself; any output comes from
// the rtControlBehavior.
Check RuntimeControl{kVersion,
                     {.name = "RuntimeControl",
                      .controls = {kRuntimeControl},
                      .release = 1,
                      .behaviour = new OHXCom::OXNewDebugInfo::rtControlBehavior}};
// On by default in release configurations, and it has no argument of its own either.
Check IoEmulation{kVersion,
                  {.name = "IoEmulation",
                   .controls = {kIoEmulation},
                   .release = 1,
                   .behaviour = new OHXCom::OXNewDebugInfo::ioEmulationBehavior}};
// When checked, it passes "-e__write_buffered=__write" as one argument. It is added in revision
// 12.
Check BufferedTermOutput{kVersion,
                         {.name = "BufferedTermOutput",
                          .controls = {kBufferedTermOutput},
                          .checked = "-e__write_buffered=__write",
                          .behaviour = new OHXCom::OXNewDebugInfo::bufferedOutputBehavior}};
// Declares no arguments; what it enables is left to its behaviour.
Check AllowExtraOutput{kVersion,
                       {.name = "AllowExtraOutput",
                        .controls = {kAllowExtraOutput},
                        .behaviour = new OHXCom::OXAllowExtraOutput::behavior}};
// Its items are built from the format table during static initialisation. The release default is
// id 8, "debug (voltra)", chosen by id rather than by position.
List OutputFormat{kVersion,
                  {.name = "OutputFormat",
                   .controls = {kOutputFormat, kOutputFormatLabel},
                   .items = OutputFormatItems(),
                   .release = kFormatDebugVoltra,
                   .behaviour = new OHXCom::OXOutputFormat::xbehavior}};
// The release default is kVariantNone.
List FormatVariant{kVersion,
                   {.name = "FormatVariant",
                    .controls = {kFormatVariant, kFormatVariantLabel},
                    .items = FormatVariantItems(),
                    .release = kVariantNone,
                    .behaviour = new OHXCom::OXFormatVariant::xbehavior}};
// Ids 0 to 2: 0 includes all symbols and adds no argument, 1 adds "-nc" and 2 adds "-n".
List ModuleLocalSym{kVersion,
                    {.name = "ModuleLocalSym",
                     .controls = {kModuleLocalSym, kModuleLocalSymLabel},
                     .items = {{.label = ResourceText(IDS_MODULE_LOCAL_INCLUDE_ALL), .id = 0},
                               {.label = ResourceText(IDS_MODULE_LOCAL_SUPPRESS_GENERATED), .args = "-nc", .id = 1},
                               {.label = ResourceText(IDS_MODULE_LOCAL_SUPPRESS_ALL), .args = "-n", .id = 2}}}};

// Hidden
Radio DebugInfo{kVersion,
                {.name = "DebugInfo",
                 .choices = 3,
                 .args = {"-r", "-rt", ArgSpec()},
                 .release = 2,
                 .debug = 0,
                 .behaviour = new OHXCom::OXDebugInfo::debugFormatBehavior}};
// Hidden: it has no controls and no argument specs. It is version 1 with four choices, and its
// behaviour sets its value.
Radio ModuleStatus{
    kVersion, {.name = "ModuleStatus", .version = 1, .choices = 4, .behaviour = new OHXCom::OXModuleStatus::xbehavior}};

}  // namespace linker
