#pragma once

#include <vector>

#include "platform/DialogTemplate.h"

// The option page templates of every tool, and the few numbered templates
// of the options dialog itself. Controls are listed in tab order: a label
// comes right before the control its mnemonic leads to, a group box before
// its members, and the buttons of one radio group follow each other in
// choice order, which is how the host maps a button to its choice.
std::vector<DialogTemplate> PluginDialogTemplates();
