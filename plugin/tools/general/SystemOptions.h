#pragma once

#include <cstdint>

#include "behaviours/Declarations.h"
#include "behaviours/Predicates.h"
#include "target/ProcessorPredicates.h"

// "SYSTEMCONFIG": stack sizes and the external memory of parts that have an
// external bus. They take effect only when the system is configured through
// dialogs; the linker configuration reads them.
namespace general {
extern COHConf::Edit SCCStackSize;
extern COHConf::Check SCExtCStack;
extern COHConf::Edit SCRStackSize;
extern COHConf::Check SCExtRStack;
extern COHConf::Check SCEnableBus;
extern COHConf::Check SCAddWaitstate;
extern COHConf::Edit SCRamBase;
extern COHConf::Edit SCRamSize;
extern COHConf::Edit SCRomBase;
extern COHConf::Edit SCRomSize;
extern COHConf::Edit SCNVBase;
extern COHConf::Edit SCNVSize;
extern COHConf::Check SCInitWithReti;

// A number as these fields hold it: "0x" hexadecimal, leading-zero octal,
// else decimal, up to the first character that does not fit; no number is 0.
uint32_t ReadAddress(const CString& text);
}  // namespace general

namespace OGSysConfig {

// Enabled only while the system is configured through dialogs.
template <class Kind>
class defaultBehavior : public COHConf::enabledWhile<Kind> {
public:
    defaultBehavior() : COHConf::enabledWhile<Kind>(target::DialogConfigActive) {}
};

// Enabled only while the part's external bus can be configured.
template <class Kind>
class busBehavior : public COHConf::enabledWhile<Kind> {
public:
    busBehavior() : COHConf::enabledWhile<Kind>(target::BusConfigActive) {}
};

class waitStateBehavior : public COHConf::enabledWhile<COHConf::Check> {
public:
    waitStateBehavior() : enabledWhile(COHConf::Never) {}
};

// The data stack in external memory needs the bus, external RAM and a
// memory model other than Tiny.
class extCStackBehavior : public COHConf::enabledWhile<COHConf::Check> {
public:
    extCStackBehavior();
};

class extRStackBehavior : public COHConf::enabledWhile<COHConf::Check> {
public:
    extRStackBehavior();
};

// A region's base address, within the core variant's address range.
class baseBehavior : public COHConf::enabledWhile<COHConf::Edit> {
public:
    baseBehavior();
    bool validate(const CString& text, OptionContext& context, CString& message) override;
};

// A region's size: the region must end within the address range.
class sizeBehavior : public COHConf::enabledWhile<COHConf::Edit> {
public:
    explicit sizeBehavior(const COHConf::Edit* base);
    bool validate(const CString& text, OptionContext& context, CString& message) override;

private:
    const COHConf::Edit* base_;
};

}  // namespace OGSysConfig
