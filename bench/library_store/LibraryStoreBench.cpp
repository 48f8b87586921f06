// Saving and loading the current library through the library store, as the
// program does after a change and at start-up: the whole file written
// through the safe replacement, and the whole load with its recovery,
// conversions and fixed rows. The library is the synthetic one of the
// database benchmarks. LoadDatabaseFreshProcess pays what a user pays at
// start-up: each load runs in a new process of this program, with cold
// caches of its own (the allocator, the code, the locale data); its
// load_ms counter is the load alone, measured inside that process.
// Usage: library_store_bench [--videos=N[,N...]] [benchmark options]

#include "SyntheticLibrary.h"
#include "support/TemporaryHome.h"
#include "support/VideoCounts.h"
#include "core/ProgramFolder.h"
#include "framework/base/ProgramContext.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "store/Settings.h"
#include "store/library_store/LibraryDatabase.h"
#include "store/library_store/LibraryFolders.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using namespace movarn;

// The argument that makes a run of this program one load, for the fresh
// process benchmark.
constexpr std::string_view kLoadOnce = "--load-once=";

// Makes the library named "Benchmark" the current one of the program state.
void make_benchmark_library_current()
{
    auto library = std::make_shared<library::LibraryClass>();
    library->name = "Benchmark";
    Variables::state().LibraryData = { library };
    Variables::state().LibraryCurrent = library;
}

// One library of that many videos, current, saved, loaded and saved
// again, so that its file holds the fixed rows as a library in use does.
class BenchLibrary final {
public:
    explicit BenchLibrary(std::size_t videos)
    {
        make_benchmark_library_current();
        Variables::CreateDirectories(true);
        tools::make_synthetic_library(videos, videos / 100, 7);
        Variables::SaveDatabase();
        Variables::LoadDatabase();
        Variables::SaveDatabase();
    }

    [[nodiscard]] static double file_size()
    {
        const auto data = Variables::LibraryDataFolder();
        return static_cast<double>(std::filesystem::file_size(data->NativePath() + "/Movarn Library"));
    }

private:
    bench::TemporaryHome m_home;
    fw::ScopedProgramContext m_context;
};

double peak_memory_mib()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The run of this program as one load at start-up: loads the current
// library of the home folder the parent set up, checks that it holds the
// videos, and writes the milliseconds the load took.
int load_once(std::size_t videos)
{
    const fw::ScopedProgramContext context;
    make_benchmark_library_current();
    const auto start = std::chrono::steady_clock::now();
    Variables::LoadDatabase();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (Variables::state().MovieData.front()->itemMovs.size() != videos)
        return 1;
    std::printf("%f\n", took.count());
    return 0;
}

// Runs this program as one load; answers the load's milliseconds, or a
// negative number when the child failed.
double load_in_fresh_process(std::size_t videos)
{
    const std::string argument = std::string(kLoadOnce) + std::to_string(videos);
    int output[2];
    if (::pipe(output) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_addclose(&actions, output[0]);
    char* const child_argv[] = { const_cast<char*>("library_store_bench"), const_cast<char*>(argument.c_str()), nullptr };
    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, "/proc/self/exe", &actions, nullptr, child_argv, environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    std::string text;
    char buffer[64];
    for (ssize_t got; (got = ::read(output[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(output[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::strtod(text.c_str(), nullptr);
}

void SaveDatabase(benchmark::State& state)
{
    const BenchLibrary library(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        if (!Variables::SaveDatabase())
            state.SkipWithError("the library was not saved");
    }
    state.counters["file_MiB"] = BenchLibrary::file_size() / (1024.0 * 1024.0);
    state.counters["peak_MiB"] = peak_memory_mib();
}

void LoadDatabase(benchmark::State& state)
{
    const BenchLibrary library(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        // Loading at start-up finds no library to release first.
        state.PauseTiming();
        Variables::state().MovieData.clear();
        state.ResumeTiming();
        Variables::LoadDatabase();
        benchmark::DoNotOptimize(Variables::state().MovieData.front()->itemMovs.size());
    }
    if (Variables::state().MovieData.front()->itemMovs.size() != static_cast<std::size_t>(state.range(0)))
        state.SkipWithError("the library did not load whole");
    state.counters["file_MiB"] = BenchLibrary::file_size() / (1024.0 * 1024.0);
    state.counters["peak_MiB"] = peak_memory_mib();
}

void LoadDatabaseFreshProcess(benchmark::State& state)
{
    const auto videos = static_cast<std::size_t>(state.range(0));
    const BenchLibrary library(videos);
    double load_ms = 0;
    for (auto _ : state) {
        const double took = load_in_fresh_process(videos);
        if (took < 0)
            state.SkipWithError("the load in a fresh process failed");
        load_ms += took;
    }
    state.counters["load_ms"] = benchmark::Counter(load_ms, benchmark::Counter::kAvgIterations);
    state.counters["file_MiB"] = BenchLibrary::file_size() / (1024.0 * 1024.0);
}

}

int main(int argc, char** argv)
{
    if (argc == 2 && std::string_view(argv[1]).starts_with(kLoadOnce))
        return load_once(static_cast<std::size_t>(std::strtoull(argv[1] + kLoadOnce.size(), nullptr, 10)));
    for (const std::int64_t videos : bench::take_video_counts(argc, argv, { 100'000 })) {
        benchmark::RegisterBenchmark("SaveDatabase", SaveDatabase)->Arg(videos)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("LoadDatabase", LoadDatabase)->Arg(videos)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("LoadDatabaseFreshProcess", LoadDatabaseFreshProcess)
            ->Arg(videos)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
