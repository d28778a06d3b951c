/*
 * Builds the plug-in's resource module once and installs it, first as resource module, then in the
 * chain.
 */
#include "resources/PluginResources.h"

#include "platform/Hostkit.h"
#include "resources/DialogTemplates.h"
#include "resources/StringTable.h"

const ResourceModule& PluginResourceModule() {
    // A function-local static, so both calls below get one object.
    static const ResourceModule module{
        "vekavr", PluginStringTable(), PluginDialogTemplates(), {"com.oxu.vek.editmenu.icon.select"}};
    return module;
}

void AttachPluginResources() {
    HkSetResourceModuleHandle(&PluginResourceModule());
    ResourceChain::Add(&PluginResourceModule());
}
