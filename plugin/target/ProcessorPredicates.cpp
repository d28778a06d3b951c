/*
 * Derives target facts from the processor code, the cached device record and the user's target
 * check boxes; each predicate reads current values on every call, and several build on
 * IsGenericProcessor and DialogConfigActive.
 */
#include "target/ProcessorPredicates.h"

#include "devices/ProcessorList.h"
#include "target/CurrentDevice.h"
#include "target/TargetOptions.h"

namespace target {
using namespace devices;

namespace {

// 8-bit data pointers for variants 0 and 2, 24-bit data for 4 and 6, and 16
// bits otherwise; a record of no known variant is treated as the smallest.
std::uint32_t MaxAddressOfCoreVariant(unsigned variant) {
    switch (variant) {
        case 1:
        case 3:
        case 5:
            return 0xFFFF;
        case 4:
        case 6:
            return 0xFFFFFF;
        default:
            return 0xFF;
    }
}

}  // namespace

bool IsGenericProcessor(OptionContext& context) {
    // Codes below the first named part's code are the generic core variants.
    return ProcessorCode(context) < kFirstNamedProcessorCode;
}

bool EnhancedCoreInEffect(OptionContext& context) {
    if (CurrentDevice(context).hasFlag(DeviceFlag::EnhancedCore)) return true;
    // A named part's flag decides alone; the check box counts only for a generic choice.
    return IsGenericProcessor(context) && general::GGEnhancedCore.checked(context);
}

bool NoRampzSelectable(OptionContext& context) {
    if (!IsGenericProcessor(context)) return false;
    const unsigned variant = CurrentDevice(context).coreVariant;
    return variant >= 2 && variant <= 4;
}

bool NoRampzInEffect(OptionContext& context) {
    return NoRampzSelectable(context) && general::GG64KFlash.checked(context);
}

bool DialogConfigActive(OptionContext& context) {
    return !IsGenericProcessor(context) && general::GGEnableConfig.checked(context);
}

bool BusConfigActive(OptionContext& context) {
    return DialogConfigActive(context) && !CurrentDevice(context).hasFlag(DeviceFlag::InternalDataOnly);
}

std::uint32_t MaxAddress(OptionContext& context) {
    // Example: core variant 4 gives 0xFFFFFF, variant 3 gives 0xFFFF, and variant 2 or an unknown
    // one gives 0xFF.
    return MaxAddressOfCoreVariant(CurrentDevice(context).coreVariant);
}

}  // namespace target
