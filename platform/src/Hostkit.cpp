/*
 * Each framework service calls the matching HostServices callback and falls back to a neutral
 * answer when that callback is unset. The file also holds two process-wide values, the conversion
 * marker flag and the plug-in's resource module, which stay set until changed.
 */
#include "platform/Hostkit.h"

#include "platform/Utf8.h"

namespace {
bool conversionDetected = false;
HMODULE resourceModule = nullptr;
constexpr const char* kConversionMarker = "$VEKCONVERTION_DETECTED$";
}  // namespace

HostServices& GetHostServices() {
    // The instance is created on first use and shared by every caller. The host installs its
    // callbacks by assigning through the returned reference.
    static HostServices services;
    return services;
}

std::wstring HkM2U(const std::string& narrow) {
    return platform::Utf8ToWide(narrow);
}

std::string HkU2M(const std::wstring& wide) {
    return platform::WideToUtf8(wide);
}

HMODULE HkDynamicCmdModule(unsigned id) {
    const auto& lookup = GetHostServices().dynamicModule;
    // Without a lookup, every identifier counts as not dynamic.
    return lookup ? lookup(id) : nullptr;
}

unsigned HkDynamicCmd2ModuleLocal(unsigned id) {
    const auto& lookup = GetHostServices().dynamicLocalId;
    // Without a lookup, the identifier is returned unchanged.
    return lookup ? lookup(id) : id;
}

void HkExpandSingleArgVars(const CString& text, bool, CString& expanded) {
    // The marker is searched in the text before expansion. The flag only ever gets set here; it
    // stays set until HkResetConversionDetected. The quiet argument is not used.
    if (text.str().find(kConversionMarker) != std::string::npos) conversionDetected = true;
    const auto& expand = GetHostServices().expandVariables;
    expanded = expand ? CString(expand(text.str())) : text;
}

bool HkConversionDetected() {
    return conversionDetected;
}

void HkResetConversionDetected() {
    conversionDetected = false;
}

HMODULE HkGetResourceModuleHandle() {
    return resourceModule;
}

void HkSetResourceModuleHandle(HMODULE module) {
    resourceModule = module;
}

HkFileDialog::HkFileDialog(bool openDialog, const CString& defaultExtension, const CString& fileName, unsigned flags,
                           const CString& filter, void*)
    : open_(openDialog), defaultExtension_(defaultExtension), fileName_(fileName), flags_(flags), filter_(filter) {}

int HkFileDialog::DoModal() {
    const auto& choose = GetHostServices().chooseFile;
    std::string chosen = choose ? choose(fileName_.str()) : std::string();
    // On cancel chosen_ keeps its earlier value, so GetCollapsedPath then returns the previous
    // choice, or an empty string.
    if (chosen.empty()) return IDCANCEL;
    chosen_ = CString(chosen);
    return IDOK;
}

void HkFileDialog::GetCollapsedPath(CString& path) const {
    const auto& collapse = GetHostServices().collapsePath;
    path = collapse ? CString(collapse(chosen_.str())) : chosen_;
}

HkLogClient::HkLogClient(const CString& pane, const CString& sender) : pane_(pane), sender_(sender) {}

void HkLogClient::Write(const CString& text) const {
    const auto& log = GetHostServices().log;
    // Text is dropped when no log callback is set.
    if (log) log(pane_.str(), sender_.str(), text.str());
}

int AfxMessageBox(const CString& text, unsigned) {
    const auto& show = GetHostServices().messageBox;
    if (show) show(text.str());
    // The result is IDOK whatever type is passed.
    return IDOK;
}

int TrackPopupMenu(const std::vector<std::pair<int, std::string>>& entries) {
    const auto& popup = GetHostServices().popupMenu;
    return popup ? popup(entries) : 0;
}
