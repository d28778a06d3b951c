/*
 * Reads the text as a number and checks it against the bounds.
 */
#include "behaviours/util/RangeCheck.h"

#include "behaviours/util/CNumber.h"
#include "resources/MessageFormat.h"
#include "resources/StringIds.h"

namespace util {

bool CheckRange(const CString& text, int32_t minimum, int32_t maximum, CString& message) {
    CNumber read = ReadCNumber(text);
    if (read.complete && !read.overflow) {
        // Values above 0x7FFFFFFF wrap to negative here, so "0xFFFFFFFF" becomes -1 and passes
        // whenever minimum is -1 or less.
        int32_t number = static_cast<int32_t>(read.value);
        if (number >= minimum && number <= maximum) return true;
    }
    message = MessageFormat(IDS_IDE_VALUE_OUT_OF_RANGE) % minimum % maximum;
    return false;
}

}  // namespace util
