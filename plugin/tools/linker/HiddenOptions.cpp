// Linker options without a page: the memory symbols and the extra options
// pair of the shared page.
#include "resources/controls/ExtraOptionsControls.h"
#include "tools/extra/ExtraOptions.h"
#include "tools/linker/LinkConfigBehaviors.h"
#include "tools/linker/LinkerOptions.h"

namespace linker {

using namespace COHConf;

// Its value plays no part: the behaviour gives the whole symbol list.
Check OXSysConfig{kVersion, {.name = "OXSysConfig", .release = 1, .behaviour = new OXSysConf::configBehavior}};

// "COMMON-EXTRAOPTIONS"
Check XExtraOptionsCheck{kVersion,
                         {.name = "XExtraOptionsCheck", .controls = {controls::commonextra::kExtraOptionsCheck}}};
Edit XExtraOptions{kVersion,
                   {.name = "XExtraOptions",
                    .controls = {controls::commonextra::kExtraOptions, controls::commonextra::kExtraOptionsLabel},
                    .args = "",
                    .behaviour = new OXExtraOptions::extraOptBehavior(&XExtraOptionsCheck)}};

}  // namespace linker
