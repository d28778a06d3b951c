/*
 * Declares the compiler's check and edit on the shared extra-options page. Both behaviours are
 * handed the retired CCOtherOptions, the edit whose lines older projects kept, and that edit keeps
 * its own prefixed-lines behaviour.
 */
#include "behaviours/util/PrefixedLinesBehavior.h"
#include "resources/controls/CcRetiredControls.h"
#include "resources/controls/ExtraOptionsControls.h"
#include "tools/compiler/CompilerBehaviors.h"
#include "tools/compiler/CompilerOptions.h"

// The compiler's pair on the shared "COMMON-EXTRAOPTIONS" page, and the edit
// whose lines older projects kept instead.
namespace compiler {

using namespace COHConf;
using namespace controls;

// Only CCOtherOptions' address is taken here, so it can be defined further down in this file.
Check IExtraOptionsCheck{kVersion,
                         {.name = "IExtraOptionsCheck",
                          .controls = {commonextra::kExtraOptionsCheck},
                          .behaviour = new OIExtraOptions::extraOptCheckBehavior(&CCOtherOptions)}};
// Its behaviour watches both the check above and the retired edit. Its own argument template is
// empty.
Edit IExtraOptions{kVersion,
                   {.name = "IExtraOptions",
                    .controls = {commonextra::kExtraOptions, commonextra::kExtraOptionsLabel},
                    .args = "",
                    .behaviour = new OIExtraOptions::extraOptBehavior(&IExtraOptionsCheck, &CCOtherOptions)}};

// Retired.
Edit CCOtherOptions{kVersion,
                    {.name = "CCOtherOptions",
                     .controls = {ccretired::kCCOtherOptions, ccretired::kCCOtherOptionsLabel},
                     .args = "",
                     .behaviour = new util::prefixedLinesBehavior}};

}  // namespace compiler
