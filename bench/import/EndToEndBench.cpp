// Adding a folder of videos the way the program does it, from the request
// to the saved library: the coordinator walks the folder, two helpers read
// the videos, the results become videos of the library and the library is
// saved. Beside it, the loop of ffprobe and ffmpeg runs a user's script
// makes over the same files, two files at a time as the two helpers work;
// the counter speedup is the loop's time over the program's.
#include "BenchVideos.h"
#include "CommandLoop.h"
#include "support/TemporaryHome.h"
#include "app/ImportBridge.h"
#include "framework/base/ProgramContext.h"
#include "framework/runtime/Application.h"
#include "framework/runtime/Timer.h"
#include "import/coordinator/ImportManager.h"
#include "library/LibraryClass.h"
#include "model/FileLocation.h"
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

// A new, empty library of the type, current in a program context of its
// own below a temporary home.
class NewLibrary final {
public:
    explicit NewLibrary(std::int32_t type)
    {
        const std::string media = m_media.path();
        std::filesystem::create_directories(media + "/All Videos");
        std::filesystem::create_directories(media + "/Trash");
        auto library = std::make_shared<library::LibraryClass>("Benchmark", type,
            model::FileLocation(fw::FolderItem(media + "/All Videos")), model::FileLocation(fw::FolderItem(media + "/Trash")), 1);
        Variables::state().LibraryData = { library };
        Variables::state().LibraryIndex = 0;
        Variables::state().LibraryCurrent = library;
        Variables::CreateDirectories(true);
        Variables::LoadDatabase();
        std::filesystem::create_directories(Variables::LibraryDataFolder()->NativePath());
    }

    [[nodiscard]] static std::size_t videos() { return Variables::state().MovieData.front()->itemMovs.size(); }
    [[nodiscard]] static bool saved()
    {
        return std::filesystem::exists(Variables::LibraryDataFolder()->NativePath() + "/Movarn Library");
    }

private:
    bench::TemporaryHome m_home;
    fw::ScopedProgramContext m_context;
    bench::TemporaryFolder m_media;
};

// Imports the folder through the coordinator and its bridge to the
// results, as the start-up window holds them; answers the seconds from the
// request until the run after the batch has saved the library.
double import_folder(const std::string& folder)
{
    import::ImportManager manager;
    manager.updater_program = MOVARN_UPDATER;
    app::ImportBridge bridge(manager);
    fw::program_context().install<import::ResultsCoordinator>(
        std::shared_ptr<import::ResultsCoordinator>(std::shared_ptr<void>(), &bridge));
    bool done = false;
    const auto handled = manager.ImportCompleted;
    manager.ImportCompleted = [&done, handled](std::int32_t result, std::int32_t imported, std::int32_t errors) {
        handled(result, imported, errors);
        done = true;
    };
    fw::Timer watcher;
    watcher.Action = [&done] {
        if (done)
            fw::Application::current()->Quit();
    };
    watcher.SetPeriod(5);
    watcher.SetMode(fw::TimerMode::Multiple);
    const auto start = std::chrono::steady_clock::now();
    manager.import_item(fw::FolderItem(folder), 1);
    manager.run();
    fw::Application::current()->run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    watcher.SetMode(fw::TimerMode::Off);
    fw::program_context().uninstall<import::ResultsCoordinator>(&bridge);
    return seconds;
}

void BM_EndToEnd(benchmark::State& state)
{
    const int count = bench::video_count();
    const auto files = bench::bench_videos(count);
    if (files.empty()) {
        state.SkipWithError("cannot make the videos (is ffmpeg installed?)");
        return;
    }
    const auto type = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        double seconds = 0;
        {
            const NewLibrary library(type);
            seconds = import_folder(bench::bench_video_folder(count));
            if (NewLibrary::videos() != files.size() || !NewLibrary::saved())
                state.SkipWithError("the library does not hold every video, saved");
            state.counters["videos"] = static_cast<double>(NewLibrary::videos());
        }
        bench::TemporaryFolder out;
        const bench::LoopResult loop = bench::run_command_loop(files, out.path(), 2);
        if (loop.failures)
            state.SkipWithError("the command loop failed");
        state.SetIterationTime(seconds);
        state.counters["files_per_s"] = static_cast<double>(files.size()) / seconds;
        state.counters["loop_s"] = loop.seconds;
        state.counters["speedup"] = loop.seconds / seconds;
    }
}

}

BENCHMARK(BM_EndToEnd)->ArgName("library_type")->Arg(library::library_type::keep_in_place)
    ->Arg(library::library_type::copy_to_library)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
