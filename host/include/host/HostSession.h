#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/Configuration.h"
#include "host/HostRegistry.h"
#include "platform/Hostkit.h"

class PluginLibrary;
class VekBase;

// What the user tells the host about the machine the tools run on.
struct HostSettings {
    std::string toolkitDirectory;  // $TOOLKIT_DIR$; a Unix path is shown in its Windows form
    // The project directory the tools see, exactly as given (even empty);
    // none: the project file's own directory.
    std::optional<std::string> baseDirectory;
};

// The host side of one run: the plug-in, its registered options, and the
// services the host gives it (argument variables, message boxes, the log,
// the IDE's own strings). Only one session exists at a time: the services
// are process-wide, as they are in the IDE.
class HostSession {
public:
    using Registration = std::function<void(OptionRegistry&)>;

    // Opens the plug-in library as the IDE does, creates its target object
    // and lets it register its options.
    explicit HostSession(const std::string& pluginPath, HostSettings settings = {});
    // Plug-in code linked into this process (tests, fuzzing, benchmarks).
    explicit HostSession(const Registration& registerOptions, HostSettings settings = {});
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    HostRegistry& Registry() { return registry_; }
    const HostRegistry& Registry() const { return registry_; }
    const HostSettings& Settings() const { return settings_; }
    // Null for a session made from a registration function.
    const PluginLibrary* Plugin() const { return plugin_.get(); }
    VekBase* Target() const { return target_.get(); }

    // Texts of the message boxes the plug-in showed since the last call.
    std::vector<std::string> TakeMessages();
    // Runs work and returns the texts of the message boxes it showed; those
    // shown before stay to be taken.
    std::vector<std::string> CollectMessages(const std::function<void()>& work);
    // Lines the plug-in wrote to the IDE's log since the last call, each as
    // "pane/sender: text".
    std::vector<std::string> TakeLog();

    // The location answers of a project file's configurations.
    ProjectLocation LocationOf(const std::filesystem::path& projectFile) const;

private:
    void installServices();
    void uninstallServices();

    HostSettings settings_;
    HostRegistry registry_;
    std::unique_ptr<PluginLibrary> plugin_;
    std::unique_ptr<VekBase> target_;
    HostServices previousServices_;
    struct Collected {
        std::vector<std::string> messages;
        std::vector<std::string> log;
    };
    std::shared_ptr<Collected> collected_ = std::make_shared<Collected>();
};
