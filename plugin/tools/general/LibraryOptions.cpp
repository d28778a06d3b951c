#include "tools/general/LibraryOptions.h"

#include "target/ProcessorPredicates.h"

template <class Declaration>
bool OGLibConfig::libTypeBehavior<Declaration>::isEnabled(OptionContext& context) {
    return target::DialogConfigActive(context);
}

template <unsigned FirstLimited, unsigned LastLimited, unsigned Fallback>
bool OGLibConfig::formaterSizeBehavior<FirstLimited, LastLimited, Fallback>::update(
    COHConf::MultiState<unsigned char>* value, OptionContext& context) {
    bool fullLibrary = general::LCLibType.selected(context) == 0;
    bool changed = false;
    for (unsigned choice = FirstLimited; choice <= LastLimited; ++choice)
        changed |= value->SetAvailable(choice, fullLibrary);
    if (!fullLibrary && value->selected >= FirstLimited && value->selected <= LastLimited) {
        value->selected = Fallback;
        changed = true;
    }
    return changed;
}

namespace general {
using namespace COHConf;

Check LCEnableBitDefs("LCEnableBitDefs", 0, 1174, ArgSpec(), 0, nullptr);
Radio LCLibType("LCLibType", 0, 2, {1164, 1165, 1171}, {}, 1, 1, nullptr);
Edit LCHeapSize("LCHeapSize", 0, {1144, 1172, 1183, 1184, 1185}, ArgSpec(), "0x10", "0x10",
                new OGLibConfig::libTypeBehavior<Edit>);
Radio LCPrintfSize("LCPrintfSize", 0, 4, {1145, 1146, 1147, 1148, 1178}, {}, 2, 2,
                   new OGLibConfig::formaterSizeBehavior<2, 2, 3>);
Radio LCScanfSize("LCScanfSize", 0, 4, {1149, 1150, 1151, 1152, 1179}, {}, 2, 2,
                  new OGLibConfig::formaterSizeBehavior<1, 2, 3>);
Radio LCIOSize("LCIOSize", 0, 3, {1166, 1167, 1168, 1173}, {}, 2, 2, new OGLibConfig::ioSizeBehavior);
}  // namespace general
