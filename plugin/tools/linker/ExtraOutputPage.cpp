// "KLUNE-EXTRA-OUTPUT": a second output file in another format.
#include "resources/controls/KluneExtraOutputControls.h"
#include "tools/linker/FormatVariants.h"
#include "tools/linker/LinkerOptions.h"
#include "tools/linker/OutputBehaviors.h"
#include "tools/linker/OutputFormats.h"

namespace linker {

using namespace COHConf;
using namespace controls::kluneextraoutput;

// Turns the second output file on; the other options on this page get their behaviours from the
// matching OXExtra namespaces.
Check GenerateExtraOutput{kVersion,
                          {.name = "GenerateExtraOutput",
                           .controls = {kGenerateExtraOutput},
                           .behaviour = new OHXCom::OXGenerateExtraOutput::behavior}};
// Override box for the extra output's file name; its behaviour is paired with ExtraOutputFile's
// xbehavior.
Check XExtraOutOverride{kVersion,
                        {.name = "XExtraOutOverride",
                         .controls = {kXExtraOutOverride, kXExtraOutOverrideGroup},
                         .behaviour = new OHXCom::OXExtraOutputFile::obehavior}};
Edit ExtraOutputFile{
    kVersion,
    {.name = "ExtraOutputFile", .controls = {kExtraOutputFile}, .behaviour = new OHXCom::OXExtraOutputFile::xbehavior}};
// The format list comes from OutputFormatItems, and a new configuration starts at the Motorola
// format.
List ExtraOutputFormat{kVersion,
                       {.name = "ExtraOutputFormat",
                        .controls = {kExtraOutputFormat, kExtraOutputFormatLabel, kExtraOutputFormatGroup},
                        .items = OutputFormatItems(),
                        .release = kFormatMotorola,
                        .behaviour = new OHXCom::OXExtraOutputFormat::xbehavior}};
// The variant list is built from the format variant table, starting at kVariantNone; each row
// carries a rule on the format id that says which formats it is made for.
List ExtraFormatVariant{kVersion,
                        {.name = "ExtraFormatVariant",
                         .controls = {kExtraFormatVariant, kExtraFormatVariantLabel},
                         .items = FormatVariantItems(),
                         .release = kVariantNone,
                         .behaviour = new OHXCom::OXExtraFormatVariant::xbehavior}};

}  // namespace linker
