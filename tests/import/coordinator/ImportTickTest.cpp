#include "ImportBatchTest.h"
#include "import/exchange/JobFileLayout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace status = movarn::import::slot_status;
using movarn::test::ImportBatchTest;

using namespace movarn;

namespace {

class ImportTick : public ImportBatchTest {
protected:
    // Queues files "f0" ... and moves them into the ring with one tick.
    void queue_and_tick(int count)
    {
        for (int i = 0; i < count; ++i)
            queue_pending("/videos/f" + std::to_string(i) + ".mov", "f" + std::to_string(i) + ".mov", 100 + i);
        tick();
    }
};

TEST_F(ImportTick, FirstTickOfABatchClearsTheHeader)
{
    start_batch(1);
    auto job = helper_view();
    (void)job.set_queue_command(2);   // what an earlier batch may have left
    (void)job.set_insert_index(7);
    tick();
    EXPECT_EQ(job.queue_command(), 0) << "the workers still find files";
    EXPECT_EQ(job.insert_index(), 0);
    EXPECT_EQ(job.take_index(), 0);
    EXPECT_FALSE(manager->process_starting);
    EXPECT_EQ(manager->Period(), import::ImportManager::kStartPeriod);
    EXPECT_EQ(std::filesystem::status(job_file()).permissions() & std::filesystem::perms::all,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(ImportTick, PendingFilesFillTheRingAndTheLastOneTellsTheHelpersSo)
{
    start_batch(1);
    tick();
    workers_done();
    queue_and_tick(3);
    auto job = helper_view();
    EXPECT_EQ(job.insert_index(), 3);
    EXPECT_TRUE(manager->pending.empty());
    for (int i = 0; i < 3; ++i) {
        auto slot = job.slot(i);
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot.value().path, "/videos/f" + std::to_string(i) + ".mov");
        EXPECT_EQ(slot.value().free_name, "f" + std::to_string(i) + ".mov");
        EXPECT_EQ(slot.value().status, 0);
        EXPECT_EQ(manager->file_size_lut[static_cast<std::size_t>(i)], 100u + static_cast<unsigned>(i));
        EXPECT_EQ(manager->file_type_lut[static_cast<std::size_t>(i)], 1);
    }
    EXPECT_EQ(job.queue_command(), 1) << "nothing waits and both workers have finished";
    ASSERT_EQ(helpers->helpers.size(), 1u) << "one helper for three files while max_updaters is 0";
}

TEST_F(ImportTick, TheRingNeverFillsTheSlotBeforeTheOneTakenNext)
{
    start_batch(1);
    tick();
    ASSERT_EQ(manager->process_previous_access_index, 39);
    queue_and_tick(45);
    EXPECT_EQ(manager->process_new_insert_index, 38) << "slots 0 to 37 are filled";
    EXPECT_EQ(helper_view().insert_index(), 38);
    EXPECT_EQ(manager->pending.size(), 7u);
    workers_done();
    manager->processor_finished(*manager->folder_processor);
    EXPECT_EQ(helper_view().queue_command(), 0) << "files still wait";
}

TEST_F(ImportTick, FinishedSlotsAreCountedAndFreed)
{
    start_batch(1);
    tick();
    queue_and_tick(3);
    auto job = helper_view();
    const std::int32_t pid = helpers->helpers.at(0)->pid;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(job.take(pid));
    (void)job.set_status(0, status::kImported);
    (void)job.set_status(1, -7);
    (void)job.set_status(2, 5);
    tick();
    EXPECT_EQ(manager->num_imported, 1);
    EXPECT_EQ(manager->num_errors, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, -7) << "a code is passed on as it stands";
    EXPECT_EQ(errors[0].path, "/videos/f1.mov");
    EXPECT_EQ(errors[0].format, 1);
    EXPECT_EQ(manager->file_size_progress_finished, 100u + 101u);
    EXPECT_EQ(job.status(0), 0);
    EXPECT_EQ(job.status(1), 0);
    EXPECT_EQ(job.status(2), 5) << "an unknown status is left alone";
    EXPECT_FALSE(manager->no_space_remaining) << "only -4 tests the space";
}

// A helper that ended in the middle of a file may not have ended because of
// it: the file is queued again, once; a second such end fails it.
TEST_F(ImportTick, AFileWhoseHelperIsGoneIsQueuedAgainOnceThenFails)
{
    start_batch(1);
    tick();
    queue_and_tick(1);
    auto job = helper_view();
    ASSERT_TRUE(job.take(12'345));   // no helper of this program has that pid
    tick();
    EXPECT_TRUE(errors.empty()) << "not stored as a failure";
    EXPECT_EQ(job.status(0), 0);
    ASSERT_EQ(job.insert_index(), 2) << "queued again in the next slot";
    auto again = job.slot(1);
    ASSERT_TRUE(again);
    EXPECT_EQ(again.value().path, "/videos/f0.mov");
    EXPECT_EQ(again.value().free_name, "f0.mov");
    EXPECT_EQ(again.value().format_code(), 1);
    EXPECT_EQ(manager->file_size_progress_finished, 0u);

    ASSERT_TRUE(job.take(12'345));
    tick();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, status::kUpdaterEnded);
    EXPECT_EQ(errors[0].path, "/videos/f0.mov");
    EXPECT_EQ(job.status(1), 0);
    EXPECT_EQ(job.insert_index(), 2) << "not queued a third time";
    EXPECT_EQ(manager->file_size_progress_finished, 100u);
}

TEST_F(ImportTick, CancelFreesThePendingListOnceAndTellsTheHelpers)
{
    start_batch(1);
    tick();
    queue_and_tick(45);
    manager->cancel();
    tick();
    EXPECT_TRUE(manager->pending.empty());
    EXPECT_EQ(helper_view().queue_command(), 2);
    EXPECT_TRUE(manager->canceling_performed_cleanup);
    queue_pending("/videos/late.mov", "late.mov");
    (void)helper_view().set_queue_command(0);
    tick();
    EXPECT_EQ(manager->pending.size(), 1u) << "the clean-up runs once per batch";
    EXPECT_EQ(helper_view().queue_command(), 0);
}

TEST_F(ImportTick, ACancelWaitsForAHelperInAStepThatMustNotBeInterrupted)
{
    start_batch(1);
    tick();
    workers_done();
    queue_and_tick(1);
    auto job = helper_view();
    const auto helper = helpers->helpers.at(0);
    ASSERT_TRUE(job.take(helper->pid));
    (void)job.set_status(0, status::kFinishing);
    manager->cancel();
    tick();
    tick();
    EXPECT_TRUE(helpers->killed.empty());
    EXPECT_TRUE(manager->running()) << "the batch waits for the helper";
    (void)job.set_status(0, status::kImported);
    helper->alive = false;
    tick();
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].result, -1);
    EXPECT_EQ(completed[0].imported, 1);
}

TEST_F(ImportTick, TheBatchEndsAfterItsJobFileAndSemaphoresAreGone)
{
    start_batch(1);
    tick();
    workers_done();
    queue_and_tick(1);
    auto job = helper_view();
    const auto helper = helpers->helpers.at(0);
    ASSERT_TRUE(job.take(helper->pid));
    (void)job.set_status(0, status::kImported);
    helper->alive = false;
    const auto names = manager->semaphore_names;
    tick();
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].result, 1);
    EXPECT_EQ(completed[0].imported, 1);
    EXPECT_EQ(completed[0].errors, 0);
    EXPECT_FALSE(completed[0].running_inside);
    EXPECT_FALSE(completed[0].job_file_inside);
    EXPECT_FALSE(fw::NamedSemaphore::open_existing(names.read)) << "removed before ImportCompleted";
    EXPECT_FALSE(fw::NamedSemaphore::open_existing(names.write));
    EXPECT_FALSE(manager->read_mutex);
    EXPECT_EQ(manager->Mode(), fw::TimerMode::Off);
}

TEST_F(ImportTick, ABusyLockShortensThePeriodAndRetries)
{
    start_batch(1);
    ASSERT_TRUE(manager->read_mutex->try_wait());   // a helper holds it
    tick();
    EXPECT_EQ(manager->Period(), import::ImportManager::kRetryPeriod);
    EXPECT_TRUE(manager->process_starting) << "the first tick that gets the lock starts the batch";
    (void)manager->read_mutex->post();
    tick(10);
    EXPECT_EQ(manager->Period(), import::ImportManager::kRunPeriod);
    EXPECT_FALSE(manager->process_starting);
    EXPECT_EQ(events, (std::vector<std::string> { "ImportStarting 1", "ImportStarting 1" }))
        << "announced again by the tick that starts the batch";
}

// A helper that died or hangs holding the job file's lock: after a few
// seconds the helpers are ended and both locks made anew, whether a helper
// still runs or not; a lock the program's own workers hold is theirs.
TEST_F(ImportTick, ALockLeftTakenIsTakenBackAfterAFewSeconds)
{
    for (const bool helper_runs : { false, true }) {
        SCOPED_TRACE(helper_runs ? "a helper runs" : "no helper runs");
        start_batch(1);
        tick();
        queue_and_tick(helper_runs ? 1 : 0);
        workers_done();
        auto write = fw::NamedSemaphore::open_existing(manager->semaphore_names.write);
        ASSERT_TRUE(write && write.value().try_wait()) << "it holds the write semaphore too";
        auto stuck = fw::NamedSemaphore::open_existing(manager->semaphore_names.read);
        ASSERT_TRUE(stuck && stuck.value().try_wait());
        tick(10);
        tick(4'900);
        EXPECT_TRUE(helpers->killed.empty()) << "not before 5 s";
        EXPECT_FALSE(manager->read_mutex->try_wait());
        tick(200);
        EXPECT_EQ(helpers->killed.size(), helper_runs ? 1u : 0u);
        ASSERT_TRUE(manager->read_mutex);
        ASSERT_TRUE(manager->read_mutex->try_wait()) << "made anew, free";
        (void)manager->read_mutex->post();
        auto fresh_write = fw::NamedSemaphore::open_existing(manager->semaphore_names.write);
        ASSERT_TRUE(fresh_write && fresh_write.value().try_wait());
        (void)fresh_write.value().post();
        manager->cancel();
        for (int i = 0; i < 3 && manager->running(); ++i)
            tick();
        ASSERT_FALSE(manager->running());
        helpers->killed.clear();
    }
}

TEST_F(ImportTick, ALockTheWorkersHoldIsNeverTakenBack)
{
    start_batch(1);
    tick();
    ASSERT_TRUE(manager->take_by_worker());
    tick(10);
    tick(60'000);
    EXPECT_FALSE(manager->read_mutex->try_wait()) << "still theirs";
    manager->give_back_by_worker();
    EXPECT_TRUE(manager->read_mutex->try_wait());
    (void)manager->read_mutex->post();
}

TEST_F(ImportTick, AHelperThatKeepsFailingEndsTheBatchWithTheWaitingFilesFailed)
{
    helpers->refuse_to_start = true;
    start_batch(1);
    tick();
    workers_done();
    queue_and_tick(4);
    for (int i = 0; i < 4; ++i)
        tick();
    ASSERT_EQ(errors.size(), 4u) << "the queued files fail";
    for (const auto& error : errors)
        EXPECT_EQ(error.code, status::kUpdaterEnded);
    ASSERT_EQ(completed.size(), 1u) << "the batch ends instead of retrying forever";
    EXPECT_EQ(completed[0].errors, 4);
}

}

namespace {

// A small file system over the library's folder, for as long as the test
// runs; none where mounting is not allowed.
class SmallFileSystem final {
public:
    explicit SmallFileSystem(const std::string& folder)
        : m_folder(folder)
    {
        m_mounted = std::system(("mount -t tmpfs -o size=4m movarn-test '" + folder + "' 2>/dev/null").c_str()) == 0;
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            (void)std::system(("umount '" + m_folder + "'").c_str());
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    [[nodiscard]] bool mounted() const { return m_mounted; }

private:
    std::string m_folder;
    bool m_mounted { false };
};

// A file not copied (-4) is one failure while the disk has room; on an
// almost full disk (under 20 MB free) it stops the batch, and every file
// the batch leaves out is failed with -4 as well, so none is dropped unseen.
TEST_F(ImportTick, AFileNotCopiedStopsTheBatchOnlyOnAnAlmostFullDisk)
{
    for (const bool almost_full : { false, true }) {
        SCOPED_TRACE(almost_full ? "almost full" : "room left");
        std::optional<SmallFileSystem> small;
        if (almost_full) {
            small.emplace(library_folder() + "/All Videos");
            if (!small->mounted())
                GTEST_SKIP() << "no small file system can be mounted here";
        }
        start_batch(1);
        tick();
        queue_and_tick(4);
        queue_pending("/videos/later.mov", "later.mov");
        auto job = helper_view();
        ASSERT_TRUE(job.take(helpers->helpers.at(0)->pid));
        (void)job.set_status(0, status::kNotCopied);
        tick();
        workers_done();
        if (!almost_full) {
            EXPECT_FALSE(manager->canceling);
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0].code, status::kNotCopied);
            EXPECT_EQ(manager->pending.size(), 0u) << "the batch goes on";
            manager->cancel();
        } else {
            EXPECT_TRUE(manager->no_space_remaining);
            ASSERT_EQ(errors.size(), 5u) << "the file, the three queued and the one pending";
            std::vector<std::string> paths;
            for (const auto& error : errors) {
                EXPECT_EQ(error.code, status::kNotCopied);
                paths.push_back(error.path);
            }
            EXPECT_EQ(paths, (std::vector<std::string> { "/videos/f0.mov", "/videos/f1.mov", "/videos/f2.mov",
                                 "/videos/f3.mov", "/videos/later.mov" }));
        }
        for (const auto& helper : helpers->helpers)
            helper->alive = false;
        for (int i = 0; i < 3 && manager->running(); ++i)
            tick();
        ASSERT_EQ(completed.size(), 1u);
        EXPECT_EQ(completed[0].result, almost_full ? -2 : -1);
        errors.clear();
        completed.clear();
        helpers->helpers.clear();
    }
}

// An import that cannot start tells the user why, and nothing of it stays
// queued; the program goes on (no batch runs).
TEST_F(ImportTick, AnImportThatCannotStartSaysWhy)
{
    std::filesystem::create_directories(job_file());   // a folder where the job file goes
    start_batch(1);
    EXPECT_FALSE(manager->running());
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_TRUE(messages->shown[0].starts_with("import cannot start|cannot make the import's job file"))
        << messages->shown[0];
    EXPECT_TRUE(manager->folder_processor->queue.empty());
    EXPECT_TRUE(std::filesystem::is_directory(job_file())) << "nothing of the user's is removed";
}

// A copy or move library whose "Trash" (or "All Videos") is missing gets it
// before the batch starts, so the helpers have its folders; one that
// cannot have it starts no batch and says why.
TEST_F(ImportTick, ALibrarysMissingFoldersAreMadeBeforeTheBatch)
{
    for (const bool can_make : { true, false }) {
        SCOPED_TRACE(can_make ? "made" : "cannot be made");
        current->type = 2;
        std::filesystem::remove_all(library_folder() + "/Trash");
        if (!can_make)
            test::write_file(library_folder() + "/Trash", "a file in the way");
        messages->shown.clear();
        start_batch(1);
        if (can_make) {
            EXPECT_TRUE(std::filesystem::is_directory(library_folder() + "/Trash"));
            EXPECT_TRUE(manager->running());
            EXPECT_EQ(manager->filter.library_fs_refs_string.size(), 3u) << "the helpers get the library's folders";
            EXPECT_TRUE(messages->shown.empty());
            workers_done();
            manager->cancel();
            for (int i = 0; i < 3 && manager->running(); ++i)
                tick();
            std::filesystem::remove_all(library_folder() + "/Trash");
        } else {
            EXPECT_FALSE(manager->running());
            ASSERT_EQ(messages->shown.size(), 1u);
            EXPECT_TRUE(messages->shown[0].starts_with("import cannot start|cannot make ")) << messages->shown[0];
        }
    }
}

}
