#include "tools/general/SystemOptions.h"

#include <cstdio>

#include "behaviours/util/CNumber.h"
#include "target/ProcessorPredicates.h"
#include "target/TargetOptions.h"

namespace general {

uint32_t ReadAddress(const CString& text) {
    return util::ReadCNumber(text).value;
}

}  // namespace general

namespace OGSysConfig {

namespace {

bool busEnabled(OptionContext& context) {
    return target::BusConfigActive(context) && general::SCEnableBus.checked(context);
}

bool externalRam(OptionContext& context) {
    return busEnabled(context) && general::ReadAddress(general::SCRamSize.value(context)) > 0;
}

std::string hexMessage(const char* format, uint32_t a, uint32_t b, uint32_t c = 0) {
    char text[200];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

}  // namespace

template <class Declaration>
bool defaultBehavior<Declaration>::isEnabled(OptionContext& context) {
    return target::DialogConfigActive(context);
}

template <class Declaration>
bool busBehavior<Declaration>::isEnabled(OptionContext& context) {
    return target::BusConfigActive(context);
}

bool extCStackBehavior::isEnabled(OptionContext& context) {
    return externalRam(context) && general::VariantMemory.selectedId(context) != 0;
}

bool extRStackBehavior::isEnabled(OptionContext& context) {
    return externalRam(context);
}

bool baseBehavior::isEnabled(OptionContext& context) {
    return busEnabled(context);
}

bool baseBehavior::validate(const CString& text, OptionContext& context, CString& message) {
    if (!isEnabled(context)) return true;
    uint32_t value = general::ReadAddress(text);
    uint32_t max = target::MaxAddress(context);
    if (value <= max) return true;
    message = hexMessage(
        "The selected processor option only supports an address range of 0 - 0x%X. 0x%X falls outside this range.", max,
        value);
    return false;
}

bool sizeBehavior::isEnabled(OptionContext& context) {
    return busEnabled(context) && general::ReadAddress(base_->value(context)) > 0;
}

bool sizeBehavior::validate(const CString& text, OptionContext& context, CString& message) {
    if (!isEnabled(context)) return true;
    uint32_t base = general::ReadAddress(base_->value(context));
    uint32_t end = base + general::ReadAddress(text) - 1;
    uint32_t max = target::MaxAddress(context);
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

Edit SCCStackSize("SCCStackSize", 0, {1142, 1175, 1186}, ArgSpec(), "0x20", "0x20",
                  new OGSysConfig::defaultBehavior<Edit>);
Check SCExtCStack("SCExtCStack", 0, 1160, ArgSpec(), 0, new OGSysConfig::extCStackBehavior);
Edit SCRStackSize("SCRStackSize", 0, {1143, 1176, 1189}, ArgSpec(), "16", "16", new OGSysConfig::defaultBehavior<Edit>);
Check SCExtRStack("SCExtRStack", 0, 1161, ArgSpec(), 0, new OGSysConfig::extRStackBehavior);
Check SCEnableBus("SCEnableBus", 0, 1162, ArgSpec(), 0, new OGSysConfig::busBehavior<Check>);
Check SCAddWaitstate("SCAddWaitstate", 0, 1163, ArgSpec(), 0, new OGSysConfig::waitStateBehavior);
Edit SCRamBase("SCRamBase", 0, {1153, 1177, 1180, 1187, 1188}, ArgSpec(), "0x0", "0x0", new OGSysConfig::baseBehavior);
Edit SCRamSize("SCRamSize", 0, {1154}, ArgSpec(), "0x0", "0x0", new OGSysConfig::sizeBehavior(&SCRamBase));
Edit SCRomBase("SCRomBase", 0, 1155, 1181, ArgSpec(), "0x0", "0x0", new OGSysConfig::baseBehavior);
Edit SCRomSize("SCRomSize", 0, {1156}, ArgSpec(), "0x0", "0x0", new OGSysConfig::sizeBehavior(&SCRomBase));
Edit SCNVBase("SCNVBase", 0, 1157, 1182, ArgSpec(), "0x0", "0x0", new OGSysConfig::baseBehavior);
Edit SCNVSize("SCNVSize", 0, {1158}, ArgSpec(), "0x0", "0x0", new OGSysConfig::sizeBehavior(&SCNVBase));
Check SCInitWithReti("SCInitWithReti", 0, 1190, ArgSpec(), 1, new OGSysConfig::defaultBehavior<Check>);

}  // namespace general
