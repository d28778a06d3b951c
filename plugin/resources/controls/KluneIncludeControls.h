#pragma once

// Controls of the linker's configuration page ("KLUNE-INCLUDE", and its
// other layout "KLUNE-INCLUDE-NEW-LAYOUT"), named after the option that owns
// them.
namespace controls::kluneinclude {
inline constexpr int kKclOverrideGroup = 6882;  // "&Linker command file"
inline constexpr int kKclOverride = 6879;
inline constexpr int kKclFile = 6881;
inline constexpr int kKclFileBrowse = 6880;  // "..."
inline constexpr int kKclFileTool = 6922;    // starts the command file configuration tool
inline constexpr int kKclFileToolLabel = 6923;
inline constexpr int kXcOverrideProgramEntryLabel = 6949;
inline constexpr int kXcProgramEntryLabelSelectLabel = 6947;        // "&Entry label"
inline constexpr int kXcProgramEntryLabelSelectApplication = 6948;  // "&Defined by application"
inline constexpr int kXcProgramEntryLabel = 6950;
inline constexpr int kXIncludesLabel = 6883;
inline constexpr int kXIncludes = 6884;
inline constexpr int kRawBinaryFileGroup = 6965;  // "&Raw binary image"
inline constexpr int kRawBinaryFileLabel = 6961;
inline constexpr int kRawBinaryFile = 6956;
inline constexpr int kRawBinaryFileBrowse = 6957;
inline constexpr int kRawBinarySymbolLabel = 6962;
inline constexpr int kRawBinarySymbol = 6958;
inline constexpr int kRawBinarySegmentLabel = 6963;
inline constexpr int kRawBinarySegment = 6959;
inline constexpr int kRawBinaryAlignLabel = 6964;
inline constexpr int kRawBinaryAlign = 6960;
}  // namespace controls::kluneinclude
