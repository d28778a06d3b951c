#pragma once

// Controls of the general options' "TARGET" page, named after the option
// that owns them.
namespace controls::targetpage {
inline constexpr int kVariantProcessorGroup = 1048;
inline constexpr int kVariantProcessor = 1105;
inline constexpr int kGGEnhancedCore = 1023;
inline constexpr int kGG64KFlash = 1027;
inline constexpr int kGG64BitDoubles = 1026;
inline constexpr int kVariantMemoryGroup = 1049;
inline constexpr int kVariantMemory = 1106;
inline constexpr int kGGEnableConfigGroup = 1191;
inline constexpr int kGGEnableConfig = 1170;
inline constexpr int kGGFPSLICCOnfigLabel = 1193;
inline constexpr int kGGFPSLICCOnfig = 1192;
}  // namespace controls::targetpage
