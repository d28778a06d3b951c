#pragma once

#include <vector>

#include "platform/CString.h"

namespace util {

// The lines of a multi-line edit that carry something, in order: the text is
// cut at each carriage return, which the edit control always follows with a
// line feed, so the two characters after the line are dropped with it. Each
// line is trimmed at both ends; blank lines are left out. Duplicates stay.
std::vector<CString> EditLines(const CString& text);

}  // namespace util
