// A multi-line field of many lines: its command line must take time in
// proportion to the lines (the complexity line of the report shows the fit),
// as loading and saving the project do. Splitting the text into lines used
// to copy the rest of the text for every line: 400,000 lines took 10 s.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "OptionCount.h"
#include "host/HostRegistry.h"
#include "host/HostSession.h"
#include "host/Project.h"

namespace {

// A project whose assembler defines (ADefines, one argument per line) hold
// the given number of lines in its Debug configuration.
std::unique_ptr<Project> projectWithLines(HostSession& session, int lines) {
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("vek-bench-lines-" + std::to_string(getpid()) + ".vkp");
    std::string xml = Project::Create(session, file)->ToXml();
    std::string states;
    for (int i = 0; i < lines; ++i) states += "<state>SYMBOL_" + std::to_string(i) + "=1</state>";
    const std::string empty = "<name>ADefines</name>\n        <state></state>";
    xml.replace(xml.find(empty), empty.size(), "<name>ADefines</name>" + states);
    return Project::Parse(session, file, xml);
}

void ArgumentsOfAManyLineField(benchmark::State& state) {
    HostSession session(VEK_PLUGIN_PATH, HostSettings{"C:\\Toolkit", "C:\\Projects\\bench"});
    auto project = projectWithLines(session, static_cast<int>(state.range(0)));
    Configuration& debug = *project->FindConfiguration("Debug");
    const HostCategory& assembler = *session.Registry().Find("assembler");
    size_t arguments = 0;
    for (auto _ : state) {
        auto list = debug.Arguments(assembler);
        arguments = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["arguments"] = static_cast<double>(arguments);
    CountOptions(state, session);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ArgumentsOfAManyLineField)
    ->Arg(25'000)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Arg(200'000)
    ->Arg(400'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
