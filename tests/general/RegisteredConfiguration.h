#pragma once

#include <string>
#include <vector>

#include "../options/FakeContext.h"
#include "TargetConfiguration.h"
#include "host/HostRegistry.h"
#include "tools/Registration.h"

// One configuration of the general and the assembler options, as the plug-in
// registers them with the host (with the compiler registered beside them, so
// that its pages can be checked too) and driven the way the host drives them:
// after a change every registered option updates until none reports one, and
// a tool's command line is asked of its options in registration order.
class RegisteredConfiguration : public TargetConfiguration {
public:
    using TargetConfiguration::TargetConfiguration;

    static const HostCategory& General() { return *Registry().Find("general"); }
    static const HostCategory& Assembler() { return *Registry().Find("assembler"); }
    static const HostCategory& Compiler() { return *Registry().Find("compiler"); }
    static const HostCategory& Debugger() { return *Registry().Find("debugger"); }
    static COHOptionDescriptor* Descriptor(const std::string& name) { return Registry().FindDescriptor(name); }

    // The category's command line: every option it did not retire, in
    // registration order, into one list.
    std::vector<std::string> CommandLine(const HostCategory& category) {
        ArgumentList arguments;
        for (const HostCategory::Entry& entry : category.Entries())
            if (!entry.retired) findOption(entry.descriptor)->GenerateArguments(arguments, *this);
        return Strings(arguments);
    }
    std::vector<std::string> AssemblerLine() { return CommandLine(Assembler()); }

protected:
    // Every registered option updates after a change.
    std::vector<const COHOptionDescriptor*> Updated() const override {
        std::vector<const COHOptionDescriptor*> all;
        for (const HostCategory* category : {&General(), &Assembler()})
            for (COHOptionDescriptor* descriptor : category->AllDescriptors()) all.push_back(descriptor);
        return all;
    }

private:
    static HostRegistry& Registry() {
        static HostRegistry registry;
        static const bool registered = (RegisterGeneralOptions(registry), RegisterCompilerOptions(registry),
                                        RegisterAssemblerOptions(registry), RegisterDebuggerOptions(registry), true);
        (void)registered;
        return registry;
    }
};
