/*
 * Implements the update and enable rules of the target options' lists and check box, each reading
 * the current device record to set availability or a forced value and returning whether anything
 * changed.
 */
#include "target/TargetBehaviors.h"

#include "devices/ProcessorList.h"
#include "target/CurrentDevice.h"
#include "target/MemoryModels.h"
#include "target/ProcessorPredicates.h"

namespace {

using ListState = COHConf::MultiState<unsigned int>;

}  // namespace

namespace OGProcessor {

bool behavior::update(ListState* value, OptionContext&) {
    bool changed = false;
    // The |= keeps every SetAvailable call running while remembering whether any of them reported
    // a change.
    for (size_t choice = 0; choice < value->available.size(); ++choice) changed |= value->SetAvailable(choice, true);
    return changed;
}

bool enhancedCoreBehavior::update(unsigned char* value, OptionContext& context) {
    // For a generic choice the box is left to the user; for a named part it is forced to match the
    // part's flag.
    if (target::IsGenericProcessor(context)) return false;
    const unsigned char enhanced = target::CurrentDevice(context).hasFlag(devices::DeviceFlag::EnhancedCore) ? 1 : 0;
    if (*value == enhanced) return false;
    *value = enhanced;
    return true;
}

bool fpslicBehavior::isEnabled(OptionContext& context) {
    return target::ProcessorCode(context) == devices::kFpslicProcessorCode;
}

bool fpslicBehavior::update(ListState* value, OptionContext& context) {
    const bool fpslic = target::CurrentDevice(context).hasFlag(devices::DeviceFlag::Fpslic);
    bool changed = false;
    for (size_t choice = 0; choice < value->available.size(); ++choice) changed |= value->SetAvailable(choice, fpslic);
    return changed;
}

}  // namespace OGProcessor

namespace OGMemoryModel {

// The items are declared in the order of kMemoryModels, so a model's index
// there is its position in the list.
bool behavior::update(ListState* value, OptionContext& context) {
    const devices::DeviceRecord& device = target::CurrentDevice(context);
    bool changed = false;
    for (size_t choice = 0; choice < general::kMemoryModels.size(); ++choice) {
        const std::uint32_t flag = general::kMemoryModels[choice].deviceFlag;
        // Generic's flag is 0, so it is never offered; a device with only the Small and Large
        // flags gets those two available and Tiny off.
        changed |= value->SetAvailable(choice, flag != 0 && device.hasFlag(flag));
    }
    return changed;
}

}  // namespace OGMemoryModel
