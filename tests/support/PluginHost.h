#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/Configuration.h"
#include "host/HostSession.h"
#include "sdk/Option.h"

class PluginConfiguration;

// The plug-in's options as the host drives them: a host session whose
// registry the plug-in's own registration filled (all five categories, in
// the plug-in's order), and configurations of it that settle and give
// command lines through the host's Configuration. The project lives in
// C:\proj and is called prog; $TOOLKIT_DIR$ is C:\Toolkit.
class PluginHost {
public:
    PluginHost();
    ~PluginHost();
    PluginHost(const PluginHost&) = delete;
    PluginHost& operator=(const PluginHost&) = delete;

    HostSession& Session() { return session_; }
    const HostRegistry& Registry() const { return session_.Registry(); }
    // The category of a tool by its role word ("general", "assembler", ...);
    // throws when the plug-in registered none.
    const HostCategory& Category(const std::string& role) const;
    // A new configuration with every option at its default, not yet settled.
    // It lives as long as the host.
    PluginConfiguration& New(bool debug = false);

private:
    HostSession session_;
    ProjectLocation location_;
    std::vector<std::unique_ptr<PluginConfiguration>> configurations_;
};

// One configuration of a PluginHost, with what tests do to it in a word.
class PluginConfiguration : public Configuration {
public:
    PluginConfiguration(const HostRegistry& registry, const ProjectLocation& location, bool debug);

    // Selects the "Variant Processor" choice with this processor code,
    // without settling.
    void Choose(int code);
    // Choose, then settle.
    void Select(int code);
    // Whether the option is usable now, as its page would show it.
    template <class Declaration>
    bool Enabled(const Declaration& declaration) {
        return declaration.descriptor()->Behaviour().isEnabled(*this);
    }
    // The tool's command line ("general", "assembler", ...), as it stands.
    std::vector<std::string> Line(const std::string& role);

    // Every option that announced a change, in order; the host's own
    // bookkeeping goes on as before.
    bool optionChanged(COHOption* option) override;
    std::vector<COHOption*> announced;
};
