#pragma once

#include <vector>

#include "platform/DialogTemplate.h"

// The option page templates of every tool.
std::vector<DialogTemplate> PluginDialogTemplates();
