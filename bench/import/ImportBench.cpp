// Adding a folder of videos: two import helpers against the loop of
// ffprobe and ffmpeg runs that users write, on the same videos with a warm
// file cache. 200 videos of 10 s at 720p, made by tools/make-test-videos;
// MOVARN_BENCH_VIDEOS=1000 runs more by hand.
#include "BenchVideos.h"
#include "CommandLoop.h"
#include "ImportDriver.h"
#include "StageTimes.h"
#include "framework/runtime/Application.h"
#include "framework/runtime/Timer.h"
#include "import/exchange/JobFileLayout.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace movarn;
using bench::TemporaryFolder;

// The highest resident memory of the helpers, read while they run.
double helper_peak_mib(const std::vector<std::int32_t>& pids, double seen)
{
    for (const auto pid : pids) {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("VmHWM:", 0) == 0)
                seen = std::max(seen, std::atof(line.c_str() + 6) / 1024.0);
        }
    }
    return seen;
}

struct HelperRun {
    double seconds { 0 };
    int imported { 0 };
    double peak_rss_mib { 0 };
};

HelperRun run_helpers(const std::vector<std::string>& files)
{
    TemporaryFolder library;
    tools::ImportDriver::Options options;
    options.updater = MOVARN_UPDATER;
    options.library_type = 1;
    tools::ImportDriver driver(library.path(), options);
    for (std::size_t i = 0; i < files.size(); ++i)
        driver.queue(files[i], "video " + std::to_string(i) + ".mp4", 1);
    driver.no_more_files();

    HelperRun run;
    // Looks at the helpers' memory, and ends the loop once they are done.
    fw::Timer watcher;
    watcher.Action = [&] {
        run.peak_rss_mib = helper_peak_mib(driver.running_helpers(), run.peak_rss_mib);
        if (driver.finished())
            fw::Application::current()->Quit();
    };
    watcher.SetPeriod(5);
    watcher.SetMode(fw::TimerMode::Multiple);
    const auto start = std::chrono::steady_clock::now();
    driver.start();
    fw::Application::current()->run();
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    watcher.SetMode(fw::TimerMode::Off);
    for (const auto& [file, end] : driver.ends())
        run.imported += end == import::slot_status::kImported ? 1 : 0;
    return run;
}

void ImportVideos(benchmark::State& state)
{
    const auto files = bench::bench_videos(static_cast<int>(state.range(0)));
    if (files.empty()) {
        state.SkipWithError("cannot make the videos (is ffmpeg installed?)");
        return;
    }
    const double count = static_cast<double>(files.size());
    for (auto _ : state) {
        const HelperRun helpers = run_helpers(files);
        TemporaryFolder out;
        const bench::LoopResult loop = bench::run_command_loop(files, out.path(), 1);
        const bench::LoopResult loop_two = bench::run_command_loop(files, out.path(), 2);
        TemporaryFolder stage_library;
        const bench::StageTimes stages = bench::measure_stages(files, stage_library.path());
        if (helpers.imported != static_cast<int>(files.size()) || loop.failures || loop_two.failures)
            state.SkipWithError("not every video was read");

        state.counters["helper_files_per_s"] = count / helpers.seconds;
        state.counters["loop_files_per_s"] = count / loop.seconds;
        state.counters["loop_two_at_a_time_files_per_s"] = count / loop_two.seconds;
        state.counters["speedup"] = loop.seconds / helpers.seconds;
        state.counters["speedup_over_two_at_a_time"] = loop_two.seconds / helpers.seconds;
        state.counters["stage_check_ms"] = stages.check * 1e3;
        state.counters["stage_probe_ms"] = stages.probe * 1e3;
        state.counters["stage_frame_ms"] = stages.frame * 1e3;
        state.counters["stage_thumbnail_file_ms"] = stages.thumbnail_file * 1e3;
        state.counters["stage_link_ms"] = stages.link * 1e3;
        state.counters["stage_record_ms"] = stages.record * 1e3;
        state.counters["helper_peak_MiB"] = helpers.peak_rss_mib;
        state.counters["loop_command_peak_MiB"] = std::max(loop.peak_rss_mib, loop_two.peak_rss_mib);
    }
}

}

BENCHMARK(ImportVideos)->Arg(bench::video_count())->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    fw::Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
