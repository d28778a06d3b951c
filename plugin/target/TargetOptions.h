#pragma once

#include "behaviours/Declarations.h"
#include "target/MemoryModels.h"

// The general options of the "TARGET" page: processor choice, core options,
// memory model, FPSLIC partitioning and whether the system is configured
// through the option pages. None of them emits arguments itself; the other
// tools read them through these declarations.
namespace general {

// Every general declaration is version 0 unless its row says otherwise.
inline constexpr COHConf::ToolVersion kVersion{0};

extern COHConf::List VariantProcessor;  // "Variant Processor": item ids are processor codes
// A new configuration's processor: "-v0", the smallest generic core.
inline constexpr int kDefaultProcessorCode = 0;
extern COHConf::Check GGEnhancedCore;
extern COHConf::Check GG64KFlash;  // "No RAMPZ register"
extern COHConf::Check GG64BitDoubles;
extern COHConf::List VariantMemory;  // "Variant Memory": item ids are MemoryModelId
extern COHConf::Check GGEnableConfig;
extern COHConf::List GGFPSLICCOnfig;
// GGFPSLICCOnfig's item ids, which are also their positions: the partition.
enum FpslicPartition : int { kCode20kData16k = 0, kCode24kData12k = 1, kCode28kData8k = 2, kCode32kData4k = 3 };

}  // namespace general
