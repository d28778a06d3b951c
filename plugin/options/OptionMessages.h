#pragma once

#include "platform/CString.h"

// The messages the option kinds show or raise, composed from the string
// tables of the plug-in and of the IDE.

// A stored project names choices of an option that this plug-in does not
// know (choice version newer than the option's).
std::string NewerChoiceVersionMessage(unsigned storedVersion, const CString& optionName);

// String `id` with its one "%1%" placeholder filled with text.
CString FormatMessage(unsigned id, const CString& text);

// The icon shown on the menu button of an edit-with-menu field.
const char* EditMenuIconName();
