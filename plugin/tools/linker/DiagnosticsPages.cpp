// "KLUNE-DEFINE" and "KLUNE-ERROR": symbols defined for the link, and which
// diagnostics the linker gives and how.
#include "behaviours/util/PrefixedLinesBehavior.h"
#include "resources/controls/KluneDefineControls.h"
#include "resources/controls/KluneErrorControls.h"
#include "tools/linker/DiagnosticBehaviors.h"
#include "tools/linker/LinkerOptions.h"

namespace linker {

using namespace COHConf;

// "KLUNE-DEFINE"
Edit XDefines{kVersion,
              {.name = "XDefines",
               .controls = {controls::klunedefine::kXDefines, controls::klunedefine::kXDefinesLabel},
               .args = "-D",
               .behaviour = new util::prefixedLinesBehavior}};

// "KLUNE-ERROR"
using namespace controls::kluneerror;

// Plain switches: each adds its flag only when checked and has no behaviour of its own.
Check AlwaysOutput{kVersion, {.name = "AlwaysOutput", .controls = {kAlwaysOutput}, .checked = "-B"}};
Check OverlapWarnings{kVersion, {.name = "OverlapWarnings", .controls = {kOverlapWarnings}, .checked = "-z"}};
Check NoGlobalCheck{kVersion, {.name = "NoGlobalCheck", .controls = {kNoGlobalCheck}, .checked = "-G"}};
// Choice 0, errors, adds no argument; choice 1 adds "-Rw" and choice 2 adds "-R", in the same
// order as the three controls before the group box.
Radio RangeCheckAlternatives{
    kVersion,
    {.name = "RangeCheckAlternatives",
     .choices = 3,
     .controls = {kRangeCheckErrors, kRangeCheckWarnings, kRangeCheckDisabled, kRangeCheckAlternativesGroup},
     .args = {ArgSpec(), "-Rw", "-R"},
     .behaviour = new OHXCom::OXRangeCheckAlternatives::rbehavior}};
// Checked adds a bare "-w"; for an older project it is set from the retired warning choice.
Check SuppressAllWarn{kVersion,
                      {.name = "SuppressAllWarn",
                       .controls = {kSuppressAllWarn, kSuppressAllWarnGroup},
                       .checked = "-w",
                       .behaviour = new OHXCom::OXSuppressAllWarnings::behavior}};
// Each diagnostic becomes "-w<diagnostic>=i"; an older project's listed numbers are taken over as
// "w" diagnostics.
Edit SuppressDiags{kVersion,
                   {.name = "SuppressDiags",
                    .controls = {kSuppressDiags, kSuppressDiagsLabel},
                    .behaviour = new OHXCom::OXSuppressDiagnostics::behavior}};
// Same scanner as SuppressDiags; only the suffix differs, "=w" here and "=e" for TreatAsErr.
Edit TreatAsWarn{kVersion,
                 {.name = "TreatAsWarn",
                  .controls = {kTreatAsWarn, kTreatAsWarnLabel},
                  .behaviour = new OHXCom::OXDiagnosticsCommon::editBehavior("=w")}};
Edit TreatAsErr{kVersion,
                {.name = "TreatAsErr",
                 .controls = {kTreatAsErr, kTreatAsErrLabel},
                 .behaviour = new OHXCom::OXDiagnosticsCommon::editBehavior("=e")}};

}  // namespace linker
