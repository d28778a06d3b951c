/*
 * Defines the system configuration options and the behaviours that enable and range-check them.
 * The bus check, together with target::BusConfigActive, gates the memory fields, and each size
 * field also waits for its base to be nonzero. Base and size texts are checked against
 * target::MaxAddress, and a failure produces a message in hex.
 */
#include "tools/general/SystemOptions.h"

#include <cstdio>

#include "behaviours/util/CNumber.h"
#include "resources/controls/SystemConfigControls.h"
#include "target/TargetOptions.h"

namespace general {

// Parses C number notation through util::ReadCNumber and keeps only its value, so "0x20" and "32"
// give the same number.
uint32_t ReadAddress(const CString& text) {
    return util::ReadCNumber(text).value;
}

}  // namespace general

namespace OGSysConfig {

using namespace COHConf;

namespace {

// The external bus is configured and switched on.
Predicate BusEnabled() {
    return All(target::BusConfigActive, Checked(&general::SCEnableBus));
}

// The field reads as a number above 0.
Predicate NonZero(const Edit* field) {
    // Captures the field's pointer and reads its text at each evaluation, so the predicate follows
    // later edits.
    return [field](OptionContext& context) { return general::ReadAddress(field->value(context)) > 0; };
}

// The third value defaults to 0 for formats with only two %X; snprintf cuts any text longer than
// 199 characters.
std::string hexMessage(const char* format, uint32_t a, uint32_t b, uint32_t c = 0) {
    char text[200];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

}  // namespace

// The external C stack needs the bus, a nonzero RAM size and a memory model other than tiny.
extCStackBehavior::extCStackBehavior()
    : enabledWhile(All(BusEnabled(), NonZero(&general::SCRamSize),
                       Not(Selected(&general::VariantMemory, general::kTinyModel)))) {}

// Same as above, except that the tiny model does not disable it.
extRStackBehavior::extRStackBehavior() : enabledWhile(All(BusEnabled(), NonZero(&general::SCRamSize))) {}

baseBehavior::baseBehavior() : enabledWhile(BusEnabled()) {}

bool baseBehavior::validate(const CString& text, OptionContext& context, CString& message) {
    // A disabled field always passes, whatever its text.
    if (!isEnabled(context)) return true;
    uint32_t value = general::ReadAddress(text);
    uint32_t max = target::MaxAddress(context);
    // For example, with a maximum of 0xFFFF, "0x10000" fails, and the message names both values.
    if (value <= max) return true;
    message = hexMessage(
        "The selected processor option only supports an address range of 0 - 0x%X. 0x%X falls outside this range.", max,
        value);
    return false;
}

// Enabled only while the bus is on and the paired base reads above 0.
sizeBehavior::sizeBehavior(const Edit* base) : enabledWhile(All(BusEnabled(), NonZero(base))), base_(base) {}

bool sizeBehavior::validate(const CString& text, OptionContext& context, CString& message) {
    if (!isEnabled(context)) return true;
    uint32_t base = general::ReadAddress(base_->value(context));
    // The region's last byte: base 0x1100 with size 0x100 gives 0x11FF.
    uint32_t end = base + general::ReadAddress(text) - 1;
    uint32_t max = target::MaxAddress(context);
    // Base 0xFF00 with size 0x200 gives an end of 0x100FF, which fails against 0xFFFF.
    if (end <= max) return true;
    message = hexMessage(
        "The selected processor option only supports an address range of 0 - 0x%X. The region [0x%X - 0x%X] is "
        "invalid.",
        max, base, end);
    return false;
}

}  // namespace OGSysConfig

namespace general {

using namespace COHConf;
using namespace controls::systemconfig;

// Defaults are C number text: "0x20" here, and decimal "16" for the R stack below.
Edit SCCStackSize{kVersion,
                  {.name = "SCCStackSize",
                   .controls = {kSCCStackSize, kSCCStackSizeGroup, kSCCStackSizeLabel},
                   .release = "0x20",
                   .behaviour = new OGSysConfig::defaultBehavior<Edit>}};
Check SCExtCStack{kVersion,
                  {.name = "SCExtCStack", .controls = {kSCExtCStack}, .behaviour = new OGSysConfig::extCStackBehavior}};
Edit SCRStackSize{kVersion,
                  {.name = "SCRStackSize",
                   .controls = {kSCRStackSize, kSCRStackSizeGroup, kSCRStackSizeLabel},
                   .release = "16",
                   .behaviour = new OGSysConfig::defaultBehavior<Edit>}};
Check SCExtRStack{kVersion,
                  {.name = "SCExtRStack", .controls = {kSCExtRStack}, .behaviour = new OGSysConfig::extRStackBehavior}};
Check SCEnableBus{
    kVersion, {.name = "SCEnableBus", .controls = {kSCEnableBus}, .behaviour = new OGSysConfig::busBehavior<Check>}};
Check SCAddWaitstate{
    kVersion,
    {.name = "SCAddWaitstate", .controls = {kSCAddWaitstate}, .behaviour = new OGSysConfig::waitStateBehavior}};
// The RAM base also carries the external memory group and the column captions shared by the rows
// below.
Edit SCRamBase{
    kVersion,
    {.name = "SCRamBase",
     .controls = {kSCRamBase, kExternalMemoryGroup, kSCRamBaseLabel, kBaseAddressCaption, kMemorySizeCaption},
     .release = "0x0",
     .behaviour = new OGSysConfig::baseBehavior}};
// Each size is validated together with the base it is given, here the RAM base.
Edit SCRamSize{kVersion,
               {.name = "SCRamSize",
                .controls = {kSCRamSize},
                .release = "0x0",
                .behaviour = new OGSysConfig::sizeBehavior(&SCRamBase)}};
Edit SCRomBase{kVersion,
               {.name = "SCRomBase",
                .controls = {kSCRomBase, kSCRomBaseLabel},
                .release = "0x0",
                .behaviour = new OGSysConfig::baseBehavior}};
Edit SCRomSize{kVersion,
               {.name = "SCRomSize",
                .controls = {kSCRomSize},
                .release = "0x0",
                .behaviour = new OGSysConfig::sizeBehavior(&SCRomBase)}};
Edit SCNVBase{kVersion,
              {.name = "SCNVBase",
               .controls = {kSCNVBase, kSCNVBaseLabel},
               .release = "0x0",
               .behaviour = new OGSysConfig::baseBehavior}};
Edit SCNVSize{kVersion,
              {.name = "SCNVSize",
               .controls = {kSCNVSize},
               .release = "0x0",
               .behaviour = new OGSysConfig::sizeBehavior(&SCNVBase)}};
// Starts checked.
Check SCInitWithReti{kVersion,
                     {.name = "SCInitWithReti",
                      .controls = {kSCInitWithReti},
                      .release = 1,
                      .behaviour = new OGSysConfig::defaultBehavior<Check>}};

}  // namespace general
