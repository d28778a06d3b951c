#pragma once

#include "behaviours/Declarations.h"
#include "behaviours/Predicates.h"
#include "target/ProcessorPredicates.h"

// "LIBRARYCONFIG": the runtime library family, the formatter sizes, the heap
// and the bit definitions. Other options and the linker configuration read
// them; none has an argument of its own.
namespace general {
extern COHConf::Check LCEnableBitDefs;
extern COHConf::Radio LCLibType;
// LCLibType's choices: the runtime library family.
enum LibraryType : unsigned { kStandardLibrary = 0, kVireLibrary = 1 };
extern COHConf::Edit LCHeapSize;
extern COHConf::Radio LCPrintfSize;
extern COHConf::Radio LCScanfSize;
// The choices of LCPrintfSize and LCScanfSize.
enum FormatterSize : unsigned {
    kFullFormatter = 0,
    kNoFloatFormatter = 1,
    kReducedFormatter = 2,
    kMinimalFormatter = 3
};
extern COHConf::Radio LCIOSize;  // retired; only read from older projects
}  // namespace general

namespace OGLibConfig {

// Enabled only while the system is configured through dialogs.
template <class Kind>
class libTypeBehavior : public COHConf::enabledWhile<Kind> {
public:
    libTypeBehavior() : COHConf::enabledWhile<Kind>(target::DialogConfigActive) {}
};

// The VIre library lacks some formatters: the choices FirstLimited to
// LastLimited are available only with the C/EC++ library; a selection of one
// of them moves to Fallback when the VIre library is chosen.
template <unsigned FirstLimited, unsigned LastLimited, unsigned Fallback>
class formaterSizeBehavior : public COHConf::Radio::defaultBehavior {
public:
    bool update(COHConf::MultiState<unsigned char>* value, OptionContext& context) override;
};

// The retired I/O size: never enabled.
class ioSizeBehavior : public COHConf::enabledWhile<COHConf::Radio> {
public:
    ioSizeBehavior() : enabledWhile(COHConf::Never) {}
};

}  // namespace OGLibConfig
