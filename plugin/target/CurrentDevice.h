#pragma once

#include "devices/DeviceRecord.h"
#include "sdk/OptionContext.h"

namespace target {
using namespace devices;

// The processor code of the configuration: the id of the selected
// "Variant Processor" item, or -1 when the selection names no item.
int ProcessorCode(OptionContext& context);

// The record a processor code stands for: the generic record of variants 1 to
// 6 for codes 1 to 6, the part's table record for the codes of named parts,
// and the generic variant 0 record for code 0 and for codes no choice has.
DeviceRecord ResolveProcessorCode(int code);

// The device record of the configuration's processor choice.
//
// One record is kept for the whole process, with the code it was made for, and
// is only re-resolved when a call asks for another code; configurations with
// the same choice therefore share it. The reference stays valid until the next
// call, which may replace the record: copy what you keep.
const DeviceRecord& CurrentDevice(OptionContext& context);

}  // namespace target
