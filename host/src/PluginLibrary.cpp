/*
 * Loads the target plug-in as a shared library, refuses it unless its interface generation equals
 * the host's, and resolves its entry points for creating the target and answering help queries.
 * The constructor checks the version before binding the other exports, and symbol() turns any
 * missing export into a HostError naming the library. DefaultPath picks the library from
 * VEKHOST_PLUGIN, beside the executable, or in the installed library folder.
 */
#include "host/PluginLibrary.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "host/HostError.h"

PluginLibrary::PluginLibrary(const std::string& path) : path_(path) {
    // RTLD_NOW resolves every undefined symbol at load, so a library with a missing dependency
    // fails here rather than at a later call.
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* reason = dlerror();
        throw HostError("cannot load the target plug-in '" + path + "': " + (reason ? reason : "unknown error") +
                        " (give its path with --plugin or in VEKHOST_PLUGIN)");
    }
    version_ = reinterpret_cast<VekInterfaceVersionFn>(symbol("VekInterfaceVersion"));
    int32_t version = version_();
    if (version != kVekInterfaceVersion)
        throw HostError("the target plug-in '" + path + "' implements interface generation " + std::to_string(version) +
                        "; this host speaks generation " + std::to_string(kVekInterfaceVersion));
    create_ = reinterpret_cast<CreateVekDLLFn>(symbol("CreateVekDLL"));
    supportsContextHelp_ = reinterpret_cast<SupportsContextHelpFn>(symbol("SupportsContextHelp"));
    getHelpId_ = reinterpret_cast<GetHelpIdFn>(symbol("GetHelpId"));
}

void* PluginLibrary::symbol(const char* name) const {
    dlerror();
    void* address = dlsym(handle_, name);
    if (!address) throw HostError("the target plug-in '" + path_ + "' does not export " + name);
    return address;
}

std::unique_ptr<VekBase> PluginLibrary::CreateTarget() const {
    VekBase* target = create_();
    if (!target) throw HostError("the target plug-in '" + path_ + "' could not create its target object");
    return std::unique_ptr<VekBase>(target);
}

std::string PluginLibrary::DefaultPath() {
    if (const char* configured = std::getenv("VEKHOST_PLUGIN"); configured && *configured) return configured;
    char self[PATH_MAX];
    // readlink writes no terminating NUL; the returned length bounds the text instead.
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string directory = ".";
    if (length > 0) {
        std::string exe(self, static_cast<size_t>(length));
        directory = exe.substr(0, exe.rfind('/'));
    }
    // Beside vekhost in a build tree; in the library folder when installed.
    std::string beside = directory + "/libvekavr.so";
    std::string installed = directory + "/" VEKHOST_BIN_TO_LIB "/libvekavr.so";
    // The build-tree copy wins unless it is absent and the installed one exists; when neither
    // exists, the build-tree path is returned, so the load error names it.
    return access(beside.c_str(), F_OK) != 0 && access(installed.c_str(), F_OK) == 0 ? installed : beside;
}
