#pragma once

#include "platform/Resources.h"

// The IDE's own string table: the texts a plug-in loads by identifier but
// does not carry itself (the newer-option-set error, the range message of
// numeric fields, the edit-menu replacement notice). The host joins it to
// the resource chain behind the plug-in's module.
const ResourceModule& IdeStringModule();
