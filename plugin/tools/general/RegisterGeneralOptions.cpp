#include "sdk/OptionRegistry.h"
#include "target/TargetOptions.h"
#include "tools/Registration.h"
#include "tools/general/DirectoryOptions.h"
#include "tools/general/LibraryOptions.h"
#include "tools/general/SystemOptions.h"

// The general options in registration order. The second group came with a
// later revision of the option set; its target options still sit on the
// "TARGET" page, because pages follow the controls, not the registration.
void RegisterGeneralOptions(OptionRegistry& registry) {
    using namespace general;
    using namespace registration;
    static const Step kSteps[] = {
        Page("TARGET"),
        Options(VariantProcessor, GGEnhancedCore, VariantMemory),
        Page("DIRECTORYOPTIONS"),
        ExecutableDir(ExePath),
        ObjectDir(ObjPath),
        ListDir(ListPath),
        Boundary(),
        Options(GGEnableConfig, GG64KFlash, GG64BitDoubles, GGFPSLICCOnfig),
        Page("LIBRARYCONFIG"),
        Options(LCEnableBitDefs, LCLibType, LCHeapSize, LCPrintfSize, LCScanfSize, LCIOSize),
        Page("SYSTEMCONFIG"),
        Options(SCCStackSize, SCExtCStack, SCRStackSize, SCExtRStack, SCEnableBus, SCAddWaitstate, SCRamBase, SCRamSize,
                SCRomBase, SCRomSize, SCNVBase, SCNVSize, SCInitWithReti),
        Boundary(),
        Options(GOutputBinary),
        Retire(LCIOSize),
    };
    RegisterSteps(*registry.GeneralCategory(0), kSteps);
}
