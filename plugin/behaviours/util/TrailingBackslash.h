#pragma once

#include "platform/CString.h"

namespace util {

// The directory text with a closing backslash, added only when its last
// character is not one already. Nothing else about the text is changed.
CString WithTrailingBackslash(const CString& directory);

}  // namespace util
