#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Api.h"
#include "platform/CString.h"
#include "platform/Resources.h"

// The IDE framework's services to plug-ins. The behaviour behind each is set
// by the host through HostServices; with none set they answer neutrally.

// Code-page conversions (the IDE's narrow code page is UTF-8 here).
PLATFORM_API std::wstring HkM2U(const std::string& narrow);
PLATFORM_API std::string HkU2M(const std::wstring& wide);

// Dynamically assigned resource identifiers: the module that owns one, or
// null when the identifier is not dynamic; and its identifier in that module.
PLATFORM_API HMODULE HkDynamicCmdModule(unsigned id);
PLATFORM_API unsigned HkDynamicCmd2ModuleLocal(unsigned id);

// Expands argument variables ($PROJ_DIR$ ...) of one argument. The marker
// "$VEKCONVERTION_DETECTED$" records that the project being read was
// converted from an older option set.
PLATFORM_API void HkExpandSingleArgVars(const CString& text, bool quiet, CString& expanded);
PLATFORM_API bool HkConversionDetected();
PLATFORM_API void HkResetConversionDetected();

// The resource module the plug-in registered as its own.
PLATFORM_API HMODULE HkGetResourceModuleHandle();
PLATFORM_API void HkSetResourceModuleHandle(HMODULE module);

// The IDE's file dialog; paths come back with argument variables put back in.
class PLATFORM_API HkFileDialog {
public:
    HkFileDialog(bool openDialog, const CString& defaultExtension, const CString& fileName, unsigned flags,
                 const CString& filter, void* parent);
    // 1 (IDOK) when the user chose a file, 2 (IDCANCEL) otherwise.
    int DoModal();
    void GetCollapsedPath(CString& path) const;
    bool IsOpenDialog() const { return open_; }
    unsigned Flags() const { return flags_; }
    const CString& DefaultExtension() const { return defaultExtension_; }
    const CString& Filter() const { return filter_; }

private:
    bool open_;
    CString defaultExtension_;
    CString fileName_;
    unsigned flags_;
    CString filter_;
    CString chosen_;
};

// A client of the IDE's log window ("Build" pane, sender name).
class PLATFORM_API HkLogClient {
public:
    HkLogClient(const CString& pane, const CString& sender);
    void Write(const CString& text) const;

private:
    CString pane_;
    CString sender_;
};

// Message boxes (the class library's AfxMessageBox).
constexpr unsigned MB_OK = 0;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
PLATFORM_API int AfxMessageBox(const CString& text, unsigned type = MB_OK);
// Shows a popup menu and returns the chosen command without sending it, or 0.
PLATFORM_API int TrackPopupMenu(const std::vector<std::pair<int, std::string>>& entries);

// What the host plugs in behind the services above.
struct HostServices {
    // Argument-variable expansion and collapsing; identity when unset.
    std::function<std::string(const std::string&)> expandVariables;
    std::function<std::string(const std::string&)> collapsePath;
    // The file the user picks in a file dialog, given the initial name;
    // empty means Cancel. Unset: every dialog is cancelled.
    std::function<std::string(const std::string& initial)> chooseFile;
    std::function<void(const std::string& text)> messageBox;
    // The command picked from a popup menu of (command, label) entries, or 0
    // when the menu is closed without a choice. Unset: always 0.
    std::function<int(const std::vector<std::pair<int, std::string>>& entries)> popupMenu;
    std::function<void(const std::string& pane, const std::string& sender, const std::string& text)> log;
    std::function<HMODULE(unsigned id)> dynamicModule;
    std::function<unsigned(unsigned id)> dynamicLocalId;
};

PLATFORM_API HostServices& GetHostServices();
