#pragma once

// The general and linker options as the plug-in registers them with the
// host, in one new project's debug configuration: values are set the way a
// finished edit leaves them, then the configuration settles as the host
// settles it after every change.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../resources/ResourceScopes.h"
#include "host/HostSession.h"
#include "host/Project.h"
#include "resources/PluginResources.h"
#include "target/TargetOptions.h"
#include "tools/Registration.h"

class LinkerSession : public ::testing::Test {
protected:
    LinkerSession()
        : session_(std::make_unique<HostSession>([](OptionRegistry& registry) {
              RegisterGeneralOptions(registry);
              RegisterLinkerOptions(registry);
          })),
          project_(Project::Create(*session_, "/projects/demo.vkp")),
          debug(*project_->FindConfiguration("Debug")) {}

    // Selects the list item with this id (a processor code, a model id).
    static void Choose(const COHConf::List& list, int id, Configuration& configuration) {
        list.value(configuration).selected = static_cast<unsigned>(list.descriptor()->PositionOf(id));
    }
    // The processor and memory model, and whether the system is configured
    // through the pages; settled.
    void Target(int processorCode, int modelId, bool dialogs = true) {
        Choose(general::VariantProcessor, processorCode, debug);
        Choose(general::VariantMemory, modelId, debug);
        general::GGEnableConfig.value(debug) = dialogs ? 1 : 0;
        debug.Settle();
    }
    std::vector<std::string> Linker() { return debug.Arguments(*session_->Registry().Find("linker")); }

    ScopedChainModule plugin_{&PluginResourceModule()};
    std::unique_ptr<HostSession> session_;
    std::unique_ptr<Project> project_;
    Configuration& debug;
};

// Processor codes (item ids of "Variant Processor").
inline constexpr int kV0 = 0, kV1 = 1, kV2 = 2, kV3 = 3, kV4 = 4, k2313 = 7, kM103 = 17, kAt94k = 23, kM16 = 26,
                     kM128 = 27, kM64 = 31, kM603 = 19;
