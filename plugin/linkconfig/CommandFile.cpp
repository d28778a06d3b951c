#include "linkconfig/CommandFile.h"

#include <array>
#include <string>

#include "devices/ProcessorList.h"
#include "target/CurrentDevice.h"
#include "target/MemoryModels.h"
#include "target/ProcessorPredicates.h"
#include "target/TargetOptions.h"

namespace linkconfig {

namespace {

// The FPSLIC part has one command file per program/data partitioning, in the
// order of the partitioning list.
constexpr std::array<const char*, 4> kFpslicPartitions{"at94k-20", "at94k-24", "at94k-28", "at94k-32"};

// The processor part of the file name: the digit of a generic variant, the
// part's key, or "0" when the choice names no processor.
std::string processorPart(int code, OptionContext& context) {
    const devices::ProcessorItem* item = code >= 0 ? devices::FindProcessor(code) : nullptr;
    if (!item || code == 0) return "0";
    if (code < devices::kFirstNamedProcessorCode) return std::to_string(code);
    if (code == devices::kFpslicProcessorCode) {
        unsigned partition = general::GGFPSLICCOnfig.value(context).selected;
        if (partition < kFpslicPartitions.size()) return kFpslicPartitions[partition];
    }
    return std::string(item->key);
}

}  // namespace

char CommandFileModelLetter(OptionContext& context) {
    switch (general::VariantMemory.selectedId(context)) {
        case general::kSmallModel:
            return 's';
        case general::kLargeModel:
            return 'l';
        case general::kGenericModel:
            switch (target::CurrentDevice(context).coreVariant) {
                case 1:
                case 3:
                case 5:
                    return 's';
                case 4:
                case 6:
                    return 'l';
                default:
                    return 't';
            }
        default:
            return 't';
    }
}

CString DefaultCommandFile(OptionContext& context) {
    const bool dialogs = target::DialogConfigActive(context);
    const int code = target::ProcessorCode(context);
    const bool namedPart = code >= devices::kFirstNamedProcessorCode && devices::FindProcessor(code);
    std::string file = dialogs || !namedPart ? kTemplateDirectory : kConfigDirectory;
    file += dialogs ? "cfg" : "lnk";
    file += processorPart(code, context);
    if (!dialogs) file += CommandFileModelLetter(context);
    file += ".kcl";
    return CString(file);
}

}  // namespace linkconfig
