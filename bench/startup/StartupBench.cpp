// Starting the program until its main window is in view, and quitting it
// until the loop ends, in this process as the program's entry runs it: the
// program's services, the start-up window and its checks, the main window's
// whole opening sequence with the library load and OpenTimer; then Quit,
// which runs the main window's quit sequence and every save. Each run is a
// later start (the preferences exist), of an empty library (0 videos) or of
// a synthetic library of that many videos.
// Usage: startup_bench [--videos=N[,N...]] [benchmark options]

#include "SyntheticLibrary.h"
#include "support/TemporaryHome.h"
#include "support/VideoCounts.h"
#include "app/App.h"
#include "app/LaunchWindow.h"
#include "app/ServiceRegistry.h"
#include "framework/base/ProgramContext.h"
#include "framework/runtime/Timer.h"
#include "library/FileTypes.h"
#include "store/LibraryListFile.h"
#include "store/library_store/LibraryDatabase.h"
#include "store/library_store/LibraryFolders.h"
#include "ui/main/MainState.h"
#include "ui/main/MainWindow.h"
#include "ui/main/startup/StartupLibrary.h"
#include "util/SystemChecks.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <optional>

namespace {

using namespace movarn;
using Clock = std::chrono::steady_clock;

constexpr int kParkedTop = -1000000;
constexpr auto kGiveUp = std::chrono::seconds(120);

bool main_window_shown()
{
    const auto window = ui::main_state().registered.lock();
    return window && !window->is_closed() && window->Top() != kParkedTop;
}

struct Run {
    double open_ms { -1 };
    double quit_ms { -1 };
};

double milliseconds_since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One start of the program and its quit, each timed.
Run run_program(app::App& application)
{
    const fw::ScopedProgramContext context;
    app::register_services(application);
    Run run;
    const Clock::time_point start = Clock::now();
    (void)app::launch_window();
    while (!main_window_shown() && Clock::now() - start < kGiveUp)
        application.DoEvents();
    if (!main_window_shown())
        return run;
    run.open_ms = milliseconds_since(start);
    Clock::time_point quit_start;
    fw::Timer quit;
    quit.SetPeriod(0);
    quit.Action = [&] {
        quit_start = Clock::now();
        Variables::AppQuit();
    };
    quit.SetMode(fw::TimerMode::Single);
    if (application.run() == 0)
        run.quit_ms = milliseconds_since(quit_start);
    return run;
}

// A home whose current library holds that many videos, started once so
// that its preferences exist.
class StartedLibrary final {
public:
    StartedLibrary(app::App& application, std::size_t videos)
    {
        {
            const fw::ScopedProgramContext setup;
            ui::load_library_data("Bench");
            Variables::CreateDirectories(true);
            if (videos > 0) {
                tools::make_synthetic_library(videos, videos / 100, 7);
                Variables::SaveDatabase();
            }
            Variables::SaveLibraryData();
        }
        first = run_program(application);
    }

    Run first;

private:
    bench::TemporaryHome m_home;
};

void StartAndQuit(benchmark::State& state, app::App* application)
{
    const StartedLibrary library(*application, static_cast<std::size_t>(state.range(0)));
    if (library.first.quit_ms < 0) {
        state.SkipWithError("the first start did not open and quit");
        return;
    }
    double open_ms = 0;
    double quit_ms = 0;
    for (auto _ : state) {
        const Run run = run_program(*application);
        if (run.open_ms < 0 || run.quit_ms < 0) {
            state.SkipWithError("the program did not open and quit");
            return;
        }
        open_ms += run.open_ms;
        quit_ms += run.quit_ms;
        state.SetIterationTime((run.open_ms + run.quit_ms) / 1000.0);
    }
    state.counters["open_ms"] = benchmark::Counter(open_ms, benchmark::Counter::kAvgIterations);
    state.counters["quit_ms"] = benchmark::Counter(quit_ms, benchmark::Counter::kAvgIterations);
}

}

int main(int argc, char** argv)
{
    // Windows are made offscreen unless a platform is asked for.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::vector<std::int64_t> counts = bench::take_video_counts(argc, argv, { 0, 100'000 });
    const fw::ScopedProgramContext context;
    FileTypes::_Initialize();
    app::App application(argc, argv);
    for (const std::int64_t videos : counts) {
        benchmark::RegisterBenchmark("StartAndQuit", StartAndQuit, &application)
            ->Arg(videos)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(3);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
