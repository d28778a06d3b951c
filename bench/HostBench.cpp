// Speed of the host's everyday work with the real plug-in: loading it and
// registering its options, creating and settling a configuration, the tools'
// command lines (and the linker's with memory symbols), and saving and
// loading a project of 1,000 configurations beside what pugixml alone needs
// to parse and print the same file.
// The figures grow with every option the plug-in registers: each benchmark
// carries the number of registered options as its "options" counter, so that
// runs compare.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "OptionCount.h"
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
    CountOptions(state, HostSession(VEK_PLUGIN_PATH, settings()));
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
    CountOptions(state, session);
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
    CountOptions(state, session);
}
BENCHMARK(ToolArguments)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// What a build asks for: the command lines of every tool of a settled
// configuration.
void AllToolArguments(benchmark::State& state) {
    HostSession session(VEK_PLUGIN_PATH, settings());
    auto project = Project::Create(session, scratchFile("all"));
    Configuration& debug = *project->FindConfiguration("Debug");
    std::vector<const HostCategory*> tools = ToolsInBuildOrder(session.Registry());
    size_t arguments = 0;
    for (auto _ : state) {
        arguments = 0;
        for (const HostCategory* tool : tools) {
            auto list = debug.Arguments(*tool);
            arguments += list.size();
            benchmark::DoNotOptimize(list.data());
        }
    }
    state.counters["tools"] = static_cast<double>(tools.size());
    state.counters["arguments"] = static_cast<double>(arguments);
    CountOptions(state, session);
}
BENCHMARK(AllToolArguments)->Unit(benchmark::kMicrosecond);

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
    CountOptions(state, session);
}
BENCHMARK(LinkerArgumentsWithMemorySymbols)->Unit(benchmark::kMicrosecond);

// The project of 1,000 configurations (every other one a debug one) both
// benchmarks below read, written once.
class ThousandConfigurations {
public:
    static const std::filesystem::path& File() {
        static ThousandConfigurations project;
        return project.file_;
    }
    ThousandConfigurations(const ThousandConfigurations&) = delete;
    ThousandConfigurations& operator=(const ThousandConfigurations&) = delete;

private:
    ThousandConfigurations() : file_(scratchFile("thousand")) {
        HostSession session(VEK_PLUGIN_PATH, settings());
        auto project = Project::Create(session, file_);
        for (int i = 2; i < 1000; ++i) project->AddConfiguration("Config" + std::to_string(i), i % 2 == 0);
        project->Save();
    }
    ~ThousandConfigurations() { std::filesystem::remove(file_); }

    std::filesystem::path file_;
};

// Peak resident memory from here on: the high-water mark is reset where
// Linux allows it, so that only the measured work counts.
void resetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Seconds per save and load, for the ratio to pugixml reported beside it.
double saveAndLoadSeconds = 0;

void SaveAndLoadThousandConfigurations(benchmark::State& state) {
    const std::filesystem::path& file = ThousandConfigurations::File();
    HostSession session(VEK_PLUGIN_PATH, settings());
    resetPeakResident();
    std::chrono::duration<double> elapsed{}, loading{}, saving{};
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto project = Project::Load(session, file);
        auto loaded = std::chrono::steady_clock::now();
        project->Save();
        auto saved = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(project->Configurations().size());
        project.reset();
        elapsed += std::chrono::steady_clock::now() - start;
        loading += loaded - start;
        saving += saved - loaded;
    }
    auto perIteration = [&](std::chrono::duration<double> total) {
        return total.count() / static_cast<double>(state.iterations());
    };
    saveAndLoadSeconds = perIteration(elapsed);
    state.counters["load_ms"] = perIteration(loading) * 1000;
    state.counters["save_ms"] = perIteration(saving) * 1000;
    state.counters["max_rss_MB"] = peakResidentMegabytes();
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(file)) / (1024.0 * 1024.0);
    CountOptions(state, session);
}
BENCHMARK(SaveAndLoadThousandConfigurations)->Unit(benchmark::kMillisecond)->Iterations(5);

// pugixml alone on the same file: parsed as a project is read, printed as a
// project is written. "ratio" is the save and load above over this.
void PugixmlParseAndPrintThousandConfigurations(benchmark::State& state) {
    const std::filesystem::path& file = ThousandConfigurations::File();
    std::filesystem::path copy = scratchFile("pugixml");
    constexpr unsigned kParseOptions =
        pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_comments | pugi::parse_pi;
    std::chrono::duration<double> elapsed{};
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        pugi::xml_document document;
        if (!document.load_file(file.c_str(), kParseOptions)) state.SkipWithError("pugixml cannot parse the project");
        if (!document.save_file(copy.c_str(), "  ", pugi::format_indent, pugi::encoding_utf8))
            state.SkipWithError("pugixml cannot print the project");
        elapsed += std::chrono::steady_clock::now() - start;
    }
    std::filesystem::remove(copy);
    if (saveAndLoadSeconds > 0)
        state.counters["ratio"] = saveAndLoadSeconds / (elapsed.count() / static_cast<double>(state.iterations()));
    CountOptions(state, HostSession(VEK_PLUGIN_PATH, settings()));
}
BENCHMARK(PugixmlParseAndPrintThousandConfigurations)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
