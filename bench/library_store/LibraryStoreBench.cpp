// Saving and loading the current library through the library store, as the
// program does after a change and at start-up: the whole file written
// through the safe replacement, and the whole load with its recovery,
// conversions and fixed rows. The library is the synthetic one of the
// database benchmarks.

#include "SyntheticLibrary.h"
#include "support/TemporaryHome.h"
#include "core/ProgramFolder.h"
#include "framework/base/ProgramContext.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "store/Settings.h"
#include "store/library_store/LibraryDatabase.h"
#include "store/library_store/LibraryFolders.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/resource.h>

namespace {

using namespace movarn;

// One library of that many videos, current, saved, loaded and saved
// again, so that its file holds the fixed rows as a library in use does.
class BenchLibrary final {
public:
    explicit BenchLibrary(std::size_t videos)
    {
        auto library = std::make_shared<library::LibraryClass>();
        library->name = "Benchmark";
        Variables::state().LibraryData = { library };
        Variables::state().LibraryCurrent = library;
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

}

BENCHMARK(SaveDatabase)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadDatabase)->Arg(100'000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
