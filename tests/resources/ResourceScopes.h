#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "platform/Hostkit.h"
#include "platform/Resources.h"

// Scoped changes to the process-wide resource state, undone at the end of a
// test so that suites do not see each other's modules or mappings.

// Joins a module to the resource chain (at the head) for the scope; a module
// that was already in the chain stays there afterwards.
class ScopedChainModule {
public:
    explicit ScopedChainModule(HMODULE module) : module_(module) {
        const auto modules = ResourceChain::Modules();
        wasPresent_ = std::find(modules.begin(), modules.end(), module) != modules.end();
        ResourceChain::Add(module);
    }
    ~ScopedChainModule() {
        if (!wasPresent_) ResourceChain::Remove(module_);
    }
    ScopedChainModule(const ScopedChainModule&) = delete;
    ScopedChainModule& operator=(const ScopedChainModule&) = delete;

private:
    HMODULE module_;
    bool wasPresent_ = false;
};

// Makes `module` the plug-in's resource module for the scope.
class ScopedResourceModule {
public:
    explicit ScopedResourceModule(HMODULE module) : previous_(HkGetResourceModuleHandle()) {
        HkSetResourceModuleHandle(module);
    }
    ~ScopedResourceModule() { HkSetResourceModuleHandle(previous_); }
    ScopedResourceModule(const ScopedResourceModule&) = delete;
    ScopedResourceModule& operator=(const ScopedResourceModule&) = delete;

private:
    HMODULE previous_;
};

// Plays the IDE's table of dynamically assigned identifiers: each maps to
// its owning module and its identifier within that module.
class ScopedDynamicIds {
public:
    struct Assignment {
        HMODULE owner;
        unsigned localId;
    };

    explicit ScopedDynamicIds(std::map<unsigned, Assignment> assignments)
        : saved_(GetHostServices()), assignments_(std::move(assignments)) {
        GetHostServices().dynamicModule = [this](unsigned id) -> HMODULE {
            auto it = assignments_.find(id);
            return it == assignments_.end() ? nullptr : it->second.owner;
        };
        GetHostServices().dynamicLocalId = [this](unsigned id) {
            auto it = assignments_.find(id);
            return it == assignments_.end() ? id : it->second.localId;
        };
    }
    ~ScopedDynamicIds() {
        GetHostServices().dynamicModule = saved_.dynamicModule;
        GetHostServices().dynamicLocalId = saved_.dynamicLocalId;
    }
    ScopedDynamicIds(const ScopedDynamicIds&) = delete;
    ScopedDynamicIds& operator=(const ScopedDynamicIds&) = delete;

private:
    HostServices saved_;
    std::map<unsigned, Assignment> assignments_;
};
