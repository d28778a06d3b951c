// Speed of the answers a user waits for when an option is greyed out: the
// search for what turns it on, behind `vekhost explain` and behind a
// refused `vekhost set`. It changes every other option of every tool, one
// value at a time, on a scratch copy of the configuration and settles it
// each time, so it grows with the number of options and their choices.
// Goal: well under a second for any option with every tool registered.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "OptionCount.h"
#include "host/Assignments.h"
#include "host/Configuration.h"
#include "host/EnablingFinder.h"
#include "host/HostError.h"
#include "host/HostRegistry.h"
#include "host/HostSession.h"
#include "host/OptionInspector.h"
#include "host/Project.h"

namespace {

std::filesystem::path scratchFile(const char* name) {
    return std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()) + ".vkp");
}

// A greyed-out option of each tool and kind of rule, with what makes it so.
struct Greyed {
    const char* option;
    std::vector<Assignments::Assignment> setup;
};
const Greyed kGreyed[] = {
    {"AMaxErrNum", {}},                                         // a check box (assembler)
    {"OutputFormat", {}},                                       // a radio choice (linker)
    {"OXSysConfig", {}},                                        // the processor: 28 parts turn it on
    {"CCEepromUtil", {{"Variant Processor", "--cpu=m128"}}},    // the processor again (compiler)
    {"CCConstInRAM", {}},                                       // no single change: the whole search
    {"JtagIceJtagFreqManually", {{"Driver", "JTAG emulator"}}}  // a button without a label (debugger)
};

struct Setting {
    HostSession session{VEK_PLUGIN_PATH, HostSettings{"C:\\Toolkit", "C:\\Projects\\bench"}};
    std::unique_ptr<Project> project = Project::Create(session, scratchFile("explain"));
    Configuration& debug = *project->FindConfiguration("Debug");
    size_t options = debug.Options().size();
};

void FindWhatTurnsAnOptionOn(benchmark::State& state) {
    const Greyed& greyed = kGreyed[state.range(0)];
    Setting setting;
    Assignments(greyed.setup).ApplyTo(setting.session, setting.debug);
    const COHOptionDescriptor* descriptor = setting.session.Registry().RequireDescriptor(greyed.option);
    size_t enablers = 0;
    for (auto _ : state) {
        std::vector<Enabler> found = EnablingFinder(setting.session, setting.debug).Find(descriptor);
        enablers = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.SetLabel(greyed.option);
    state.counters["options"] = static_cast<double>(setting.options);
    state.counters["enablers"] = static_cast<double>(enablers);
}
BENCHMARK(FindWhatTurnsAnOptionOn)->DenseRange(0, std::size(kGreyed) - 1)->Unit(benchmark::kMillisecond);

// `vekhost set P SegmentMap=0` on a new project: the value is refused
// (nothing is set while the listing is off), and the refusal names what
// greys it out, as the command does.
void RefusedSet(benchmark::State& state) {
    Setting setting;
    const Assignments refused(std::vector<Assignments::Assignment>{{"SegmentMap", "0"}});
    std::string message;
    for (auto _ : state) {
        try {
            refused.ApplyTo(setting.session, setting.debug);
        } catch (const DisabledOptionError& error) {
            EnablingFinder finder(setting.session, setting.debug);
            message = error.Because(EnablingFinder::Reason(finder.Find(error.Descriptor())));
        }
        benchmark::DoNotOptimize(message.data());
    }
    state.counters["options"] = static_cast<double>(setting.options);
}
BENCHMARK(RefusedSet)->Unit(benchmark::kMillisecond);

// What `vekhost explain` asks besides the search: every fact of the option
// (its range found by offering a text that is no number) and its tool's
// arguments each with the option that gave it.
void ExplainFacts(benchmark::State& state) {
    Setting setting;
    const COHOptionDescriptor* descriptor = setting.session.Registry().RequireDescriptor("linker:PageLength");
    const HostCategory& linker = *setting.session.Registry().CategoryOf(descriptor);
    for (auto _ : state) {
        OptionFacts facts = OptionInspector(setting.session, setting.debug, true).Inspect(descriptor);
        std::vector<Configuration::Argument> arguments = setting.debug.AttributedArguments(linker);
        benchmark::DoNotOptimize(facts.value.data());
        benchmark::DoNotOptimize(arguments.data());
    }
    CountOptions(state, setting.session);
}
BENCHMARK(ExplainFacts)->Unit(benchmark::kMillisecond);

}  // namespace
