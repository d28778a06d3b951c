#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/ArgumentVariables.h"
#include "sdk/ArgumentList.h"
#include "sdk/OptionContext.h"

class HostRegistry;
class HostCategory;
class COHOption;
class COHOptionDescriptor;

// Where a project lives, as far as its configurations need to know: the
// answers of the option context that do not depend on option values.
struct ProjectLocation {
    std::string baseDirectory;     // as the tools see it: "Z:\..." or the user's --base-dir
    std::string fileName;          // the project file's name ("demo.vkp")
    std::string outputBaseName;    // the project file's name without extension
    std::string toolkitDirectory;  // $TOOLKIT_DIR$; empty when unknown
};

// One configuration of a project ("Debug", "Release"): one option per
// descriptor of every category, including the directory and output-file
// options and retired ones, and the option context the plug-in sees for it.
class Configuration : public OptionContext {
public:
    // Every option starts from the default for the debug flag.
    Configuration(const HostRegistry& registry, const ProjectLocation& location, std::string name, bool debug);
    ~Configuration() override;
    Configuration(const Configuration&) = delete;
    Configuration& operator=(const Configuration&) = delete;

    const std::string& Name() const { return name_; }
    bool IsDebug() const { return debug_; }
    const HostRegistry& Registry() const { return registry_; }
    const ProjectLocation& Location() const { return location_; }

    // The option of a registered descriptor, or null.
    COHOption* Find(const COHOptionDescriptor* descriptor) const;
    COHOption* Find(const std::string& optionName) const;
    // Every registered option in registry order (categories as registered,
    // each with its own options first and its special ones after).
    const std::vector<COHOption*>& Options() const { return ordered_; }
    // Options the plug-in asked for although no category registered them;
    // they hold their defaults and are never stored.
    std::vector<std::string> UnregisteredOptionNames() const;

    // Takes over every registered option's value from another configuration
    // of the same registry (a scratch copy to try changes on).
    void CopyValuesFrom(const Configuration& other);
    // The option's behaviour says it is on: it may give arguments. An option
    // that cannot give its arguments right now still counts as on.
    bool IsEnabled(const COHOptionDescriptor* descriptor);

    // Runs Update of every option until a whole pass changes nothing; a
    // HostError naming the options that kept changing when maxPasses passes
    // were not enough. Returns the number of passes run.
    int Settle(int maxPasses = kMaxSettlePasses);
    static constexpr int kMaxSettlePasses = 50;

    // The tool's command line: a linker's runtime library options first,
    // then every non-retired registered option of the category in order,
    // into one shared list.
    std::vector<std::string> Arguments(const HostCategory& category);
    // The same, each argument with the option that put it into the list
    // (an option may insert its arguments anywhere, as the extra options
    // do at the head).
    struct Argument {
        std::string text;
        std::string option;
    };
    std::vector<Argument> AttributedArguments(const HostCategory& category);

    // The argument variables the host knows for this configuration.
    ArgumentVariables Variables();

    // The configuration that host services (variable expansion, collapsing)
    // answer for while the plug-in works on it; null outside.
    static Configuration* Active();
    class Activation {
    public:
        explicit Activation(Configuration& configuration);
        ~Activation();
        Activation(const Activation&) = delete;
        Activation& operator=(const Activation&) = delete;

    private:
        Configuration* previous_;
    };

    // OptionContext
    COHOption* findOption(const COHOptionDescriptor* descriptor) override;
    // Only marks the configuration for another pass of the update loop: the
    // loop, not the notification, runs the updates, so that a chain of
    // dependent options never recurses.
    bool optionChanged(COHOption* option) override;
    CString outputBaseName() override;
    CString baseDirectory() override;
    // The text of the linker's output-file option, or outputBaseName().d90
    // while no linker names one (or it is empty).
    CString targetFileName() override;
    // The linker symbol "_VEK_DEBUG_BUILD", defined as 1 in a debug
    // configuration and 0 otherwise ("-D_VEK_DEBUG_BUILD=1"), so that a
    // program or the template command file can tell the kind of build it is
    // linked into.
    CString moduleStatusArgument() override;

private:
    // Owns the options; a project holds thousands of them, so one pointer each.
    struct OwnedOptions : std::vector<COHOption*> {
        OwnedOptions() = default;
        OwnedOptions(const OwnedOptions&) = delete;
        OwnedOptions& operator=(const OwnedOptions&) = delete;
        ~OwnedOptions();
    };

    void add(COHOptionDescriptor* descriptor);
    // Asks the category's options for their arguments into one list, as
    // Arguments says, calling afterEach (when given) with the option's name
    // as users give it and the list after each option that changed it; the
    // arguments in the end.
    std::vector<std::string> generate(
        const HostCategory& category,
        const std::function<void(const std::string& option, const ArgumentList& list)>& afterEach);
    // The position of a descriptor's option in ordered_, or npos.
    size_t positionOf(const COHOptionDescriptor* descriptor) const;
    std::string valueText(const COHOptionDescriptor* descriptor) const;

    const HostRegistry& registry_;
    const ProjectLocation& location_;
    std::string name_;
    bool debug_;
    // The registered options at the registry's positions, then the
    // unregistered ones in the order first asked for.
    OwnedOptions ordered_;
    size_t registered_ = 0;
    unsigned long generation_;
    std::vector<const COHOptionDescriptor*> unregistered_;
    bool changed_ = false;
    // The options that changed in the current pass, for the message when a
    // configuration does not settle.
    std::vector<const COHOption*> changedOptions_;
};
