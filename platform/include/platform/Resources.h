#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Api.h"
#include "platform/DialogTemplate.h"

// A resource module: what a Windows module's resource section holds for the
// IDE (string table, dialog templates, icons). Modules are static data owned
// by whoever registers them.
struct PLATFORM_API ResourceModule {
    std::string name;
    std::map<unsigned, std::string> strings;
    std::vector<DialogTemplate> dialogs;
    std::vector<std::string> icons;

    const std::string* FindString(unsigned id) const;
    const DialogTemplate* FindDialog(const std::string& name) const;
    const DialogTemplate* FindDialog(int number) const;
    bool HasIcon(const std::string& name) const;
};

using HMODULE = const ResourceModule*;

// The class library's resource chain: modules searched in order for a
// resource. An extension library joins it, at the head, when it is attached.
namespace ResourceChain {
PLATFORM_API void Add(HMODULE module);
PLATFORM_API void Remove(HMODULE module);
PLATFORM_API std::vector<HMODULE> Modules();
PLATFORM_API const std::string* FindString(unsigned id);
PLATFORM_API const DialogTemplate* FindDialog(const std::string& name);
}  // namespace ResourceChain

// Window-system string loading from one module; false when it has no such
// string (the text is then emptied).
PLATFORM_API bool LoadStringFromModule(HMODULE module, unsigned id, std::string& text);
// The icon resource of a module, or null.
PLATFORM_API const std::string* LoadIconFromModule(HMODULE module, const std::string& name);
