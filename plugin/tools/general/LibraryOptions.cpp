/*
 * Declares the library configuration options and defines the update that limits the formatter
 * choices by library family. The heap size is enabled only while the system is configured through
 * dialogs. The printf and scanf radios read LCLibType on each update.
 */
#include "tools/general/LibraryOptions.h"

#include "resources/controls/LibraryConfigControls.h"
#include "target/TargetOptions.h"

template <unsigned FirstLimited, unsigned LastLimited, unsigned Fallback>
bool OGLibConfig::formaterSizeBehavior<FirstLimited, LastLimited, Fallback>::update(
    COHConf::MultiState<unsigned char>* value, OptionContext& context) {
    bool fullLibrary = general::LCLibType.selected(context) == general::kStandardLibrary;
    bool changed = false;
    // SetAvailable's results are OR-ed, so one changed choice is enough to report a change; each
    // limited choice is available exactly when the standard library is chosen.
    for (unsigned choice = FirstLimited; choice <= LastLimited; ++choice)
        changed |= value->SetAvailable(choice, fullLibrary);
    // For scanf, the limits are 1 to 2 and the fallback is 3. With the VIre library a selection of
    // 2 becomes 3, while 0 and 3 stay as they are.
    if (!fullLibrary && value->selected >= FirstLimited && value->selected <= LastLimited) {
        value->selected = Fallback;
        changed = true;
    }
    return changed;
}

namespace general {

using namespace COHConf;
using namespace controls::libraryconfig;

Check LCEnableBitDefs{kVersion, {.name = "LCEnableBitDefs", .controls = {kLCEnableBitDefs}}};
// Defaults to VIre, so when the formatter updates run, the printf and scanf defaults, both
// Reduced, move to Minimal.
Radio LCLibType{kVersion,
                {.name = "LCLibType",
                 .choices = 2,
                 .controls = {kLCLibTypeStandard, kLCLibTypeVire, kLCLibTypeGroup},
                 .release = kVireLibrary}};
Edit LCHeapSize{kVersion,
                {.name = "LCHeapSize",
                 .controls = {kLCHeapSize, kLCHeapSizeGroup, kLCHeapSizeLabel, kLCHeapSizeNoteLabel, kLCHeapSizeNote},
                 .release = "0x10",
                 .behaviour = new OGLibConfig::libTypeBehavior<Edit>}};
Radio LCPrintfSize{
    kVersion,
    {.name = "LCPrintfSize",
     .choices = 4,
     .controls = {kLCPrintfSizeFull, kLCPrintfSizeNoFloat, kLCPrintfSizeReduced, kLCPrintfSizeMinimal,
                  kLCPrintfSizeGroup},
     .release = kReducedFormatter,
     .behaviour = new OGLibConfig::formaterSizeBehavior<kReducedFormatter, kReducedFormatter, kMinimalFormatter>}};
// Limits both No Float and Reduced, whereas printf limits only Reduced.
Radio LCScanfSize{
    kVersion,
    {.name = "LCScanfSize",
     .choices = 4,
     .controls = {kLCScanfSizeFull, kLCScanfSizeNoFloat, kLCScanfSizeReduced, kLCScanfSizeMinimal, kLCScanfSizeGroup},
     .release = kReducedFormatter,
     .behaviour = new OGLibConfig::formaterSizeBehavior<kNoFloatFormatter, kReducedFormatter, kMinimalFormatter>}};
// The retired choices have no names any more; the third was the default.
Radio LCIOSize{kVersion,
               {.name = "LCIOSize",
                .choices = 3,
                .controls = {kLCIOSizeChoice0, kLCIOSizeChoice1, kLCIOSizeChoice2, kLCIOSizeGroup},
                .release = 2,
                .behaviour = new OGLibConfig::ioSizeBehavior}};

}  // namespace general
