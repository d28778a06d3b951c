#include "sdk/OptionRegistry.h"
#include "tools/Registration.h"
#include "tools/general/DirectoryOptions.h"
#include "tools/general/LibraryOptions.h"
#include "tools/general/SystemOptions.h"
#include "tools/general/TargetOptions.h"

// The general options in registration order. The second group came with a
// later revision of the option set; its target options still sit on the
// "TARGET" page, because pages follow the controls, not the registration.
void RegisterGeneralOptions(OptionRegistry& registry) {
    using namespace general;
    OptionCategory& category = *registry.GeneralCategory(0);

    category.AddPage("TARGET");
    AddOptions(category, VariantProcessor, GGEnhancedCore, VariantMemory);

    category.AddPage("DIRECTORYOPTIONS");
    category.SetExecutableDirOption(ExePath.descriptor());
    category.SetObjectDirOption(ObjPath.descriptor());
    category.SetListDirOption(ListPath.descriptor());

    category.MarkGroupBoundary();

    AddOptions(category, GGEnableConfig, GG64KFlash, GG64BitDoubles, GGFPSLICCOnfig);

    category.AddPage("LIBRARYCONFIG");
    AddOptions(category, LCEnableBitDefs, LCLibType, LCHeapSize, LCPrintfSize, LCScanfSize, LCIOSize);

    category.AddPage("SYSTEMCONFIG");
    AddOptions(category, SCCStackSize, SCExtCStack, SCRStackSize, SCExtRStack, SCEnableBus, SCAddWaitstate, SCRamBase,
               SCRamSize, SCRomBase, SCRomSize, SCNVBase, SCNVSize, SCInitWithReti);

    category.MarkGroupBoundary();

    AddOptions(category, GOutputBinary);
    category.AddSecondaryOption(LCIOSize.descriptor());
}
