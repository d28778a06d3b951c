#pragma once

#include <cstdint>

#include "platform/CString.h"

namespace util {

// A number typed into an option field, read as the IDE's platform reads an
// unsigned long of 32 bits (strtoul with base 0): optional leading white
// space and sign, then decimal digits, "0x" and hexadecimal digits, or a
// leading zero and octal digits. A minus sign negates the magnitude modulo
// 2^32; a magnitude beyond 32 bits overflows and reads as 0xFFFFFFFF.
// A field that takes one base only is read with that base (10: decimal
// digits only; 16: hexadecimal digits with or without "0x").
struct CNumber {
    uint32_t value = 0;
    bool read = false;      // at least one digit was read
    bool complete = false;  // nothing follows the number
    bool overflow = false;
};

CNumber ReadCNumber(const CString& text, int base = 0);

}  // namespace util
