#pragma once

#include <memory>
#include <string>

#include "sdk/VekBase.h"

// A target plug-in opened the way the IDE opens one: the library, its
// interface generation checked, and its four exports.
class PluginLibrary {
public:
    // Opens the library at path; HostError for a missing library, a missing
    // export or another interface generation.
    explicit PluginLibrary(const std::string& path);
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;
    // The library stays loaded: its static option descriptors are referred
    // to by every option the host keeps.
    ~PluginLibrary() = default;

    const std::string& Path() const { return path_; }
    int32_t InterfaceVersion() const { return version_(); }
    std::unique_ptr<VekBase> CreateTarget() const;
    bool SupportsContextHelp() const { return supportsContextHelp_(); }
    int32_t GetHelpId(int32_t topic) const { return getHelpId_(topic); }

    // Where vekhost looks for the plug-in when not given --plugin:
    // VEKHOST_PLUGIN, else next to the running executable, else in the
    // library folder an installed vekhost has beside its own.
    static std::string DefaultPath();

private:
    void* symbol(const char* name) const;

    std::string path_;
    void* handle_ = nullptr;
    VekInterfaceVersionFn version_ = nullptr;
    CreateVekDLLFn create_ = nullptr;
    SupportsContextHelpFn supportsContextHelp_ = nullptr;
    GetHelpIdFn getHelpId_ = nullptr;
};
