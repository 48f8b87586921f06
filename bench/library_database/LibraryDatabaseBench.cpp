// The library database against SQLite, the store a user would otherwise
// pick: a made-up library of realistic videos written to our file and to an
// SQLite table (one transaction), and read back whole (our loader into the
// model; SELECT * into structs). Counters give the file sizes and the peak
// of memory allocated while the work ran (our heap plus SQLite's own).
#include "HeapPeak.h"
#include "SqliteLibrary.h"
#include "SyntheticLibrary.h"
#include "framework/base/ProgramContext.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "store/DatabaseStream.h"
#include "store/library_store/NewLibraryRows.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

namespace {

using movarn::bench::VideoRow;
using movarn::store::DatabaseStream;

constexpr std::uint32_t kSeed = 7;

std::string scratch_path(const std::string& name, std::size_t videos)
{
    const auto folder = std::filesystem::temp_directory_path() / ("movarn-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return (folder / (name + "-" + std::to_string(videos))).string();
}

// The made-up library of one size: in the program state while it is there,
// as flat rows, and written once to each store for the readers.
struct Dataset {
    std::size_t videos { 0 };
    bool library_in_state { false };
    std::vector<VideoRow> rows;
    std::string our_file;
    std::string sqlite_file;
};

void make_library(Dataset& data)
{
    // One video in a hundred is in the Trash.
    movarn::tools::make_synthetic_library(data.videos - data.videos / 100, data.videos / 100, kSeed);
    data.library_in_state = true;
}

bool write_ours(const std::string& path)
{
    DatabaseStream out(fw::FolderItem(path), DatabaseStream::Create);
    out.save_database();
    out.close();
    return out.write_complete();
}

Dataset& dataset(std::size_t videos)
{
    static Dataset data;
    if (data.videos == videos)
        return data;
    data = Dataset {};
    data.videos = videos;
    make_library(data);
    data.rows = movarn::bench::rows_of_current_library();
    data.our_file = scratch_path("library", videos);
    write_ours(data.our_file);
    data.sqlite_file = scratch_path("library.sqlite", videos);
    std::filesystem::remove(data.sqlite_file);
    movarn::bench::write_sqlite(data.sqlite_file, data.rows);
    return data;
}

// Measures the peak of memory allocated between start() and stop().
class PeakMemory {
public:
    void start()
    {
        movarn::bench::reset_heap_peak();
        (void)sqlite3_memory_highwater(1);
        m_base = movarn::bench::heap_live_bytes();
    }
    void stop()
    {
        const std::int64_t used = movarn::bench::heap_peak_bytes() - m_base + sqlite3_memory_highwater(0);
        m_peak = std::max(m_peak, used);
    }
    void report(benchmark::State& state, const std::string& file) const
    {
        state.counters["peak_MB"] = static_cast<double>(m_peak) / 1e6;
        state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
        state.counters["videos"] = static_cast<double>(state.range(0));
    }

private:
    std::int64_t m_base { 0 };
    std::int64_t m_peak { 0 };
};

void WriteOurs(benchmark::State& state)
{
    Dataset& data = dataset(static_cast<std::size_t>(state.range(0)));
    if (!data.library_in_state)
        make_library(data);
    const std::string path = scratch_path("write", data.videos);
    PeakMemory memory;
    for (auto _ : state) {
        memory.start();
        if (!write_ours(path))
            state.SkipWithError("the write failed");
        memory.stop();
    }
    memory.report(state, path);
}

void WriteSqlite(benchmark::State& state)
{
    const Dataset& data = dataset(static_cast<std::size_t>(state.range(0)));
    const std::string path = scratch_path("write.sqlite", data.videos);
    PeakMemory memory;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(path);
        state.ResumeTiming();
        memory.start();
        movarn::bench::write_sqlite(path, data.rows);
        memory.stop();
    }
    memory.report(state, path);
}

void ReadOurs(benchmark::State& state)
{
    Dataset& data = dataset(static_cast<std::size_t>(state.range(0)));
    PeakMemory memory;
    for (auto _ : state) {
        state.PauseTiming();
        // What the library store does before a load.
        movarn::store::start_empty_library();
        movarn::Variables::state().global_movie_id = 0;
        data.library_in_state = false;
        memory.start();
        state.ResumeTiming();

        DatabaseStream in(fw::FolderItem(data.our_file), DatabaseStream::Read);
        if (!in.load_database())
            state.SkipWithError("the read failed");
        memory.stop();
    }
    if (movarn::Variables::state().MovieData.front()->itemMovs.size() + movarn::Variables::state().MovieData.back()->itemMovs.size()
        != data.videos)
        state.SkipWithError("videos missing");
    memory.report(state, data.our_file);
}

void ReadSqlite(benchmark::State& state)
{
    const Dataset& data = dataset(static_cast<std::size_t>(state.range(0)));
    PeakMemory memory;
    std::vector<VideoRow> read;
    for (auto _ : state) {
        state.PauseTiming();
        read = {};
        memory.start();
        state.ResumeTiming();

        read = movarn::bench::read_sqlite(data.sqlite_file);
        memory.stop();
    }
    if (read.size() != data.videos)
        state.SkipWithError("rows missing");
    memory.report(state, data.sqlite_file);
}

}

int main(int argc, char** argv)
{
    const fw::ScopedProgramContext program;
    // By size, so that each made-up library is made once.
    for (const std::int64_t videos : { 100'000, 1'000'000 }) {
        for (const auto& [name, function] : { std::pair { "WriteOurs", &WriteOurs }, std::pair { "WriteSqlite", &WriteSqlite },
                 std::pair { "ReadOurs", &ReadOurs }, std::pair { "ReadSqlite", &ReadSqlite } })
            benchmark::RegisterBenchmark(name, function)->Arg(videos)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("movarn-bench-" + std::to_string(getpid())));
    return 0;
}
