#include "resources/LoadStr.h"

#include <cstdio>

#include "platform/Hostkit.h"

namespace {

// Finds string `id`: a dynamically assigned identifier is only ours to load
// when the IDE assigned it to our module, and then under its local number;
// our own module is asked before the rest of the chain, so that the plug-in's
// texts win over any other module that happens to use the same number.
bool FindResourceString(unsigned id, std::string& text) {
    HMODULE resourceModule = GetResourceModule();
    if (HMODULE owner = HkDynamicCmdModule(id)) {
        if (owner != resourceModule) {
            text.clear();
            return false;
        }
        id = HkDynamicCmd2ModuleLocal(id);
    }
    if (LoadStringFromModule(resourceModule, id, text)) return true;
    if (const std::string* found = ResourceChain::FindString(id)) {
        text = *found;
        return true;
    }
    text.clear();
    return false;
}

}  // namespace

HMODULE GetResourceModule() {
    return HkGetResourceModuleHandle();
}

std::string LoadStr(unsigned id) {
    std::string text;
    if (FindResourceString(id, text)) return text;
    return FormatLoadFailure(id, "LoadStr", 0);
}

std::wstring LoadStrW(unsigned id) {
    std::string text;
    if (FindResourceString(id, text)) return HkM2U(text);
    return HkM2U(FormatLoadFailure(id, "LoadStrW", 0));
}

// The identifier is printed with "%d", as the window system's string
// functions take it: a signed 32-bit value.
std::string FormatLoadFailure(unsigned id, const char* loader, int code) {
    const char* name = loader ? loader : "";
    const int shownId = static_cast<int>(id);
    auto format = [&](char* buffer, size_t size) {
        return code == 0 ? std::snprintf(buffer, size, "<%d (failed: %s)>", shownId, name)
                         : std::snprintf(buffer, size, "<%d (failed: %s, %d)>", shownId, name, code);
    };
    std::string text(static_cast<size_t>(format(nullptr, 0)), '\0');
    format(text.data(), text.size() + 1);
    return text;
}
