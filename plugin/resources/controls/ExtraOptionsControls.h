#pragma once

// Controls of the shared "COMMON-EXTRAOPTIONS" page: every tool's check box
// and edit sit on the same controls.
namespace controls::commonextra {
inline constexpr int kExtraOptionsCheck = 1251;
inline constexpr int kExtraOptionsLabel = 1665;
inline constexpr int kExtraOptions = 1664;
}  // namespace controls::commonextra
