#pragma once

#include "behaviours/Declarations.h"
#include "target/MemoryModels.h"

// The general options of the "TARGET" page: processor choice, core options,
// memory model, FPSLIC partitioning and whether the system is configured
// through the option pages. None of them emits arguments itself; the other
// tools read them through these declarations.
namespace general {

extern COHConf::List VariantProcessor;  // "Variant Processor": item ids are processor codes
extern COHConf::Check GGEnhancedCore;
extern COHConf::Check GG64KFlash;  // "No RAMPZ register"
extern COHConf::Check GG64BitDoubles;
extern COHConf::List VariantMemory;  // "Variant Memory": item ids are MemoryModelId
extern COHConf::Check GGEnableConfig;
extern COHConf::List GGFPSLICCOnfig;  // position 0..3 is the partition

}  // namespace general
