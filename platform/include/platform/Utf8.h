#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Api.h"

namespace platform {

// Narrow strings are UTF-8 throughout the IDE on this machine and wchar_t holds
// one UTF-32 code point. These conversions never consult or change the C
// library's locale: a plug-in must not alter its host's process-wide state.
//
// Text that cannot be converted is refused whole with CGiMessageException
// naming the offending byte or character and its position: an invalid UTF-8
// sequence (bad lead or continuation byte, truncated, overlong, surrogate,
// above U+10FFFF), or a wide character that is a surrogate or above
// U+10FFFF. Returning only the part before it would turn a directory into a
// file-name prefix without anyone noticing.
PLATFORM_API std::wstring Utf8ToWide(std::string_view text);
PLATFORM_API std::string WideToUtf8(std::wstring_view text);

// The byte position of the first invalid UTF-8 sequence in text, or npos
// when all of it is valid.
PLATFORM_API std::size_t FindInvalidUtf8(std::string_view text);
// One line about the invalid sequence at position (from FindInvalidUtf8):
// "the text is not UTF-8: byte 0xFF at position 3 starts no valid sequence".
PLATFORM_API std::string DescribeInvalidUtf8(std::string_view text, std::size_t position);

}  // namespace platform
