// Linker options that later revisions retired. Older projects are still read
// through them, so that their successors can take over what they said; they
// are on no page and give no arguments any more.
#include "resources/controls/KluneErrorControls.h"
#include "resources/controls/KluneRetiredControls.h"
#include "tools/linker/ConfigBehaviors.h"
#include "tools/linker/DiagnosticBehaviors.h"
#include "tools/linker/LinkConfigBehaviors.h"
#include "tools/linker/LinkerOptions.h"

namespace linker {

using namespace COHConf;
using namespace controls::kluneretired;

// When checked it gave "-w". Revision 2 retires it in favour of WarningAlternatives and
// WarningData.
Check NoWarnings{kVersion, {.name = "NoWarnings", .controls = {kNoWarnings}, .checked = "-w"}};
// When checked it gave "-R". Revision 3 replaces it with RangeCheckAlternatives.
Check NoRangeCheck{kVersion, {.name = "NoRangeCheck", .controls = {kNoRangeCheck}, .checked = "-R"}};
// Only the third choice gives "-w". Its fourth control is the suppress-all-warnings group of the
// error page. Revision 4 retires it.
Radio WarningAlternatives{kVersion,
                          {.name = "WarningAlternatives",
                           .choices = 3,
                           .controls = {kWarningAlternativesFirst, kWarningAlternativesSecond,
                                        kWarningAlternativesThird, controls::kluneerror::kSuppressAllWarnGroup},
                           .args = {ArgSpec(), ArgSpec(), "-w"},
                           .behaviour = new OHXCom::OXWarningAlternatives::behavior}};
// Its text followed "-w". Revision 4 retires it together with WarningAlternatives.
Edit WarningData{kVersion,
                 {.name = "WarningData",
                  .controls = {kWarningData},
                  .args = "-w",
                  .behaviour = new OHXCom::OXWarningData::behavior}};
// The behaviour is given the LibOverride option that revision 6 replaced. This option is itself
// retired in revision 9.
Check xcLibOverride{kVersion,
                    {.name = "xcLibOverride",
                     .controls = {kXcLibOverride, kXcLibOverrideGroup},
                     .behaviour = new OHXCom::OXxcLib::checkBehavior(&LibOverride)}};
// An open dialog offering ".r90" library files first, then all files.
EditB xcLibFile{kVersion,
                {.name = "xcLibFile",
                 .controls = {kXcLibFile, kXcLibFileBrowse},
                 .dialog = {.openDialog = true,
                            .defaultExtension = "",
                            .dialogFlags = 4,
                            .fileFilter = "Library Files (*.r90)|*.r90|All Files (*.*)|*.*||"},
                 .behaviour = new OHXCom::OXxcLib::fileBehavior}};
// Bound to LibIgnore, which it replaced in revision 6.
Check xcLibIgnore{
    kVersion,
    {.name = "xcLibIgnore", .controls = {kXcLibIgnore}, .behaviour = new OHXCom::OXxcLib::checkBehavior(&LibIgnore)}};
// On by default in release configurations. It is added in revision 9 and retired in revision 10.
Check xcUseProgramEntryLabel{kVersion,
                             {.name = "xcUseProgramEntryLabel",
                              .controls = {kXcUseProgramEntryLabel},
                              .release = 1,
                              .behaviour = new OHXCom::OXProgramEntryLabel::useBehavior}};

}  // namespace linker
