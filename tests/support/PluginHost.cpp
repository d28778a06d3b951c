/*
 * Implements the test host: the session is built with a callback in which the target object
 * registers its options, and every configuration made by New is owned by the host.
 * PluginConfiguration sets the processor choice by code, settles on request, builds a tool's
 * command line by role, and records each option that reports a change before passing it on to
 * Configuration.
 */
#include "PluginHost.h"

#include "entry/VekAvr.h"
#include "host/HostError.h"
#include "host/HostRegistry.h"
#include "target/TargetOptions.h"

PluginHost::PluginHost()
    // The target object registers the five categories as it does for the IDE.
    : session_([](OptionRegistry& registry) { CVekAvr().RegisterOptions(&registry); },
               HostSettings{"C:\\Toolkit", "C:\\proj"}),
      location_{"C:\\proj", "prog.vkp", "prog", "C:\\Toolkit"} {}

PluginHost::~PluginHost() = default;

const HostCategory& PluginHost::Category(const std::string& role) const {
    const HostCategory* category = Registry().Find(role);
    if (!category) throw HostError("the plug-in registered no " + role + " category");
    return *category;
}

PluginConfiguration& PluginHost::New(bool debug) {
    // Each configuration is held through unique_ptr, so the reference returned stays valid when
    // the vector grows.
    configurations_.push_back(std::make_unique<PluginConfiguration>(Registry(), location_, debug));
    return *configurations_.back();
}

PluginConfiguration::PluginConfiguration(const HostRegistry& registry, const ProjectLocation& location, bool debug)
    : Configuration(registry, location, debug ? "Debug" : "Release", debug) {}

void PluginConfiguration::Choose(int code) {
    // The choice stores a position in its list, not the processor code, so the code is converted
    // through the descriptor's PositionOf.
    general::VariantProcessor.value(*this).selected =
        static_cast<unsigned>(general::VariantProcessor.descriptor()->PositionOf(code));
}

void PluginConfiguration::Select(int code) {
    Choose(code);
    Settle();
}

std::vector<std::string> PluginConfiguration::Line(const std::string& role) {
    const HostCategory* category = Registry().Find(role);
    if (!category) throw HostError("the plug-in registered no " + role + " category");
    return Arguments(*category);
}

bool PluginConfiguration::optionChanged(COHOption* option) {
    announced.push_back(option);
    return Configuration::optionChanged(option);
}
