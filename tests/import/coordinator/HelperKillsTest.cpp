// A real batch with real helpers, one of which is killed from outside in
// each status a slot shows, and one whose program dies in the middle of a
// copy: the batch ends, nothing is added twice, the library's folders hold
// exactly the files the records name, and the user's files keep every byte.
#include "ImportBatchTest.h"
#include "TestVideos.h"
#include "core/ProgramFolder.h"
#include "import/exchange/HelperCleanUp.h"
#include "import/exchange/JobFile.h"
#include "import/exchange/JobFileLayout.h"
#include "support/EventLoop.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <thread>

#include <signal.h>

using movarn::test::LibraryOnDataTest;

using namespace movarn;

namespace {

namespace fs = std::filesystem;
namespace status = import::slot_status;

const char* const kVideos[] = { "tagged.mp4", "clip.webm", "clip.avi", "anamorphic.mkv", "rotated.mov", "clip.mpg",
    "black start.mp4" };

std::set<std::string> entries_of(const std::string& folder)
{
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        names.insert(entry.path().filename().string());
    return names;
}

class HelperKills : public LibraryOnDataTest {
protected:
    HelperKills()
    {
        for (const char* name : kVideos) {
            const std::string path = root("Data") + "/incoming/" + name;
            fs::create_directories(fs::path(path).parent_path());
            fs::copy_file(test::test_video(name), path);
            originals[name] = test::read_file(path);
        }
        make_manager();
    }

    void make_manager()
    {
        manager = std::make_unique<import::ImportManager>();
        manager->updater_program = MOVARN_UPDATER;
        manager->ImportCompleted = [this](std::int32_t result, std::int32_t imported, std::int32_t errors) {
            completed.push_back({ result, imported, errors });
        };
        manager->FileError = [this](const fw::FileReference& file, std::int32_t code, std::int32_t) {
            failures.push_back(file.path + ": " + std::to_string(code));
        };
    }

    [[nodiscard]] std::string incoming() const { return root("Data") + "/incoming"; }
    [[nodiscard]] std::string all_videos() const { return library_folder() + "/All Videos"; }
    [[nodiscard]] std::string thumbnails() const
    {
        return core::program_folder().NativePath() + "/Library Caches/" + current->name + "/All Videos";
    }

    void start()
    {
        manager->import_item(fw::FolderItem(incoming()), 1);
        manager->run();
    }

