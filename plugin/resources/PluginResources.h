#pragma once

#include "platform/Resources.h"

// The plug-in's own resource module: string table, option page templates
// and the icon.
const ResourceModule& PluginResourceModule();

// Makes the module the plug-in's resource module and joins it to the
// resource chain (done when the library is attached).
void AttachPluginResources();
