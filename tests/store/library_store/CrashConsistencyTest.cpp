// A child process saves the library over and over and is killed with
// SIGKILL at a random moment, hundreds of times. After every kill the
// library must load with exactly the videos of the last save that
// completed: never a mix, never a damaged file, never nothing. The kills
// are shared among a few test cases, which ctest runs side by side.

#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "store/library_store/LibraryDatabase.h"
#include "store/library_store/LibraryFolders.h"
#include "store/library_store/NewLibraryRows.h"
#include "store/fakes/LibraryStoreTest.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace movarn::test {
namespace {

constexpr int kShards = 8;
constexpr int kKillsPerShard = 25;
constexpr std::int32_t kVideos = 2000;
// Each child numbers its saves from its own base, so that a loaded library
// tells which save of which child it holds.
constexpr std::int32_t kSavesPerChild = 1'000'000;

class CrashConsistencyTest : public LibraryStoreTest, public ::testing::WithParamInterface<int> {
protected:
    CrashConsistencyTest()
    {
        add_library("Crash");
        make_current(0);
        Variables::CreateDirectories(true);
    }

    // The library of save number `save`: every video named after it.
    static void fill_library(std::int32_t save)
    {
        store::start_empty_library();
        auto& videos = rows().front()->itemMovs;
        for (std::int32_t n = 0; n < kVideos; ++n) {
            auto movie = video("save " + std::to_string(save) + " video " + std::to_string(n));
            model::FileLocation location;
            location.path = "Computer:Videos:clip " + std::to_string(n) + ".mov";
            movie->locations.push_back(location);
            videos.push_back(movie);
            rows().front()->itemNums.push_back(n);
        }
    }

    // The save number the loaded library holds; fails the test unless it
    // holds exactly the videos of one save.
    static std::int32_t loaded_save()
    {
        const auto& videos = rows().front()->itemMovs;
        EXPECT_EQ(videos.size(), static_cast<std::size_t>(kVideos));
        if (videos.empty())
            return -1;
        const std::string& first = videos.front()->display_name;
        const std::int32_t save = std::stoi(first.substr(5));
        std::vector<bool> seen(kVideos, false);
        for (const auto& movie : videos) {
            const std::string prefix = "save " + std::to_string(save) + " video ";
            EXPECT_EQ(movie->display_name.rfind(prefix, 0), 0u) << movie->display_name;
            const int n = std::stoi(movie->display_name.substr(prefix.size()));
            EXPECT_FALSE(seen.at(static_cast<std::size_t>(n))) << movie->display_name;
            seen[static_cast<std::size_t>(n)] = true;
        }
        return save;
    }

    // Saves from base + 1 on, writing each completed save's number to fd.
    [[noreturn]] static void save_until_killed(std::int32_t base, int fd)
    {
        for (std::int32_t save = base + 1;; ++save) {
            fill_library(save);
            if (Variables::SaveDatabase() && ::write(fd, &save, sizeof save) != sizeof save)
                ::_exit(2);
        }
    }

    // The last save number the child reported, or none.
    static std::optional<std::int32_t> last_reported(int fd)
    {
        std::optional<std::int32_t> last;
        std::int32_t save = 0;
        while (::read(fd, &save, sizeof save) == sizeof save)
            last = save;
        return last;
    }
};

TEST_P(CrashConsistencyTest, EveryKillLeavesTheLastCompletedSave)
{
    fill_library(0);
    // Kills are spread over about three saves of the child: the time of one
    // save here only sets how long to wait, nothing is measured.
    const auto save_started = std::chrono::steady_clock::now();
    ASSERT_TRUE(Variables::SaveDatabase());
    const auto save_time = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - save_started);
    std::int32_t on_disk = 0;

    std::random_device seed_source;
    const std::uint32_t seed = seed_source();
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::int64_t> delay_us(0, 3 * save_time.count());
    int before_any_save = 0;
    int after_an_unreported_save = 0;
    int during_a_write = 0;
    const std::string leftover = Variables::LibraryDataFolder()->NativePath() + "/Movarn Library (new)";

    for (int kill = 0; kill < kKillsPerShard; ++kill) {
        int pipe_ends[2];
        ASSERT_EQ(::pipe(pipe_ends), 0);
        const std::int32_t base = (kill + 1) * kSavesPerChild;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe_ends[0]);
            save_until_killed(base, pipe_ends[1]);
        }
        ::close(pipe_ends[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own, status " << status;
        const std::optional<std::int32_t> reported = last_reported(pipe_ends[0]);
        ::close(pipe_ends[0]);
        if (std::filesystem::exists(leftover)) {
            ++during_a_write;
            std::filesystem::remove(leftover);
        }

        Variables::LoadDatabase();
        const std::int32_t loaded = loaded_save();
        // The last reported save, or the one after it when the child was
        // killed between its rename and its report.
        const std::int32_t last_completed = reported.value_or(on_disk);
        const std::int32_t next = reported ? *reported + 1 : base + 1;
        ASSERT_TRUE(loaded == last_completed || loaded == next)
            << "kill " << kill << " loaded save " << loaded << ", last completed " << last_completed << ", seed " << seed;
        ASSERT_TRUE(messages->shown.empty()) << messages->shown.front();
        before_any_save += reported ? 0 : 1;
        after_an_unreported_save += loaded == next ? 1 : 0;
        on_disk = loaded;
    }

    RecordProperty("kills", kKillsPerShard);
    RecordProperty("kills_during_a_write", during_a_write);
    std::printf("shard %d: %d kills survived: %d before the child's first save completed, %d during a write, "
                "%d between a rename and its report (seed %u)\n",
        GetParam(), kKillsPerShard, before_any_save, during_a_write, after_an_unreported_save, seed);
}

INSTANTIATE_TEST_SUITE_P(Shards, CrashConsistencyTest, ::testing::Range(0, kShards));

}
}
