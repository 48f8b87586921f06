// Applying a batch's results to a library of 100,000 videos: the run that
// turns the helpers' result records into videos of the library, makes the
// batch's row and saves the library, for 1,000 and 10,000 records. The
// main window is not open, so the shown row is not sorted again.
#include "BenchVideos.h"
#include "SyntheticLibrary.h"
#include "support/TemporaryHome.h"
#include "framework/base/ProgramContext.h"
#include "import/exchange/ResultFileWriter.h"
#include "import/exchange/ResultRecords.h"
#include "import/results/ImportRun.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "store/library_store/LibraryDatabase.h"
#include "store/library_store/LibraryFolders.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace movarn;

constexpr std::size_t kLibraryVideos = 100'000;

// The synthetic library, current, saved with its fixed rows as a library
// in use holds them.
class LargeLibrary final {
public:
    LargeLibrary()
    {
        auto library = std::make_shared<library::LibraryClass>();
        library->name = "Benchmark";
        Variables::state().LibraryData = { library };
        Variables::state().LibraryCurrent = library;
        Variables::CreateDirectories(true);
        tools::make_synthetic_library(kLibraryVideos, kLibraryVideos / 100, 11);
        Variables::SaveDatabase();
        Variables::LoadDatabase();
        Variables::SaveDatabase();
        data = Variables::LibraryDataFolder()->NativePath();
        std::filesystem::copy_file(data + "/Movarn Library", m_saved.path() + "/Movarn Library");
    }

    // Loads the library as it was saved before any batch.
    void load_as_made() const
    {
        std::filesystem::copy_file(m_saved.path() + "/Movarn Library", data + "/Movarn Library",
            std::filesystem::copy_options::overwrite_existing);
        Variables::LoadDatabase();
    }

    std::string data;

private:
    bench::TemporaryHome m_home;
    fw::ScopedProgramContext m_context;
    bench::TemporaryFolder m_saved;
};

// One result file of that many records of new files, as two helpers
// would have written them.
bool write_results(const std::string& data, std::int64_t count)
{
    auto writer = import::ResultFileWriter::open(fw::FolderItem(data + "/Movarn Update 1"), 4, false);
    if (!writer.ok())
        return false;
    for (std::int64_t i = 0; i < count; ++i) {
        import::FileRecord record;
        record.header.name = "clip " + std::to_string(i) + ".mp4";
        record.path = "Computer:Users:bench:Movies:Batch:" + record.header.name;
        record.hash = 0x9e3779b97f4a7c15ULL * static_cast<std::uint64_t>(i + 1);
        record.size = 50'000'000 + static_cast<std::uint64_t>(i);
        record.time = 60'000 + static_cast<std::int32_t>(i % 1000);
        record.width = 1280;
        record.height = 720;
        record.type = 1;
        record.texts.author = "Bench Author";
        if (!writer.value().write(record).ok())
            return false;
    }
    return true;
}

void BM_ApplyResults(benchmark::State& state)
{
    static const LargeLibrary library;
    const std::int64_t count = state.range(0);
    for (auto _ : state) {
        library.load_as_made();
        const std::size_t before = Variables::state().MovieData.front()->itemMovs.size();
        if (!write_results(library.data, count)) {
            state.SkipWithError("cannot write the result file");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        import::process_update_files(true);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        const std::size_t videos = Variables::state().MovieData.front()->itemMovs.size();
        if (videos != before + static_cast<std::size_t>(count))
            state.SkipWithError("the run did not add every record");
    }
}

}

BENCHMARK(BM_ApplyResults)->Arg(1'000)->Arg(10'000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
