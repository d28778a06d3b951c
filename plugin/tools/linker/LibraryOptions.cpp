// The runtime library the linker links with: registered before every other
// linker option and retired by a later revision, they are shown on the IDE's
// own library page, which carries their controls.
#include "resources/controls/KluneLibraryControls.h"
#include "tools/linker/LinkConfigBehaviors.h"
#include "tools/linker/LinkerOptions.h"

namespace linker {

using namespace COHConf;
using namespace controls::klunelibrary;

Check LibOverride{kVersion, {.name = "LibOverride", .controls = {kLibOverride, kLibOverrideGroup}}};
Check LibIgnore{kVersion, {.name = "LibIgnore", .controls = {kLibIgnore}, .checked = "-C"}};
EditB LibFile{kVersion,
              {.name = "LibFile",
               .controls = {kLibFile, kLibFileLabel, kLibFileBrowse},
               .dialog = {.openDialog = true,
                          .defaultExtension = "Lib",
                          .dialogFlags = 4,
                          .fileFilter = "Library Files (*.r90)|*.r90|All Files (*.*)|*.*||"},
               .behaviour = new OXLibFile::xbehavior}};
EditB LibFileSlave{kVersion, {.name = "LibFileSlave", .args = "", .behaviour = new OXLibFile::xfbehavior}};

}  // namespace linker
