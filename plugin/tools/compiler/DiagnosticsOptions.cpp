/*
 * Declares the "CC-DIAGNOSTICS" options. The check boxes each pass one fixed switch when ticked.
 * The four severity edits pair a switch with an empty second template, and each edit has its own
 * compactCommaLineBehavior instance to turn the user's comma list into that argument.
 */
#include "behaviours/util/CompactCommaLineBehavior.h"
#include "resources/controls/CcDiagnosticsControls.h"
#include "tools/compiler/CompilerOptions.h"

// "CC-DIAGNOSTICS": remarks, diagnostics whose severity the user changes
// (comma lists, each one switch and one compacted list), and warnings.
namespace compiler {

using namespace COHConf;
using namespace controls;

Check CCEnableRemarks{
    kVersion, {.name = "CCEnableRemarks", .controls = {ccdiagnostics::kCCEnableRemarks}, .checked = "--remarks"}};
// CCDiagRemark, CCDiagWarning and CCDiagError below follow the same shape; only the switch name
// and the controls differ.
Edit CCDiagSuppress{kVersion,
                    {.name = "CCDiagSuppress",
                     .controls = {ccdiagnostics::kCCDiagSuppress, ccdiagnostics::kCCDiagSuppressLabel},
                     .args = {"--diag_suppress", ""},
                     .behaviour = new util::compactCommaLineBehavior}};
Edit CCDiagRemark{kVersion,
                  {.name = "CCDiagRemark",
                   .controls = {ccdiagnostics::kCCDiagRemark, ccdiagnostics::kCCDiagRemarkLabel},
                   .args = {"--diag_remark", ""},
                   .behaviour = new util::compactCommaLineBehavior}};
Edit CCDiagWarning{kVersion,
                   {.name = "CCDiagWarning",
                    .controls = {ccdiagnostics::kCCDiagWarning, ccdiagnostics::kCCDiagWarningLabel},
                    .args = {"--diag_warning", ""},
                    .behaviour = new util::compactCommaLineBehavior}};
Edit CCDiagError{kVersion,
                 {.name = "CCDiagError",
                  .controls = {ccdiagnostics::kCCDiagError, ccdiagnostics::kCCDiagErrorLabel},
                  .args = {"--diag_error", ""},
                  .behaviour = new util::compactCommaLineBehavior}};
// No behaviour links this box to CCWarnToExitCode, so both may be ticked together and pass both
// switches.
Check CCWarnAsError{
    kVersion,
    {.name = "CCWarnAsError", .controls = {ccdiagnostics::kCCWarnAsError}, .checked = "--warnings_are_errors"}};
Check CCWarnToExitCode{kVersion,
                       {.name = "CCWarnToExitCode",
                        .controls = {ccdiagnostics::kCCWarnToExitCode},
                        .checked = "--warnings_affect_exit_code"}};

}  // namespace compiler