    // Watches the job file until a slot shows the status and kills its
    // helper (or every helper) while holding the job file's lock, so that
    // no helper dies holding it. The lock is taken again and again, in
    // bursts between the program's ticks: a helper stops at each step that
    // needs it, so each status is seen where the helper waits to leave it
    // (status 4 with its file placed and its record written).
    // With_record, a helper in status 4 is killed only once its record is
    // written (it waits to show its end), else only before.
    bool kill_a_helper_in(std::int16_t wanted, bool all_helpers = false, std::optional<bool> with_record = std::nullopt)
    {
        std::optional<fw::NamedSemaphore> lock;
        std::optional<import::JobFile> job;
        bool killed = false;
        const auto kill_in_slot = [&] {
            for (int slot = 0; slot < import::job::kSlotCount; ++slot) {
                if (job->status(slot) != wanted)
                    continue;
                const auto taken = job->slot(slot);
                if (!taken || taken.value().updater_pid <= 0)
                    continue;
                if (with_record
                    && import::record_holds_slot(import::batch_records(fw::FolderItem(data_folder())), taken.value()) != *with_record)
                    continue;
                for (const auto& helper : manager->processes) {
                    if (helper.import_shell && helper.import_shell->running()
                        && (all_helpers || helper.import_shell->pid() == taken.value().updater_pid))
                        ::kill(helper.import_shell->pid(), SIGKILL);
                }
                return true;
            }
            return false;
        };
        const bool done = test::run_loop_until([&] {
            if (!completed.empty())
                return true;   // it ended before the status was seen
            if (!lock) {
                auto opened = fw::NamedSemaphore::open_existing(manager->semaphore_names.read);
                auto mapped = import::JobFile::open(fw::FolderItem(job_file()));
                if (!opened || !mapped)
                    return false;
                lock = std::move(opened.value());
                job = std::move(mapped.value());
            }
            for (int round = 0; round < 400 && !killed; ++round) {
                const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
                bool held = false;
                while (!(held = lock->try_wait()) && std::chrono::steady_clock::now() < until)
                    std::this_thread::yield();
                if (!held)
                    break;
                killed = kill_in_slot();
                (void)lock->post();
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            return killed;
        }, std::chrono::seconds(60));
        return done && killed;
    }

    // The user's files where they were, the library and the Data folder
    // without the batch, a new coordinator: as before a batch.
    void start_again()
    {
        make_manager();
        fs::remove_all(all_videos());
        fs::create_directories(all_videos());
        fs::remove_all(thumbnails());
        fs::remove_all(incoming());
        fs::create_directories(incoming());
        for (const auto& [name, bytes] : originals)
            test::write_file(incoming() + "/" + name, bytes);
        for (const auto& entry : fs::directory_iterator(data_folder()))
            if (entry.path().filename().string().starts_with("Movarn "))
                fs::remove(entry.path());
        completed.clear();
        failures.clear();
    }

    bool batch_ends()
    {
        return test::run_loop_until([&] { return !completed.empty(); }, std::chrono::seconds(120));
    }

    // The names of the records of the batch, each once per record.
    [[nodiscard]] std::multiset<std::string> record_names() const
    {
        std::multiset<std::string> names;
        for (const auto& record : import::batch_records(fw::FolderItem(data_folder())))
            names.insert(std::get<import::FileRecord>(record).header.name);
        return names;
    }

    // Every file is imported once; the library's folders hold exactly the
    // files the records name; every byte of the user's files is kept, where
    // the library keeps it.
    void expect_nothing_lost_nothing_twice(std::int32_t type)
    {
        const std::multiset<std::string> names = record_names();
        EXPECT_EQ(names.size(), std::size(kVideos)) << "one record per file";
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "no file twice";
        EXPECT_EQ(entries_of(all_videos()), std::set<std::string>(names.begin(), names.end()))
            << "no file of the batch that no record names";
        for (const std::string& thumbnail : entries_of(thumbnails()))
            EXPECT_TRUE(names.count(thumbnail)) << "a thumbnail no record names: " << thumbnail;
        for (const auto& [name, bytes] : originals) {
            if (type == 3) {
                EXPECT_FALSE(fs::exists(incoming() + "/" + name)) << name << " moved";
                ASSERT_TRUE(fs::exists(all_videos() + "/" + name)) << name;
                EXPECT_TRUE(test::read_file(all_videos() + "/" + name) == bytes) << name;
            } else {
                EXPECT_TRUE(test::read_file(incoming() + "/" + name) == bytes) << name << " untouched";
                if (type == 2 && fs::exists(all_videos() + "/" + name)) {
                    EXPECT_TRUE(test::read_file(all_videos() + "/" + name) == bytes) << name << " copied whole";
                }
            }
        }
    }

    std::unique_ptr<import::ImportManager> manager;
    std::map<std::string, std::string> originals;
    struct Completed {
        std::int32_t result, imported, errors;
    };
    std::vector<Completed> completed;
    std::vector<std::string> failures;
};

struct Case {
    std::int32_t library_type;
    std::int16_t status;
    std::optional<bool> with_record {};
};

std::string name_of(const Case& c)
{
    return std::string(c.library_type == 2 ? "copy" : "move") + " library, status " + std::to_string(c.status)
        + (c.with_record ? (*c.with_record ? ", record written" : ", before the record") : "");
}

TEST_F(HelperKills, AHelperKilledInAnyStatusLeavesTheBatchWhole)
{
    const Case cases[] = {
        { 2, status::kReading },
        { 2, status::kImported },
        { 2, status::kWriting },
        { 2, status::kFinishing, false },
        { 2, status::kFinishing, true },
        { 3, status::kReading },
        { 3, status::kWriting },
        { 3, status::kFinishing, false },
        { 3, status::kFinishing, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(name_of(c));
        current->type = c.library_type;
        // A step of a few microseconds may pass unseen on a busy machine:
        // the batch is then run again.
        bool caught = false;
        for (int attempt = 0; attempt < 5 && !caught; ++attempt) {
            if (attempt > 0) {
                ASSERT_TRUE(batch_ends());
                start_again();
            }
            start();
            ASSERT_TRUE(manager->running()) << "a batch starts";
            caught = kill_a_helper_in(c.status, false, c.with_record);
        }
        ASSERT_TRUE(caught);
        const auto cancel_by = std::chrono::steady_clock::now();
        ASSERT_TRUE(batch_ends()) << "the batch ends";
        EXPECT_LT(std::chrono::steady_clock::now() - cancel_by, std::chrono::seconds(100));
        EXPECT_FALSE(manager->running()) << "so Quit is not refused";
        EXPECT_EQ(completed[0].result, 1);
        EXPECT_EQ(completed[0].imported, static_cast<int>(std::size(kVideos))) << ::testing::PrintToString(failures);
        EXPECT_EQ(completed[0].errors, 0);
        expect_nothing_lost_nothing_twice(c.library_type);
        start_again();
    }
}

// A cancel ends the batch in a bounded time whatever its helpers do: here
// one of them is stopped and never runs again.
TEST_F(HelperKills, ACancelEndsTheBatchWhenAHelperHangs)
{
    current->type = 2;
    start();
    ASSERT_TRUE(test::run_loop_until([&] {
        for (const auto& helper : manager->processes) {
            if (helper.import_shell && helper.import_shell->running()) {
                ::kill(helper.import_shell->pid(), SIGSTOP);
                return true;
            }
        }
        return false;
    }, std::chrono::seconds(30)));
    manager->cancel();
    const auto cancelled = std::chrono::steady_clock::now();
    ASSERT_TRUE(batch_ends());
    EXPECT_LT(std::chrono::steady_clock::now() - cancelled, std::chrono::seconds(15));
    EXPECT_EQ(completed[0].result, -1);
    for (const auto& [name, bytes] : originals)
        EXPECT_TRUE(test::read_file(incoming() + "/" + name) == bytes) << name;
    const std::multiset<std::string> names = record_names();
    EXPECT_EQ(entries_of(all_videos()), std::set<std::string>(names.begin(), names.end()));
}

// The program dies while a copy or move is under way (its helpers with
// it): the next start finds the job file and gives back what no record
// holds, so that what stays is what the records name.
TEST_F(HelperKills, AProgramKilledInTheMiddleOfACopyIsCleanedUpAtTheNextStart)
{
    for (const std::int32_t type : { 2, 3 }) {
        SCOPED_TRACE(type);
        current->type = type;
        start();
        // The program dies here: no tick of it runs again, and its helpers
        // die with it. What it leaves in its Data folder is read by the next
        // start (the dead program is only let go afterwards).
        ASSERT_TRUE(kill_a_helper_in(status::kWriting, true));
        import::ImportManager restarted;
        restarted.clean_up_dead_batch();
        const std::multiset<std::string> names = record_names();
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
        EXPECT_EQ(entries_of(all_videos()), std::set<std::string>(names.begin(), names.end()))
            << "no file that no record names, no moving folder";
        for (const auto& entry : entries_of(thumbnails()))
            EXPECT_TRUE(names.count(entry)) << entry;
        for (const auto& [name, bytes] : originals) {
            const bool moved = type == 3 && names.count(name);
            const std::string now = moved ? all_videos() + "/" + name : incoming() + "/" + name;
            ASSERT_TRUE(fs::exists(now)) << name;
            EXPECT_TRUE(test::read_file(now) == bytes) << name;
        }

        make_manager();
        fs::remove_all(all_videos());
        fs::create_directories(all_videos());
        fs::remove_all(thumbnails());
        fs::remove_all(incoming());
        fs::create_directories(incoming());
        for (const auto& [name, bytes] : originals)
            test::write_file(incoming() + "/" + name, bytes);
        for (const auto& entry : fs::directory_iterator(data_folder()))
            if (entry.path().filename().string().starts_with("Movarn "))
                fs::remove(entry.path());
    }
}

}

namespace {

// Rounds of random kills, run by hand beside the tests above
// (--gtest_also_run_disabled_tests; MOVARN_KILL_ROUNDS rounds, 100 by
// default): each round a copy or move library, a random moment, and a kill
// of one helper, of both, or of the program (its helpers with it, and the
// next start's clean-up); then the same checks.
TEST_F(HelperKills, DISABLED_RandomKillRounds)
{
    const char* wanted = std::getenv("MOVARN_KILL_ROUNDS");
    const int rounds = wanted ? std::atoi(wanted) : 100;
    std::mt19937 random(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    int program_kills = 0;
    int helper_kills = 0;
    int missed = 0;
    for (int round = 0; round < rounds; ++round) {
        const std::int32_t type = random() % 2 ? 2 : 3;
        const int target = static_cast<int>(random() % 3);   // 0 one helper, 1 both, 2 the program
        const auto delay = std::chrono::milliseconds(random() % 1500);
        SCOPED_TRACE("round " + std::to_string(round) + ", type " + std::to_string(type) + ", target "
            + std::to_string(target) + ", after " + std::to_string(delay.count()) + " ms");
        current->type = type;
        start();
        (void)test::run_loop_until([] { return false; }, delay);
        std::vector<std::int32_t> pids;
        for (const auto& helper : manager->processes)
            if (helper.import_shell && helper.import_shell->running())
                pids.push_back(helper.import_shell->pid());
        if (pids.empty() || completed.size() == 1) {
            ++missed;
        } else if (target < 2) {
            ++helper_kills;
            for (std::size_t i = 0; i < pids.size() && (target == 1 || i == 0); ++i)
                ::kill(pids[random() % pids.size()], SIGKILL);
            ASSERT_TRUE(batch_ends());
            EXPECT_EQ(completed[0].result, 1);
            expect_nothing_lost_nothing_twice(type);
        } else {
            ++program_kills;
            for (const std::int32_t pid : pids)
                ::kill(pid, SIGKILL);
            import::ImportManager restarted;
            restarted.clean_up_dead_batch();
            const std::multiset<std::string> names = record_names();
            EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
            EXPECT_EQ(entries_of(all_videos()), std::set<std::string>(names.begin(), names.end()));
            for (const auto& entry : entries_of(thumbnails()))
                EXPECT_TRUE(names.count(entry)) << entry;
            for (const auto& [name, bytes] : originals) {
                const bool moved = type == 3 && names.count(name);
                const std::string now = moved ? all_videos() + "/" + name : incoming() + "/" + name;
                ASSERT_TRUE(fs::exists(now)) << name;
                EXPECT_TRUE(test::read_file(now) == bytes) << name;
            }
        }
        if (::testing::Test::HasFailure())
            break;
        make_manager();
        fs::remove_all(all_videos());
        fs::create_directories(all_videos());
        fs::remove_all(thumbnails());
        fs::remove_all(incoming());
        fs::create_directories(incoming());
        for (const auto& [name, bytes] : originals)
            test::write_file(incoming() + "/" + name, bytes);
        for (const auto& entry : fs::directory_iterator(data_folder()))
            if (entry.path().filename().string().starts_with("Movarn "))
                fs::remove(entry.path());
        completed.clear();
        failures.clear();
    }
    std::printf("kill rounds: %d helper kills, %d program kills, %d rounds that ended before the kill\n", helper_kills,
        program_kills, missed);
}

}
