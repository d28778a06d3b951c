#pragma once

// Controls of the runtime library options. Their page is the IDE's own (this
// plug-in holds no template for it); the IDE's library page carries these
// numbers.
namespace controls::klunelibrary {
inline constexpr int kLibOverride = 1;
inline constexpr int kLibOverrideGroup = 2;
inline constexpr int kLibFile = 3;
inline constexpr int kLibFileLabel = 0;  // an unnamed label
inline constexpr int kLibFileBrowse = 4;
inline constexpr int kLibIgnore = 5;
}  // namespace controls::klunelibrary
