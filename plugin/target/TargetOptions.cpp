#include "target/TargetOptions.h"

#include <string>
#include <vector>

#include "devices/ProcessorList.h"
#include "target/MemoryModels.h"
#include "target/TargetBehaviors.h"

namespace general {

using namespace COHConf;

namespace {

std::vector<ListItem> processorItems() {
    std::vector<ListItem> items;
    items.reserve(devices::ProcessorList().size());
    for (const devices::ProcessorItem& processor : devices::ProcessorList())
        items.push_back(
            {std::string(processor.label), 0, ArgSpec(std::string(processor.argument).c_str()), processor.code, "", 0});
    return items;
}

std::vector<ListItem> memoryModelItems() {
    std::vector<ListItem> items;
    items.reserve(std::size(kMemoryModels));
    for (const MemoryModel& model : kMemoryModels)
        items.push_back({model.label, 0, ArgSpec(model.argument), model.id, "", 0});
    return items;
}

}  // namespace

List VariantProcessor("Variant Processor", 1, {1105, 1048}, processorItems(), 0, 0, new OGProcessor::behavior);
Check GGEnhancedCore("GGEnhancedCore", 0, 1023, ArgSpec(), 0, new OGProcessor::enhancedCoreBehavior);
Check GG64KFlash("GG64KFlash", 0, 1027, ArgSpec(), 0, new OGProcessor::flashBehavior);
Check GG64BitDoubles("GG64BitDoubles", 0, 1026, ArgSpec(), 0, new OGProcessor::doubleBehavior);
List VariantMemory("Variant Memory", 1, {1106, 1049}, memoryModelItems(), kTinyModel, kTinyModel,
                   new OGMemoryModel::behavior);
Check GGEnableConfig("GGEnableConfig", 0, {1170, 1191}, ArgSpec(), ArgSpec(), 1, 1, new OGProcessor::sysConfigBehavior);
List GGFPSLICCOnfig("GGFPSLICCOnfig", 0, {1192, 1193},
                    {{"20k CODE, 16k DATA", 0, ArgSpec(), 0, "", 0},
                     {"24k CODE, 12k DATA", 0, ArgSpec(), 1, "", 0},
                     {"28k CODE,   8k DATA", 0, ArgSpec(), 2, "", 0},
                     {"32k CODE,   4k DATA", 0, ArgSpec(), 3, "", 0}},
                    3, 3, new OGProcessor::fpslicBehavior);

}  // namespace general
