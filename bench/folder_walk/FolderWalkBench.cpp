// The folder walk over a large tree beside `find DIR -type f` on the same
// tree, with the longest stall of the event loop while the walk runs.
#include "framework/base/ProgramContext.h"
#include "framework/runtime/Application.h"
#include "framework/runtime/Timer.h"
#include "import/filter/ExtensionGroups.h"
#include "import/scanning/FolderProcessor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace movarn;

namespace {

constexpr int kTopFolders = 100;
constexpr int kSubfolders = 100;   // in each top folder: 10,000 folders in all
constexpr int kFilesPerFolder = 10;   // 100,000 files

// The tree, made once for the run below the temporary folder and removed
// at its end: folders of empty ".mov" files (each is read in full, but too
// small to be a video, so the intake drops it at once and the walk itself
// is measured).
class Tree final {
public:
    Tree()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "movarn-walk-XXXXXX").string();
        m_root = ::mkdtemp(pattern.data());
        for (int top = 0; top < kTopFolders; ++top) {
            for (int sub = 0; sub < kSubfolders; ++sub) {
                const std::string folder = m_root + "/t" + std::to_string(top) + "/s" + std::to_string(sub);
                std::filesystem::create_directories(folder);
                for (int file = 0; file < kFilesPerFolder; ++file)
                    std::ofstream(folder + "/clip " + std::to_string(file) + ".mov").close();
            }
        }
    }
    ~Tree() { std::filesystem::remove_all(m_root); }
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;
    [[nodiscard]] const std::string& root() const { return m_root; }

private:
    std::string m_root;
};

const std::string& tree()
{
    static const Tree made;
    return made.root();
}

class NoOwner final : public import::ImportWorkerOwner { };

void BM_Walk(benchmark::State& state)
{
    fw::ScopedProgramContext context;
    import::ImportBatch batch;
    batch.import_source = 1;
    batch.filter.file_filter_accepted_extensions = std::make_shared<core::SortedCFStringList>();
    for (const std::int32_t format : import::kAcceptedFormatOrder)
        batch.filter.file_filter_accepted_extensions->add_list(import::file_filter_formats()[static_cast<std::size_t>(format)].get());
    NoOwner owner;
    import::ImportManager_FolderProcessor walk(owner, batch);
    const std::string& root = tree();

    for (auto _ : state) {
        double longest_stall = 0;
        auto last = std::chrono::steady_clock::now();
        fw::Timer watch;
        watch.Action = [&] {
            const auto now = std::chrono::steady_clock::now();
            longest_stall = std::max(longest_stall, std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
            if (!walk.processing)
                fw::Application::current()->Quit();
        };
        walk.append({ fw::FileReference::of(fw::FolderItem(root)), 2 });
        walk.processing = true;
        const auto start = std::chrono::steady_clock::now();
        walk.Run();
        watch.SetPeriod(1);
        watch.SetMode(fw::TimerMode::Multiple);
        last = std::chrono::steady_clock::now();
        fw::Application::current()->run();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        watch.SetMode(fw::TimerMode::Off);
        state.SetIterationTime(seconds);
        state.counters["longest_stall_ms"] = longest_stall;
    }
    state.counters["files"] = kTopFolders * kSubfolders * kFilesPerFolder;
}

void BM_FindCommand(benchmark::State& state)
{
    const std::string& root = tree();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        std::string program = "find";
        std::string type_flag = "-type";
        std::string type = "f";
        std::string folder = root;
        char* argv[] = { program.data(), folder.data(), type_flag.data(), type.data(), nullptr };
        pid_t pid = 0;
        if (posix_spawnp(&pid, "find", &actions, nullptr, argv, environ) != 0) {
            posix_spawn_file_actions_destroy(&actions);
            state.SkipWithError("cannot run find");
            return;
        }
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        ::waitpid(pid, &status, 0);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

}

BENCHMARK(BM_Walk)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindCommand)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    fw::Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
