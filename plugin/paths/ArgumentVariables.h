#pragma once

#include <array>
#include <string_view>

namespace paths {

// The IDE's argument variables. A path that mentions one of them is the
// host's to expand when it runs a tool, so the plug-in passes it on untouched.
// Spelling is exact and case-sensitive; the order is the order of testing.
inline constexpr std::array<std::wstring_view, 14> kArgumentVariables{
    L"$TS_DIR$",  L"$WS_DIR$",     L"$TOOLKIT_DIR$", L"$PROJ_DIR$",     L"$PROJ_PATH$", L"$LIST_DIR$",   L"$OBJ_DIR$",
    L"$EXE_DIR$", L"$TARGET_DIR$", L"$TARGET_PATH$", L"$TARGET_BPATH$", L"$FILE_PATH$", L"$FILE_BPATH$", L"$FILE_DIR$",
};

// True when any argument variable occurs anywhere in the text, not only at its start.
constexpr bool ContainsArgumentVariable(std::wstring_view text) {
    for (const std::wstring_view variable : kArgumentVariables) {
        if (text.find(variable) != std::wstring_view::npos) return true;
    }
    return false;
}

}  // namespace paths
