// Speed of writing a build. In process: the build plan and ninja file of a
// project, which grow linearly with its files. As whole processes, side by
// side on the same machine: `vekhost ninja` for a project of 1,000 source
// files against CMake's configure and generate (Ninja generator, compile
// commands exported) of the same 1,000 files with an AVR tool-chain file
// that skips the compiler checks. bench/ninja-vs-cmake.sh runs the two
// several times and prints their medians and the ratio.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "OptionCount.h"
#include "host/BuildFiles.h"
#include "host/BuildPlan.h"
#include "host/HostSession.h"
#include "host/Project.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The mix of a typical project: mostly C, some C++, some assembler.
std::string sourceName(int index) {
    const char* extension = index % 10 == 0 ? ".s90" : index % 10 == 1 ? ".cpp" : ".c";
    return "f" + std::to_string(10000 + index).substr(1) + extension;
}

// A directory with `files` empty sources, stand-in tool programs, a project
// naming the sources and a CMake project naming the same ones.
class Workspace {
public:
    static const Workspace& Of(int files) {
        static std::map<int, std::unique_ptr<Workspace>> made;
        auto& slot = made[files];
        if (!slot) slot.reset(new Workspace(files));
        return *slot;
    }
    ~Workspace() { fs::remove_all(root_); }

    const fs::path& Root() const { return root_; }
    fs::path Project() const { return root_ / "bench.vkp"; }
    fs::path Toolkit() const { return root_ / "toolkit"; }

private:
    explicit Workspace(int files)
        : root_(fs::temp_directory_path() /
                ("vek-build-bench-" + std::to_string(getpid()) + "-" + std::to_string(files))) {
        fs::remove_all(root_);
        fs::create_directories(root_ / "src");
        fs::create_directories(Toolkit() / "bin");
        for (const char* program : {"zokavr.exe", "zasavr.exe", "klune.exe"}) {
            fs::path path = Toolkit() / "bin" / program;
            std::ofstream(path) << "#!/bin/sh\n";
            fs::permissions(path, fs::perms::owner_all);
        }
        HostSession session(VEK_PLUGIN_PATH, HostSettings{Toolkit().string(), std::nullopt});
        auto project = Project::Create(session, Project());
        std::ofstream cmake(root_ / "CMakeLists.txt");
        cmake << "cmake_minimum_required(VERSION 3.22)\nproject(bench LANGUAGES C CXX ASM)\n"
              << "add_executable(bench\n";
        for (int i = 0; i < files; ++i) {
            std::ofstream(root_ / "src" / sourceName(i));
            project->Files().Add("$PROJ_DIR$\\src\\" + sourceName(i), "Source");
            cmake << "  src/" << sourceName(i) << "\n";
        }
        cmake << ")\n";
        project->Save();
        std::ofstream toolchain(root_ / "avr.cmake");
        toolchain << "set(CMAKE_SYSTEM_NAME Generic)\nset(CMAKE_SYSTEM_PROCESSOR avr)\n"
                  << "set(CMAKE_C_COMPILER " << (Toolkit() / "bin/zokavr.exe").string() << ")\n"
                  << "set(CMAKE_CXX_COMPILER " << (Toolkit() / "bin/zokavr.exe").string() << ")\n"
                  << "set(CMAKE_ASM_COMPILER " << (Toolkit() / "bin/zasavr.exe").string() << ")\n"
                  << "foreach(language C CXX ASM)\n"
                  << "  set(CMAKE_${language}_COMPILER_FORCED TRUE)\n"
                  << "  set(CMAKE_${language}_COMPILER_WORKS TRUE)\n"
                  << "  set(CMAKE_${language}_COMPILER_ID_RUN TRUE)\n"
                  << "endforeach()\n"
                  << "set(CMAKE_ASM_SOURCE_FILE_EXTENSIONS s90)\n"
                  << "set(CMAKE_EXECUTABLE_SUFFIX .d90)\n";
    }

    fs::path root_;
};

struct ProcessTime {
    double seconds;     // wall clock, start-up included
    double cpuSeconds;  // user and system time of the process
};

// Runs a program to its end with its output thrown away.
ProcessTime runProcess(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot run " + command[0]);
    int status = 0;
    struct rusage usage {};
    wait4(child, &status, 0, &usage);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(command[0] + " failed");
    auto cpu = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return {seconds, cpu(usage.ru_utime) + cpu(usage.ru_stime)};
}

// Times a whole process per iteration by hand (so that what is cleared
// between runs is not counted) and reports its processor time as well.
void timeProcess(benchmark::State& state, const std::vector<std::string>& command,
                 const std::function<void()>& prepare) {
    double cpuSeconds = 0;
    for (auto _ : state) {
        prepare();
        ProcessTime time = runProcess(command);
        state.SetIterationTime(time.seconds);
        cpuSeconds += time.cpuSeconds;
    }
    state.counters["process_cpu_ms"] = benchmark::Counter(cpuSeconds * 1000, benchmark::Counter::kAvgIterations);
}

// In process: plan and ninja file of the Debug configuration.
void BuildPlanAndNinjaFile(benchmark::State& state) {
    const Workspace& workspace = Workspace::Of(static_cast<int>(state.range(0)));
    HostSession session(VEK_PLUGIN_PATH, HostSettings{workspace.Toolkit().string(), std::nullopt});
    auto project = Project::Load(session, workspace.Project());
    TargetTools tools = TargetTools::Of(*session.Target());
    ToolLocator locator(tools, workspace.Toolkit().string());
    PathMapping paths(workspace.Root(), project->Location().baseDirectory);
    Configuration& debug = *project->FindConfiguration("Debug");
    for (auto _ : state) {
        BuildPlan plan(debug, project->Files().Files(), tools, locator, paths);
        std::string text = NinjaFile(plan, NinjaFileOptions{"bench", "", workspace.Root()});
        benchmark::DoNotOptimize(text.data());
    }
    CountOptions(state, session);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BuildPlanAndNinjaFile)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Whole processes, each with a new output: CMake gets a new build
// directory, vekhost a new ninja file (an unchanged one would not be
// written at all).
void VekhostNinjaProcess(benchmark::State& state) {
    const Workspace& workspace = Workspace::Of(1000);
    fs::path output = workspace.Root() / "build.ninja";
    timeProcess(state,
                {VEKHOST_PATH, "--toolkit-dir", workspace.Toolkit().string(), "ninja", workspace.Project().string(),
                 "-o", output.string()},
                [&] { fs::remove(output); });
    CountOptions(state, HostSession(VEK_PLUGIN_PATH, HostSettings{workspace.Toolkit().string(), std::nullopt}));
}
BENCHMARK(VekhostNinjaProcess)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void CMakeConfigureGenerateProcess(benchmark::State& state) {
    const Workspace& workspace = Workspace::Of(1000);
    fs::path build = workspace.Root() / "cmake-build";
    timeProcess(
        state,
        {"cmake", "-S", workspace.Root().string(), "-B", build.string(), "-G", "Ninja",
         "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON", "-DCMAKE_TOOLCHAIN_FILE=" + (workspace.Root() / "avr.cmake").string()},
        [&] { fs::remove_all(build); });
}
BENCHMARK(CMakeConfigureGenerateProcess)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
