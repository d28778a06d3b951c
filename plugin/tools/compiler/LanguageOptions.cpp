/*
 * Declares the "CC-LANGUAGE" options and the retired options they replaced. Each current option's
 * behaviour is handed the retired options it replaced, so its convert method can rebuild its value
 * from an older project. The retired options keep their own controls and arguments so they can
 * still be read.
 */
#include "behaviours/util/IfChecked.h"
#include "resources/controls/CcLanguageControls.h"
#include "resources/controls/CcRetiredControls.h"
#include "tools/compiler/CompilerBehaviors.h"
#include "tools/compiler/CompilerOptions.h"
#include "tools/general/LibraryOptions.h"

// "CC-LANGUAGE", and the options it replaced, which older projects still hold.
namespace compiler {

using namespace COHConf;
using namespace controls;

// Its value converts from CCDisableECPPSyntax inverted. Through ecppBehavior, it is enabled only
// while the C/EC++ library is chosen.
Check CCEnableECPPSyntax{kVersion,
                         {.name = "CCEnableECPPSyntax",
                          .controls = {cclanguage::kCCEnableECPPSyntax},
                          .checked = "--ec++",
                          .behaviour = new OCCLangExt::newEcppBehavior(&general::LCLibType, &CCDisableECPPSyntax)}};
Check CCRequirePrototypes{
    kVersion,
    {.name = "CCRequirePrototypes", .controls = {cclanguage::kCCRequirePrototypes}, .checked = "--require_prototypes"}};
Check CCMultibyteSupport{
    kVersion,
    {.name = "CCMultibyteSupport", .controls = {cclanguage::kCCMultibyteSupport}, .checked = "--enable_multibytes"}};
// The args give choice 0 "-e", choice 1 no argument and choice 2 "--strict_ansi". The behaviour
// rebuilds the choice from the two retired boxes.
Radio CCExt{kVersion,
            {.name = "CCExt",
             .choices = 3,
             .controls = {cclanguage::kCCExtAllowExtensions, cclanguage::kCCExtRelaxed, cclanguage::kCCExtStrict,
                          cclanguage::kCCExtGroup},
             .args = {"-e", {}, "--strict_ansi"},
             .release = kAllowExtensions,
             .behaviour = new OCCLangExt::RadioBehavior(&CCDisableExtensions, &CCStrictIsoAnsi)}};
// Only choice 0 (signed) passes an argument, "--char_is_signed"; unsigned passes none.
Radio CCCharIs{kVersion,
               {.name = "CCCharIs",
                .choices = 2,
                .controls = {cclanguage::kCCCharIsSigned, cclanguage::kCCCharIsUnsigned, cclanguage::kCCCharIsGroup},
                .args = {"--char_is_signed", {}},
                .release = kPlainCharUnsigned,
                .behaviour = new OCCSignedChar::RadioBehavior(&CCSignedChar)}};

// Retired.
Check CCDisableECPPSyntax{kVersion,
                          {.name = "CCDisableECPPSyntax",
                           .controls = {ccretired::kCCDisableECPPSyntax},
                           .unchecked = "--ec++",
                           .release = 1,
                           .behaviour = new OCCLangExt::ecppBehavior(&general::LCLibType)}};
// Unlike the current options, this one passes "-e" while unchecked, matching choice 0 of CCExt.
Check CCDisableExtensions{
    kVersion, {.name = "CCDisableExtensions", .controls = {ccretired::kCCDisableExtensions}, .unchecked = "-e"}};
// In the radio conversion this box matters only when CCDisableExtensions is checked, and its
// behaviour is tied to that same box.
Check CCStrictIsoAnsi{kVersion,
                      {.name = "CCStrictIsoAnsi",
                       .controls = {ccretired::kCCStrictIsoAnsi},
                       .checked = "--strict_ansi",
                       .behaviour = new util::ifChecked<Check>(&CCDisableExtensions)}};
// When checked, it converts to kPlainCharSigned in CCCharIs.
Check CCSignedChar{kVersion,
                   {.name = "CCSignedChar", .controls = {ccretired::kCCSignedChar}, .checked = "--char_is_signed"}};

}  // namespace compiler
