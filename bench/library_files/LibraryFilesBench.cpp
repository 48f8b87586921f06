// What knowing another library's files costs: the fingerprint reader
// (load_hashes), which passes over everything but each video's name,
// address and fingerprint, beside the full reader (load_database) on the
// same file, and the whole file list of that library (load_files_list:
// the reading, the list and its sort). The library is the synthetic one of
// the database benchmarks, one video in a hundred in the Trash.
#include "SyntheticLibrary.h"
#include "support/TemporaryHome.h"
#include "core/ProgramFolder.h"
#include "framework/base/ProgramContext.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "store/DatabaseStream.h"
#include "store/library_store/NewLibraryRows.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using movarn::store::DatabaseStream;

constexpr std::uint32_t kSeed = 7;

// The other library's database file, written once per size.
struct Dataset {
    std::size_t videos { 0 };
    std::string file;
};

Dataset& dataset(std::size_t videos)
{
    static Dataset data;
    if (data.videos == videos)
        return data;
    movarn::tools::make_synthetic_library(videos - videos / 100, videos / 100, kSeed);
    const std::string folder = movarn::core::program_folder().NativePath() + "/Library Caches/Other/Data";
    std::filesystem::create_directories(folder);
    data.videos = videos;
    data.file = folder + "/Movarn Library";
    DatabaseStream out(fw::FolderItem(data.file), DatabaseStream::Create);
    out.save_database();
    out.close();
    movarn::store::start_empty_library();

    // The current library first, the one read second.
    auto& state = movarn::Variables::state();
    state.LibraryData = { std::make_shared<movarn::library::LibraryClass>(), std::make_shared<movarn::library::LibraryClass>() };
    state.LibraryData[1]->name = "Other";
    state.LibraryIndex = 0;
    state.LibraryCurrent = state.LibraryData[0];
    return data;
}

void report(benchmark::State& state, std::size_t read, std::size_t videos)
{
    if (read != videos)
        state.SkipWithError("videos missing");
    state.counters["videos"] = static_cast<double>(videos);
}

void LoadHashes(benchmark::State& state)
{
    const Dataset& data = dataset(static_cast<std::size_t>(state.range(0)));
    std::size_t read = 0;
    for (auto _ : state) {
        std::vector<movarn::store::StoredVideoFile> library_row;
        std::vector<movarn::store::StoredVideoFile> trash;
        DatabaseStream in(fw::FolderItem(data.file), DatabaseStream::Read);
        in.load_hashes(library_row, trash);
        read = library_row.size() + trash.size();
    }
    report(state, read, data.videos);
}

void LoadDatabase(benchmark::State& state)
{
    const Dataset& data = dataset(static_cast<std::size_t>(state.range(0)));
    std::size_t read = 0;
    for (auto _ : state) {
        state.PauseTiming();
        movarn::store::start_empty_library();
        movarn::Variables::state().global_movie_id = 0;
        state.ResumeTiming();
        DatabaseStream in(fw::FolderItem(data.file), DatabaseStream::Read);
        if (!in.load_database())
            state.SkipWithError("the read failed");
        const auto& rows = movarn::Variables::state().MovieData;
        read = rows.front()->itemMovs.size() + rows.back()->itemMovs.size();
    }
    movarn::store::start_empty_library();
    report(state, read, data.videos);
}

void LoadFilesList(benchmark::State& state)
{
    const Dataset& data = dataset(static_cast<std::size_t>(state.range(0)));
    std::size_t read = 0;
    for (auto _ : state) {
        bool answered = false;
        read = DatabaseStream::load_files_list(1, true, answered)->hashes.size();
    }
    report(state, read, data.videos);
}

}

int main(int argc, char** argv)
{
    const movarn::bench::TemporaryHome home;   // the other library's Data folder lies in it
    const fw::ScopedProgramContext program;
    for (const auto& [name, function] : { std::pair { "LoadHashes", &LoadHashes }, std::pair { "LoadDatabase", &LoadDatabase },
             std::pair { "LoadFilesList", &LoadFilesList } })
        benchmark::RegisterBenchmark(name, function)->Arg(100'000)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
