#pragma once

#include <string>

#include "platform/Resources.h"

// String loading by identifier. A string that cannot be found is never an
// error: the caller gets a failure text naming the identifier and the
// loader, so that the defect is visible where the text is shown.

// The module searched first: the one the plug-in registered as its own.
HMODULE GetResourceModule();

// The text of string `id`, or FormatLoadFailure(id, "LoadStr", 0).
std::string LoadStr(unsigned id);

// The text of string `id` as wide text, or FormatLoadFailure(id,
// "LoadStrW", 0) as wide text.
std::wstring LoadStrW(unsigned id);

// "<%d (failed: %s)>" with the identifier and the loader when `code` is 0,
// "<%d (failed: %s, %d)>" with the code as third value otherwise.
std::string FormatLoadFailure(unsigned id, const char* loader, int code);
