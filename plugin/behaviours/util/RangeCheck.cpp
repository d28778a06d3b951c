#include "behaviours/util/RangeCheck.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "resources/MessageFormat.h"
#include "resources/StringIds.h"

namespace util {

namespace {

// strtoul on the IDE's platform reads 32 bits; here unsigned long is wider,
// so the text is read with 64 bits and the 32-bit limit applied on top. A
// minus sign negates the magnitude modulo 2^32, exactly as there.
bool ReadUnsigned32(const CString& text, uint32_t& value) {
    const char* begin = text.GetString();
    char* end = nullptr;
    errno = 0;
    unsigned long long read = std::strtoull(begin, &end, 0);
    if (end == begin || end != begin + text.GetLength() || errno == ERANGE) return false;
    const char* sign = begin;
    while (std::isspace(static_cast<unsigned char>(*sign))) ++sign;
    unsigned long long magnitude = *sign == '-' ? 0 - read : read;
    if (magnitude > UINT32_MAX) return false;
    value = static_cast<uint32_t>(read);
    return true;
}

}  // namespace

bool CheckRange(const CString& text, int32_t minimum, int32_t maximum, CString& message) {
    uint32_t read = 0;
    if (ReadUnsigned32(text, read)) {
        int32_t number = static_cast<int32_t>(read);
        if (number >= minimum && number <= maximum) return true;
    }
    message = MessageFormat(IDS_IDE_VALUE_OUT_OF_RANGE) % minimum % maximum;
    return false;
}

}  // namespace util
