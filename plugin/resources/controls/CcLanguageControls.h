#pragma once

// Controls of the "CC-LANGUAGE" page, named after the option that owns them.
namespace controls::cclanguage {
inline constexpr int kCCEnableECPPSyntax = 1603;
inline constexpr int kCCRequirePrototypes = 1246;
inline constexpr int kCCMultibyteSupport = 1247;
inline constexpr int kCCExtGroup = 1242;
inline constexpr int kCCExtAllowExtensions = 1243;
inline constexpr int kCCExtRelaxed = 1244;
inline constexpr int kCCExtStrict = 1245;
inline constexpr int kCCCharIsGroup = 1248;
inline constexpr int kCCCharIsSigned = 1249;
inline constexpr int kCCCharIsUnsigned = 1250;
}  // namespace controls::cclanguage
