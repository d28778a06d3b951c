#pragma once

#include "behaviours/Declarations.h"

// "LIBRARYCONFIG": the runtime library family, the formatter sizes, the heap
// and the bit definitions. Other options and the linker configuration read
// them; none has an argument of its own.
namespace general {
extern COHConf::Check LCEnableBitDefs;
extern COHConf::Radio LCLibType;  // 0: C/EC++ library, 1: VIre library
extern COHConf::Edit LCHeapSize;
extern COHConf::Radio LCPrintfSize;
extern COHConf::Radio LCScanfSize;
extern COHConf::Radio LCIOSize;  // retired; only read from older projects
}  // namespace general

namespace OGLibConfig {

// Enabled only while the system is configured through dialogs.
template <class Declaration>
class libTypeBehavior : public Declaration::defaultBehavior {
public:
    bool isEnabled(OptionContext& context) override;
};

// The VIre library lacks some formatters: choices Reduced (and, for scanf,
// No floating point) are available only with the C/EC++ library; a
// selection of one of them moves to Minimal when the VIre library is chosen.
template <unsigned FirstLimited, unsigned LastLimited, unsigned Fallback>
class formaterSizeBehavior : public COHConf::Radio::defaultBehavior {
public:
    bool update(COHConf::MultiState<unsigned char>* value, OptionContext& context) override;
};

// The retired I/O size: never enabled.
class ioSizeBehavior : public COHConf::Radio::defaultBehavior {
public:
    bool isEnabled(OptionContext&) override { return false; }
};

}  // namespace OGLibConfig
