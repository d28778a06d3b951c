#pragma once

#include <string>
#include <vector>

#include "../options/FakeContext.h"
#include "TargetConfiguration.h"
#include "host/HostRegistry.h"
#include "tools/Registration.h"

// One configuration of the general and the assembler options, as the plug-in
// registers them with the host and driven the way the host drives them:
// after a change every registered option updates until none reports one, and
// a tool's command line is asked of its options in registration order.
class RegisteredConfiguration : public TargetConfiguration {
public:
    using TargetConfiguration::TargetConfiguration;

    static const HostCategory& General() { return *Registry().Find("general"); }
    static const HostCategory& Assembler() { return *Registry().Find("assembler"); }
    static COHOptionDescriptor* Descriptor(const std::string& name) { return Registry().FindDescriptor(name); }

    // One update of every registered option; true when any reported a change.
    bool UpdateEverything() {
        bool changed = false;
        for (const HostCategory* category : {&General(), &Assembler()})
            for (COHOptionDescriptor* descriptor : category->AllDescriptors())
                changed |= findOption(descriptor)->Update(*this);
        return changed;
    }

    // Updates until a pass changes nothing; the number of passes including
    // that last one, or -1 when the configuration does not settle.
    int SettleEverything() {
        for (int pass = 1; pass <= kMaxPasses; ++pass)
            if (!UpdateEverything()) return pass;
        return -1;
    }

    // Chooses the processor with this code, then settles.
    void Use(int code) {
        Choose(code);
        SettleEverything();
    }

    // The category's command line: every option it did not retire, in
    // registration order, into one list.
    std::vector<std::string> CommandLine(const HostCategory& category) {
        ArgumentList arguments;
        for (const HostCategory::Entry& entry : category.Entries())
            if (!entry.retired) findOption(entry.descriptor)->GenerateArguments(arguments, *this);
        return Strings(arguments);
    }
    std::vector<std::string> AssemblerLine() { return CommandLine(Assembler()); }

private:
    static HostRegistry& Registry() {
        static HostRegistry registry;
        static const bool registered = (RegisterGeneralOptions(registry), RegisterAssemblerOptions(registry), true);
        (void)registered;
        return registry;
    }

    static constexpr int kMaxPasses = 10;
};
