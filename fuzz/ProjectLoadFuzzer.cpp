// Loads arbitrary bytes as a project file. Whatever the bytes, loading either
// succeeds or ends in a HostError. A loaded project must then give each
// tool's command line or a HostError saying why it cannot (a valid project
// may hold a directory that climbs above the base directory: the user hears
// about it, it is no crash), and what it saves must read back and save again
// unchanged. A file read in parts (one configuration at a time) gives the
// same project, or the same refusal, as the file read as one tree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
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

void Require(bool condition) {
    if (!condition) std::abort();
}

// What reading the bytes comes to: the refusal, or the warnings and the
// text a save writes.
std::string outcome(decltype(&Project::Parse) parse, std::string_view bytes) {
    try {
        std::unique_ptr<Project> project = parse(session(), "fuzz.vkp", bytes);
        std::string text;
        for (const std::string& warning : project->Warnings()) text += warning + "\n";
        return text + project->ToXml();
    } catch (const HostError& error) {
        return std::string("refused: ") + error.what();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Require(outcome(&Project::Parse, bytes) == outcome(&Project::ParseWhole, bytes));
    std::unique_ptr<Project> project;
    try {
        project = Project::Parse(session(), "fuzz.vkp", bytes);
    } catch (const HostError&) {
        return 0;
    }
    std::string saved = project->ToXml();
    for (const auto& configuration : project->Configurations())
        for (const HostCategory* tool : ToolsInBuildOrder(session().Registry())) {
            try {
                configuration->Arguments(*tool);
            } catch (const HostError&) {
                // An option that cannot give its arguments, named to the user.
            }
        }
    // What was saved reads back (a HostError here is a finding) and is what
    // a second save writes.
    Require(Project::Parse(session(), "fuzz.vkp", saved)->ToXml() == saved);
    session().TakeMessages();
    session().TakeLog();
    return 0;
}
