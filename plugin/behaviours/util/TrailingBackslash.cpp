#include "behaviours/util/TrailingBackslash.h"

namespace util {

CString WithTrailingBackslash(const CString& directory) {
    // Narrow texts are UTF-8, where every byte of a multi-byte character has
    // its high bit set: a final byte 0x5C is always a whole backslash and never
    // the tail of another character, so looking at the last byte is exact.
    if (!directory.IsEmpty() && directory.str().back() == '\\') return directory;
    return directory + "\\";
}

}  // namespace util
