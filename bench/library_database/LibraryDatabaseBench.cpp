// The library database against SQLite, the store a user would otherwise
// pick, on the same terms both ways: a made-up library of realistic videos
// in the program's model is written to our file as SaveDatabase writes it
// (replaced safely, synced to the disk) and to an SQLite table (the rows
// made from the model inside the timed write, one transaction, in the
// journal and sync modes a user would pick: SQLite's default and WAL with
// normal syncing); each is read back whole into the same model (the
// library row's and the Trash's videos with their lists). Repetitions of
// the variants run interleaved at random, so the machine's changing load
// spreads over all of them. Counters give the file sizes and the peak of
// memory allocated while the work ran (our heap plus SQLite's own).
// Usage: library_database_bench [--videos=N] [benchmark options]
#include "HeapPeak.h"
#include "SqliteLibrary.h"
#include "SyntheticLibrary.h"
#include "support/VideoCounts.h"
#include "core/SaveChunkFile.h"
#include "framework/base/ProgramContext.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "store/DatabaseStream.h"
#include "store/library_store/NewLibraryRows.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using movarn::bench::SqliteModes;
using movarn::store::DatabaseStream;

constexpr std::uint32_t kSeed = 7;

std::string scratch_path(const std::string& name)
{
    const auto folder = std::filesystem::temp_directory_path() / ("movarn-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

// Our file as SaveDatabase writes it: through the safe replacement, which
// syncs the new file and its folder to the disk.
bool write_ours(const std::string& path)
{
    return movarn::core::save_chunk_file<DatabaseStream>(fw::FolderItem(path),
        [](DatabaseStream& out) { out.save_database(); })
        .ok();
}

// An SQLite database and the files its modes keep beside it.
void remove_sqlite(const std::string& path)
{
    for (const char* suffix : { "", "-journal", "-wal", "-shm" })
        std::filesystem::remove(path + suffix);
}

// The library being measured: made once into the program state, where the
// writers find it, and written once to each store for the readers.
struct Library {
    std::int64_t videos { 0 };
    std::string our_file;
    std::string sqlite_file;
};

Library& library()
{
    static Library made;
    return made;
}

void make_library(std::int64_t videos)
{
    const auto count = static_cast<std::size_t>(videos);
    // One video in a hundred is in the Trash.
    movarn::tools::make_synthetic_library(count - count / 100, count / 100, kSeed);
    Library& made = library();
    made.videos = videos;
    made.our_file = scratch_path("library");
    made.sqlite_file = scratch_path("library.sqlite");
    write_ours(made.our_file);
    remove_sqlite(made.sqlite_file);
    movarn::bench::write_sqlite(made.sqlite_file, movarn::bench::kSqliteDefault);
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
        state.counters["videos"] = static_cast<double>(library().videos);
    }

private:
    std::int64_t m_base { 0 };
    std::int64_t m_peak { 0 };
};

// A fresh program state for one read, released outside the timing: the
// library made for the writers waits in the state below it.
class ReadTarget {
public:
    void prepare()
    {
        m_state.reset();
        m_state.emplace();
        movarn::store::start_empty_library();
    }
    [[nodiscard]] static std::size_t videos_read()
    {
        const auto& rows = movarn::Variables::state().MovieData;
        return rows.front()->itemMovs.size() + rows.back()->itemMovs.size();
    }
    void release() { m_state.reset(); }

private:
    std::optional<fw::ScopedProgramContext> m_state;
};

void WriteOurs(benchmark::State& state)
{
    const std::string path = scratch_path("write");
    PeakMemory memory;
    for (auto _ : state) {
        memory.start();
        if (!write_ours(path))
            state.SkipWithError("the write failed");
        memory.stop();
    }
    memory.report(state, path);
}

void WriteSqlite(benchmark::State& state, const SqliteModes& modes)
{
    const std::string path = scratch_path(std::string("write-") + modes.journal_mode + ".sqlite");
    PeakMemory memory;
    for (auto _ : state) {
        state.PauseTiming();
        remove_sqlite(path);
        state.ResumeTiming();
        memory.start();
        movarn::bench::write_sqlite(path, modes);
        memory.stop();
    }
    memory.report(state, path);
}

void ReadOurs(benchmark::State& state)
{
    ReadTarget target;
    PeakMemory memory;
    std::size_t read = 0;
    for (auto _ : state) {
        state.PauseTiming();
        target.prepare();
        memory.start();
        state.ResumeTiming();

        DatabaseStream in(fw::FolderItem(library().our_file), DatabaseStream::Read);
        if (!in.load_database())
            state.SkipWithError("the read failed");
        memory.stop();
        state.PauseTiming();
        read = ReadTarget::videos_read();
        target.release();
        state.ResumeTiming();
    }
    if (read != static_cast<std::size_t>(library().videos))
        state.SkipWithError("videos missing");
    memory.report(state, library().our_file);
}

void ReadSqlite(benchmark::State& state)
{
    ReadTarget target;
    PeakMemory memory;
    std::size_t read = 0;
    for (auto _ : state) {
        state.PauseTiming();
        target.prepare();
        memory.start();
        state.ResumeTiming();

        (void)movarn::bench::read_sqlite_into_library(library().sqlite_file);
        memory.stop();
        state.PauseTiming();
        read = ReadTarget::videos_read();
        target.release();
        state.ResumeTiming();
    }
    if (read != static_cast<std::size_t>(library().videos))
        state.SkipWithError("videos missing");
    memory.report(state, library().sqlite_file);
}

}

int main(int argc, char** argv)
{
    const std::vector<std::int64_t> sizes = movarn::bench::take_video_counts(argc, argv, { 100'000 });
    // Repetitions of all variants in a random order unless told otherwise.
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    std::string repetitions = "--benchmark_repetitions=5";
    arguments.insert(arguments.begin() + 1, { interleaving.data(), repetitions.data() });
    int count = static_cast<int>(arguments.size());

    const fw::ScopedProgramContext program;
    // One size per run: the made-up library is made once.
    if (sizes.size() != 1) {
        std::fprintf(stderr, "one library size per run (--videos=N)\n");
        return 2;
    }
    make_library(sizes.front());
    const std::string videos = std::to_string(sizes.front());
    const auto add = [&](const std::string& name, auto function) {
        benchmark::RegisterBenchmark((name + "/" + videos).c_str(), function)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(1.0)
            ->UseRealTime();
    };
    add("WriteOurs(fsync)", WriteOurs);
    for (const SqliteModes* modes : { &movarn::bench::kSqliteDefault, &movarn::bench::kSqliteWal })
        add(std::string("WriteSqlite(") + modes->name + ")",
            [modes](benchmark::State& state) { WriteSqlite(state, *modes); });
    add("ReadOurs", ReadOurs);
    add("ReadSqlite", ReadSqlite);

    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("movarn-bench-" + std::to_string(getpid())));
    return 0;
}
