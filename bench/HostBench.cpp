// Speed of the host's everyday work with the real plug-in: loading it and
// registering its options, creating and settling a configuration, one tool's
// command line (and the linker's with memory symbols), and saving and
// loading a project of 1,000 configurations.
// The figures grow with every tool the plug-in registers.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include "host/CommandLine.h"
#include "host/HostSession.h"
#include "host/OptionEditor.h"
#include "host/Project.h"

namespace {

HostSettings settings() {
    return HostSettings{"C:\\Toolkit", "C:\\Projects\\bench"};
}

std::filesystem::path scratchFile(const char* name) {
    return std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()) + ".vkp");
}

// The first load of the process: mapping the library and its dependencies,
// building every option declaration and the device table, registering.
// Timed once, before any benchmark has loaded the plug-in.
const double kFirstLoadMilliseconds = [] {
    auto start = std::chrono::steady_clock::now();
    HostSession session(VEK_PLUGIN_PATH, settings());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}();

void LoadPluginAndRegisterOptions(benchmark::State& state) {
    // The first load maps the library; later ones find it mapped, as an IDE
    // that opens a second workspace does.
    state.counters["first_load_ms"] = kFirstLoadMilliseconds;
    for (auto _ : state) {
        HostSession session(VEK_PLUGIN_PATH, settings());
        benchmark::DoNotOptimize(session.Registry().Categories().size());
    }
}
BENCHMARK(LoadPluginAndRegisterOptions)->Unit(benchmark::kMicrosecond);

void CreateAndSettleConfiguration(benchmark::State& state) {
    HostSession session(VEK_PLUGIN_PATH, settings());
    auto project = Project::Create(session, scratchFile("settle"));
    ProjectLocation location = project->Location();
    for (auto _ : state) {
        Configuration configuration(session.Registry(), location, "Debug", true);
        benchmark::DoNotOptimize(configuration.Settle());
    }
    state.counters["options"] = static_cast<double>(project->Configurations()[0]->Options().size());
}
BENCHMARK(CreateAndSettleConfiguration)->Unit(benchmark::kMicrosecond);

void ToolArguments(benchmark::State& state) {
    HostSession session(VEK_PLUGIN_PATH, settings());
    auto project = Project::Create(session, scratchFile("args"));
    Configuration& debug = *project->FindConfiguration("Debug");
    std::vector<const HostCategory*> tools = ToolsInBuildOrder(session.Registry());
    const HostCategory& tool = *tools.at(static_cast<size_t>(state.range(0)));
    size_t arguments = 0;
    for (auto _ : state) {
        auto list = debug.Arguments(tool);
        arguments = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.SetLabel(tool.ToolName());
    state.counters["arguments"] = static_cast<double>(arguments);
}
BENCHMARK(ToolArguments)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The linker's longest everyday command line: a part configured through the
// option pages, whose memory symbols and template command file the linker
// gets along with its runtime library.
void LinkerArgumentsWithMemorySymbols(benchmark::State& state) {
    HostSession session(VEK_PLUGIN_PATH, settings());
    auto project = Project::Create(session, scratchFile("symbols"));
    Configuration& debug = *project->FindConfiguration("Debug");
    OptionEditor editor(session, debug);
    editor.Set("Variant Processor", "--cpu=m128");
    editor.Set("Variant Memory", "Small");
    const HostCategory& linker = *session.Registry().Find("linker");
    size_t arguments = 0;
    for (auto _ : state) {
        auto list = debug.Arguments(linker);
        arguments = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["arguments"] = static_cast<double>(arguments);
}
BENCHMARK(LinkerArgumentsWithMemorySymbols)->Unit(benchmark::kMicrosecond);

void SaveAndLoadThousandConfigurations(benchmark::State& state) {
    HostSession session(VEK_PLUGIN_PATH, settings());
    std::filesystem::path file = scratchFile("thousand");
    {
        auto project = Project::Create(session, file);
        for (int i = 2; i < 1000; ++i) project->AddConfiguration("Config" + std::to_string(i), i % 2 == 0);
        project->Save();
    }
    for (auto _ : state) {
        auto project = Project::Load(session, file);
        project->Save();
        benchmark::DoNotOptimize(project->Configurations().size());
    }
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(file)) / (1024.0 * 1024.0);
    std::filesystem::remove(file);
}
BENCHMARK(SaveAndLoadThousandConfigurations)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
