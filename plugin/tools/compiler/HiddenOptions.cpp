#include "behaviours/util/PathBehavior.h"
#include "tools/compiler/CompilerBehaviors.h"
#include "tools/compiler/CompilerOptions.h"
#include "tools/general/DirectoryOptions.h"

// What the general options contribute to the compiler. No control changes
// these options; their behaviours read the general options and, except for
// the object directory, ignore their own value.
namespace compiler {

using namespace COHConf;

Check CCVariantProcessor{kVersion, {.name = "CCVariantProcessor", .behaviour = new OIProcessor::procBehavior}};
Check CCEnhancedCore{kVersion, {.name = "CCEnhancedCore", .behaviour = new OIProcessor::coreBehavior}};
Check CCVariantMemory{kVersion, {.name = "CCVariantMemory", .behaviour = new OIMemoryModel::behavior}};
Check CCObjPrefix{kVersion,
                  {.name = "CCObjPrefix",
                   .checked = {"-o", ""},
                   .release = 1,
                   .behaviour = new util::pathBehavior(&general::ObjPath)}};
Check CC64BitDoubles{kVersion, {.name = "CC64BitDoubles", .behaviour = new OIProcessor::doubleBehavior}};
Check CC64KFlash{kVersion, {.name = "CC64KFlash", .behaviour = new OIProcessor::flashBehavior}};
Check CCEnableExtBus{kVersion, {.name = "CCEnableExtBus", .behaviour = new OIProcessor::busBehavior}};
Check CCEnableBitDefs{kVersion, {.name = "CCEnableBitDefs", .behaviour = new OCCDefines::bitsBehavior}};

}  // namespace compiler
