/*
 * Hosts one target plug-in, or options registered by a caller's function, with host services
 * installed for as long as the session lives. Construction saves the current host services, adds
 * the IDE string and page modules to the resource chain, and replaces the services with its own.
 * The new services expand and collapse paths through the active configuration, cancel every file
 * dialog, and record message boxes and log lines in a shared Collected store. The destructor, or a
 * failing constructor, restores the saved services and removes both modules. Callers drain what
 * was recorded with TakeMessages and TakeLog, or capture only what one piece of work shows with
 * CollectMessages.
 */
#include "host/HostSession.h"

#include "host/IdePages.h"
#include "host/IdeStrings.h"
#include "host/PluginLibrary.h"
#include "platform/Resources.h"
#include "sdk/VekBase.h"

namespace {
// Every argument-variable question is answered for the configuration the
// plug-in is working on; outside of one nothing is known.
std::string expand(const std::string& text) {
    Configuration* configuration = Configuration::Active();
    return configuration ? configuration->Variables().Expand(text) : text;
}

// Without an active configuration the path is only brought into Windows form by ToWindowsPath.
std::string collapse(const std::string& path) {
    Configuration* configuration = Configuration::Active();
    return configuration ? configuration->Variables().Collapse(path) : ToWindowsPath(path);
}
}  // namespace

// Services are installed before the library is loaded, so whatever the plug-in does while loading
// and registering already sees them.
HostSession::HostSession(const std::string& pluginPath, HostSettings settings) : settings_(std::move(settings)) {
    installServices();
    // A throwing constructor never reaches the destructor, so the saved services must be restored
    // here before rethrowing.
    try {
        plugin_ = std::make_unique<PluginLibrary>(pluginPath);
        target_ = plugin_->CreateTarget();
        target_->RegisterOptions(&registry_);
    } catch (...) {
        uninstallServices();
        throw;
    }
}

// No plug-in library is loaded here; the options come from the caller's function alone.
HostSession::HostSession(const Registration& registerOptions, HostSettings settings) : settings_(std::move(settings)) {
    installServices();
    try {
        registerOptions(registry_);
    } catch (...) {
        uninstallServices();
        throw;
    }
}

HostSession::~HostSession() {
    // The target object belongs to the plug-in's code; it goes before the
    // services it may still use are taken away.
    target_.reset();
    uninstallServices();
}

// Restores the whole services struct saved by installServices, so it must only run after that
// call.
void HostSession::uninstallServices() {
    GetHostServices() = previousServices_;
    ResourceChain::Remove(&IdePageModule());
    ResourceChain::Remove(&IdeStringModule());
}

void HostSession::installServices() {
    // Saved before anything is changed, so uninstallServices can put back exactly what was there.
    previousServices_ = GetHostServices();
    // The IDE's strings join the chain like any module; their identifiers
    // are ones a plug-in never defines itself.
    ResourceChain::Add(&IdeStringModule());
    ResourceChain::Add(&IdePageModule());
    HostServices& services = GetHostServices();
    services.expandVariables = expand;
    services.collapsePath = collapse;
    services.chooseFile = nullptr;  // no one to ask: every file dialog is cancelled
    // The lambdas hold their own copy of the shared pointer, so the store stays alive for as long
    // as any copy of these services does.
    std::shared_ptr<Collected> collected = collected_;
    services.messageBox = [collected](const std::string& text) { collected->messages.push_back(text); };
    services.log = [collected](const std::string& pane, const std::string& sender, const std::string& text) {
        // For example, pane "Build", sender "Linker" and text "done" are recorded as
        // "Build/Linker: done".
        collected->log.push_back(pane + "/" + sender + ": " + text);
    };
}

std::vector<std::string> HostSession::TakeMessages() {
    // Hands over every message collected so far and leaves the list empty.
    return std::exchange(collected_->messages, {});
}

// Returns only the messages shown during work and removes them, leaving earlier ones in place. For
// example, with 2 messages already stored and 1 added by work, it returns that 1 and the list is
// back to 2. If work throws, the new messages are dropped before rethrowing.
std::vector<std::string> HostSession::CollectMessages(const std::function<void()>& work) {
    size_t before = collected_->messages.size();
    std::vector<std::string> shown;
    try {
        work();
    } catch (...) {
        collected_->messages.resize(before);
        throw;
    }
    shown.assign(collected_->messages.begin() + static_cast<ptrdiff_t>(before), collected_->messages.end());
    collected_->messages.resize(before);
    return shown;
}

std::vector<std::string> HostSession::TakeLog() {
    return std::exchange(collected_->log, {});
}

ProjectLocation HostSession::LocationOf(const std::filesystem::path& projectFile) const {
    // lexically_normal removes "." and ".." parts, so the name, stem and parent directory come
    // from the cleaned path.
    std::filesystem::path absolute = std::filesystem::absolute(projectFile).lexically_normal();
    ProjectLocation location;
    // A base directory given in the settings wins over the project file's own directory.
    location.baseDirectory =
        settings_.baseDirectory ? *settings_.baseDirectory : ToWindowsPath(absolute.parent_path().string());
    location.fileName = absolute.filename().string();
    location.outputBaseName = absolute.stem().string();
    location.toolkitDirectory = ToWindowsPath(settings_.toolkitDirectory);
    return location;
}
