#pragma once

#include <cstdint>

#include "platform/CString.h"

namespace util {

// The check behind the validate overrides of numeric edits. The text is read
// as C reads an unsigned long of 32 bits: optional leading white space and
// sign, then decimal digits, "0x" and hexadecimal digits, or a leading zero
// and octal digits. It is accepted when something was read, nothing follows,
// the number fits in 32 bits and, taken as a signed 32-bit value, lies within
// [minimum, maximum]. Otherwise message is the IDE's range message with the
// two bounds and the text is refused.
bool CheckRange(const CString& text, int32_t minimum, int32_t maximum, CString& message);

}  // namespace util
