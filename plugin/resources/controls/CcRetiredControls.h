#pragma once

// Controls of the compiler options that a later revision retired. No page of
// this layout has them; the options keep them so that their declarations stay
// those older projects were written with.
namespace controls::ccretired {
inline constexpr int kCCSignedChar = 1600;
inline constexpr int kCCDisableExtensions = 1601;
inline constexpr int kCCStrictIsoAnsi = 1602;
// The former "disable" box sat where "&Enable Embedded C++ syntax" sits now.
inline constexpr int kCCDisableECPPSyntax = 1603;
inline constexpr int kCCOtherOptions = 1047;
inline constexpr int kCCOtherOptionsLabel = 1599;
}  // namespace controls::ccretired
