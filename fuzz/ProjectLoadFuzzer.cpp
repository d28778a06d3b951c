// Loads arbitrary bytes as a project file. Whatever the bytes, loading either
// succeeds or ends in a HostError; a loaded project must then save, and give
// every tool's command line, without failing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "host/CommandLine.h"
#include "host/HostError.h"
#include "host/HostSession.h"
#include "host/Project.h"
#include "sdk/VekBase.h"

extern "C" VekBase* CreateVekDLL();

namespace {

HostSession& session() {
    // The plug-in's code is linked in; it registers its options once, as
    // when the IDE loads it.
    static HostSession* shared = new HostSession(
        [](OptionRegistry& registry) {
            std::unique_ptr<VekBase> target(CreateVekDLL());
            target->RegisterOptions(&registry);
        },
        HostSettings{"C:\\Toolkit", "C:\\Projects\\fuzz"});
    return *shared;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<Project> project;
    try {
        project = Project::Parse(session(), "fuzz.vkp", bytes);
    } catch (const HostError&) {
        return 0;
    }
    std::string saved = project->ToXml();
    for (const auto& configuration : project->Configurations())
        for (const HostCategory* tool : ToolsInBuildOrder(session().Registry())) configuration->Arguments(*tool);
    // What was saved reads back.
    Project::Parse(session(), "fuzz.vkp", saved);
    session().TakeMessages();
    session().TakeLog();
    return 0;
}
