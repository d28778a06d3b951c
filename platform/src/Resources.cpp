/*
 * Looks up strings, dialog templates and icons in loaded resource modules. It also keeps a
 * process-wide chain of module handles, and the ResourceChain lookups walk that chain from head to
 * tail and return the first match.
 */
#include "platform/Resources.h"

#include <algorithm>

const std::string* ResourceModule::FindString(unsigned id) const {
    auto it = strings.find(id);
    return it == strings.end() ? nullptr : &it->second;
}

// Only named dialogs match here. A dialog with an empty name can be reached only by number,
// through the other overload.
const DialogTemplate* ResourceModule::FindDialog(const std::string& dialogName) const {
    for (const DialogTemplate& dialog : dialogs)
        if (!dialog.name.empty() && dialog.name == dialogName) return &dialog;
    return nullptr;
}

const DialogTemplate* ResourceModule::FindDialog(int number) const {
    for (const DialogTemplate& dialog : dialogs)
        if (dialog.name.empty() && dialog.number == number) return &dialog;
    return nullptr;
}

bool ResourceModule::HasIcon(const std::string& iconName) const {
    return std::find(icons.begin(), icons.end(), iconName) != icons.end();
}

namespace {
// A function-local static, so the chain exists on first use whatever order static objects are
// built in.
std::vector<HMODULE>& chain() {
    static std::vector<HMODULE> modules;
    return modules;
}
}  // namespace

namespace ResourceChain {

// A newly attached library goes to the head of the chain, so that its own
// resources are found before those of the libraries loaded before it.
void Add(HMODULE module) {
    // Null and already-chained handles are ignored, so a module appears at most once.
    if (module && std::find(chain().begin(), chain().end(), module) == chain().end())
        chain().insert(chain().begin(), module);
}

// Removing a handle that is not chained does nothing.
void Remove(HMODULE module) {
    std::erase(chain(), module);
}

std::vector<HMODULE> Modules() {
    return chain();
}

// Walks from the head, so the newest library's string wins over an older library's string with the
// same id.
const std::string* FindString(unsigned id) {
    for (HMODULE module : chain())
        if (const std::string* text = module->FindString(id)) return text;
    return nullptr;
}

const DialogTemplate* FindDialog(const std::string& name) {
    for (HMODULE module : chain())
        if (const DialogTemplate* dialog = module->FindDialog(name)) return dialog;
    return nullptr;
}

}  // namespace ResourceChain

bool LoadStringFromModule(HMODULE module, unsigned id, std::string& text) {
    const std::string* found = module ? module->FindString(id) : nullptr;
    text = found ? *found : std::string();
    return found != nullptr;
}

const std::string* LoadIconFromModule(HMODULE module, const std::string& name) {
    if (!module) return nullptr;
    for (const std::string& icon : module->icons)
        if (icon == name) return &icon;
    return nullptr;
}
