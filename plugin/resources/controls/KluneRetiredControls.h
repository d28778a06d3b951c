#pragma once

// Controls of the linker options that later revisions retired. They are on
// none of the current pages; the numbers are kept with the declarations that
// older projects are still read through.
namespace controls::kluneretired {
inline constexpr int kNoWarnings = 6849;
inline constexpr int kNoRangeCheck = 6863;
inline constexpr int kWarningAlternativesFirst = 6888;
inline constexpr int kWarningAlternativesSecond = 6889;
inline constexpr int kWarningAlternativesThird = 6887;
inline constexpr int kWarningData = 6885;
inline constexpr int kXcLibOverride = 6925;
inline constexpr int kXcLibOverrideGroup = 6924;
inline constexpr int kXcLibFile = 6926;
inline constexpr int kXcLibFileBrowse = 6927;
inline constexpr int kXcLibIgnore = 6928;
inline constexpr int kXcUseProgramEntryLabel = 6935;
}  // namespace controls::kluneretired
