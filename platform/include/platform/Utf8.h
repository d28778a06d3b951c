#pragma once

#include <string>
#include <string_view>

#include "platform/Api.h"

namespace platform {

// Narrow strings are UTF-8 throughout the IDE on this machine and wchar_t holds
// one UTF-32 code point. These conversions never consult or change the C
// library's locale: a plug-in must not alter its host's process-wide state.
//
// Both stop at the first thing they cannot convert and return what was
// converted before it: an invalid UTF-8 sequence (bad lead or continuation
// byte, truncated, overlong, surrogate, above U+10FFFF), or a wide character
// that is a surrogate or above U+10FFFF.
PLATFORM_API std::wstring Utf8ToWide(std::string_view text);
PLATFORM_API std::string WideToUtf8(std::wstring_view text);

}  // namespace platform
