#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/Resources.h"

// The IDE's own string table: the texts a plug-in loads by identifier but
// does not carry itself (the newer-option-set error, the range message of
// numeric fields, the edit-menu replacement notice). The host joins it to
// the resource chain behind the plug-in's module.
const ResourceModule& IdeStringModule();

// The bounds a refusal names when it is the IDE's range message of numeric
// fields ("...must be a number from 1 to 65535."); nothing for any other text.
std::optional<std::pair<long long, long long>> RangeOfMessage(const std::string& message);
