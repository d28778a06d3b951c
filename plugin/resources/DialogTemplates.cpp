#include "resources/DialogTemplates.h"

std::vector<DialogTemplate> PluginDialogTemplates() { return {}; }
