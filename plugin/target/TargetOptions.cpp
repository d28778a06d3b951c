/*
 * Defines the general TARGET page options as global declarations and builds the item lists of the
 * two list options from the device and memory-model tables. Each declaration binds its page
 * controls, a new configuration's value and a behaviour that keeps it consistent with the selected
 * processor. None gives switch text of its own except through list items. processorItems and
 * memoryModelItems run during the globals' dynamic initialisation and copy one item per table
 * entry.
 */
#include "target/TargetOptions.h"

#include <string>
#include <vector>

#include "devices/ProcessorList.h"
#include "resources/controls/TargetControls.h"
#include "target/MemoryModels.h"
#include "target/TargetBehaviors.h"

namespace general {

using namespace COHConf;
using namespace controls;

namespace {

// Makes one item per entry of devices::ProcessorList, in table order. The item id is the processor
// code, which the assembler's processor switch compares against devices::kFirstNamedProcessorCode
// to tell generic variants from named parts.
std::vector<ListItem> processorItems() {
    std::vector<ListItem> items;
    items.reserve(devices::ProcessorList().size());
    for (const devices::ProcessorItem& processor : devices::ProcessorList())
        items.push_back({.label = std::string(processor.label),
                         .args = std::string(processor.argument).c_str(),
                         .id = processor.code});
    return items;
}

// Makes one item per kMemoryModels entry, keeping its label, switch text and id, so the list's ids
// are the table's own id values.
std::vector<ListItem> memoryModelItems() {
    std::vector<ListItem> items;
    items.reserve(std::size(kMemoryModels));
    for (const MemoryModel& model : kMemoryModels)
        items.push_back({.label = model.label, .args = model.argument, .id = model.id});
    return items;
}

}  // namespace

// A new configuration starts on code 0, the smallest generic core. The behaviour keeps every
// choice available, and the list emits nothing itself.
List VariantProcessor{kVersion,
                      {.name = "Variant Processor",
                       .version = 1,
                       .controls = {targetpage::kVariantProcessor, targetpage::kVariantProcessorGroup},
                       .items = processorItems(),
                       .release = kDefaultProcessorCode,
                       .behaviour = new OGProcessor::behavior}};
// Enabled only while a generic processor is selected, since a named part settles the enhanced core
// itself.
Check GGEnhancedCore{kVersion,
                     {.name = "GGEnhancedCore",
                      .controls = {targetpage::kGGEnhancedCore},
                      .behaviour = new OGProcessor::enhancedCoreBehavior}};
// Enabled only while target::NoRampzSelectable holds for the current selection.
Check GG64KFlash{
    kVersion,
    {.name = "GG64KFlash", .controls = {targetpage::kGG64KFlash}, .behaviour = new OGProcessor::flashBehavior}};
Check GG64BitDoubles{kVersion,
                     {.name = "GG64BitDoubles",
                      .controls = {targetpage::kGG64BitDoubles},
                      .behaviour = new OGProcessor::doubleBehavior}};
// A new configuration starts on kTinyModel. The behaviour refreshes the offered models without
// moving an existing selection.
List VariantMemory{kVersion,
                   {.name = "Variant Memory",
                    .version = 1,
                    .controls = {targetpage::kVariantMemory, targetpage::kVariantMemoryGroup},
                    .items = memoryModelItems(),
                    .release = kTinyModel,
                    .behaviour = new OGMemoryModel::behavior}};
// Checked in a new configuration, and enabled only while a named part is selected.
Check GGEnableConfig{kVersion,
                     {.name = "GGEnableConfig",
                      .controls = {targetpage::kGGEnableConfig, targetpage::kGGEnableConfigGroup},
                      .release = 1,
                      .behaviour = new OGProcessor::sysConfigBehavior}};
// Each item id equals its position and its FpslicPartition value. A new configuration takes the
// 32k code / 4k data split, and fpslicBehavior::isEnabled decides when the list can be edited.
List GGFPSLICCOnfig{kVersion,
                    {.name = "GGFPSLICCOnfig",
                     .controls = {targetpage::kGGFPSLICCOnfig, targetpage::kGGFPSLICCOnfigLabel},
                     .items = {{.label = "20k CODE, 16k DATA", .id = kCode20kData16k},
                               {.label = "24k CODE, 12k DATA", .id = kCode24kData12k},
                               {.label = "28k CODE,   8k DATA", .id = kCode28kData8k},
                               {.label = "32k CODE,   4k DATA", .id = kCode32kData4k}},
                     .release = kCode32kData4k,
                     .behaviour = new OGProcessor::fpslicBehavior}};

}  // namespace general
