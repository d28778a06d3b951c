#include "behaviours/util/CNumber.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace util {

// unsigned long is wider here than on the IDE's platform, so the text is
// read with 64 bits and the 32-bit limit applied on top.
CNumber ReadCNumber(const CString& text, int base) {
    const char* begin = text.GetString();
    char* end = nullptr;
    errno = 0;
    unsigned long long read = std::strtoull(begin, &end, base);
    CNumber number;
    number.read = end != begin;
    number.complete = number.read && end == begin + text.GetLength();
    const char* sign = begin;
    while (std::isspace(static_cast<unsigned char>(*sign))) ++sign;
    unsigned long long magnitude = *sign == '-' ? 0 - read : read;
    number.overflow = errno == ERANGE || magnitude > UINT32_MAX;
    number.value = number.overflow ? UINT32_MAX : static_cast<uint32_t>(read);
    return number;
}

}  // namespace util
