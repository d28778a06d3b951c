#include <new>

#include "entry/CurrentTarget.h"
#include "entry/VekAvr.h"
#include "resources/PluginResources.h"

#define VEK_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
CVekAvr* currentTarget = nullptr;
}  // namespace

CVekAvr* CurrentTarget() {
    return currentTarget;
}

void SetCurrentTarget(CVekAvr* target) {
    currentTarget = target;
}

void ForgetCurrentTarget(const CVekAvr* destroyed) {
    if (currentTarget == destroyed) currentTarget = nullptr;
}

VEK_EXPORT int32_t VekInterfaceVersion() {
    return 7;
}

// Every call makes a new object and records it as current; the caller owns it.
VEK_EXPORT VekBase* CreateVekDLL() {
    CVekAvr* target = new (std::nothrow) CVekAvr;
    SetCurrentTarget(target);
    return target;
}

VEK_EXPORT bool SupportsContextHelp() {
    return currentTarget ? currentTarget->SupportsContextHelp() : false;
}

VEK_EXPORT int32_t GetHelpId(int32_t topic) {
    return currentTarget ? currentTarget->GetHelpId(topic) : 0;
}

// Process attach: join the plug-in's resources to the resource chain, as an
// extension library does, once the static objects are built.
__attribute__((constructor)) static void AttachPlugin() {
    AttachPluginResources();
}
