#pragma once

#include <string>
#include <string_view>

namespace paths {

// A path may start with "$_NAME_$", standing for the value of the environment
// variable NAME (a letter or underscore, then word characters). Only a prefix
// at the very beginning counts.
//
// Returns true and sets `name` when the text starts with such a prefix;
// otherwise returns false and leaves `name` alone.
bool MatchEnvironmentPrefix(std::wstring_view text, std::wstring& name);

// The text with a leading "$_NAME_$" replaced by the value of NAME when that
// variable is defined (an empty value counts as defined); otherwise the text
// unchanged, so an unknown prefix stays visible in the path.
std::wstring ExpandEnvironmentPrefix(std::wstring_view text);

}  // namespace paths
