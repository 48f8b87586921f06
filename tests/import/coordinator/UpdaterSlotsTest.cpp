#include "ImportBatchTest.h"
#include "core/ProgramFolder.h"
#include "import/exchange/JobFileLayout.h"
#include "import/scanning/Candidate.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace status = movarn::import::slot_status;
using movarn::test::ImportBatchTest;

using namespace movarn;

namespace {

class UpdaterSlots : public ImportBatchTest {
protected:
    // Decides a found file as the workers do.
    void decide(const fw::FolderItem& file)
    {
        ASSERT_TRUE(manager->take_by_worker());
        import::FoundFile found;
        found.fs_ref = fw::FileReference::of(file);
        found.name = file.Name();
        found.size = static_cast<std::uint64_t>(file.Length());
        import::finish_FSRef(*manager, found, 1000 + manager->num_files, found.name, 3, nullptr, 2, false);
    }

    // Starts a batch, queues one file and lets the helper take it, showing
    // the status (with the file's name in the library from status 3 on).
    void one_taken_file(std::int16_t taken_status)
    {
        start_batch(1);
        tick();
        queue_pending(video("in/clip.mov").NativePath(), "clip.mov");
        tick();
        auto job = helper_view();
        ASSERT_TRUE(job.take(helpers->helpers.at(0)->pid));
        (void)job.set_status_and_name(0, taken_status, "clip.mov");
        tick();
    }

    [[nodiscard]] std::string copy_in_library() const { return library_folder() + "/All Videos/clip.mov"; }
};

TEST_F(UpdaterSlots, TheSecondHelperStartsWithTheThirdFile)
{
    start_batch(1);
    tick();
    decide(video("in/a.mov", 30'000, 'a'));
    decide(video("in/b.mov", 30'000, 'b'));
    tick();
    EXPECT_EQ(manager->max_updaters, 0);
    ASSERT_EQ(helpers->helpers.size(), 1u);
    decide(video("in/c.mov", 30'000, 'c'));
    EXPECT_EQ(manager->max_updaters, 1);
    tick();
    ASSERT_EQ(helpers->helpers.size(), 2u);
    const auto& first = helpers->helpers[0]->arguments;
    const auto& second = helpers->helpers[1]->arguments;
    EXPECT_EQ(first.result_file, data_folder() + "/Movarn Update 1");
    EXPECT_EQ(second.result_file, data_folder() + "/Movarn Update 2");
    EXPECT_TRUE(std::filesystem::exists(first.result_file));
    EXPECT_EQ(first.job_file, job_file());
    EXPECT_EQ(first.program_pid, manager->main_pid);
    EXPECT_EQ(first.moving_folder, "") << "only a library that moves files gets a moving folder";
}

TEST_F(UpdaterSlots, ALibraryThatMovesFilesGetsAFreeMovingFolder)
{
    current->type = 3;
    auto& rows = Variables::state().MovieData;
    auto library_row = std::make_shared<model::MovieDatabase>(false);
    auto taken = std::make_shared<model::MovieObject>();
    taken->name = "Movarn Moving";
    library_row->itemMovs.push_back(taken);
    rows = { library_row, std::make_shared<model::MovieDatabase>(false) };
    start_batch(1);
    tick();
    queue_pending("/videos/a.mov", "a.mov");
    tick();
    ASSERT_EQ(helpers->helpers.size(), 1u);
    const std::string moving = library_folder() + "/All Videos/Movarn Moving 2";
    EXPECT_EQ(helpers->helpers[0]->arguments.moving_folder, moving);
    EXPECT_TRUE(std::filesystem::is_directory(moving));
    workers_done();
    auto job = helper_view();
    ASSERT_TRUE(job.take(helpers->helpers[0]->pid));
    (void)job.set_status(0, status::kImported);
    helpers->helpers[0]->alive = false;
    tick();
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(moving)) << "removed at the batch's end";
}

// Reading, the helper has made only the thumbnail; writing, also the copy
// at its name.
TEST_F(UpdaterSlots, SkippingTheFileInHandEndsItsHelperAndRemovesWhatItWrote)
{
    for (const std::int16_t in_status : { status::kReading, status::kWriting }) {
        SCOPED_TRACE(in_status);
        const std::string thumbnails = core::program_folder().NativePath() + "/Library Caches/" + current->name + "/All Videos";
        std::filesystem::create_directories(thumbnails);
        one_taken_file(in_status);
        ASSERT_EQ(names.size(), 1u) << "the file is shown";
        if (in_status == status::kWriting)
            std::ofstream(copy_in_library()) << "partial";
        std::ofstream(thumbnails + "/clip.mov") << "thumbnail";
        manager->skip();
        tick();
        EXPECT_EQ(helpers->killed, (std::vector<std::int32_t> { helpers->helpers[0]->pid }));
        ASSERT_EQ(skipped.size(), 1u);
        EXPECT_EQ(skipped[0], item("Data", "in/clip.mov").NativePath());
        EXPECT_TRUE(errors.empty()) << "a skipped file is no error";
        EXPECT_EQ(helper_view().status(0), 0);
        EXPECT_FALSE(std::filesystem::exists(copy_in_library()));
        EXPECT_FALSE(std::filesystem::exists(thumbnails + "/clip.mov"));
        EXPECT_FALSE(manager->skipping);
        EXPECT_TRUE(std::filesystem::exists(item("Data", "in/clip.mov").NativePath())) << "the original stays";
        workers_done();
        manager->cancel();
        for (int i = 0; i < 3 && manager->running(); ++i)
            tick();
        ASSERT_FALSE(manager->running());
        names.clear();
        skipped.clear();
        helpers->killed.clear();
        helpers->helpers.clear();
    }
}

TEST_F(UpdaterSlots, AFileThatWasThereBeforeTheBatchIsNeverRemoved)
{
    std::ofstream(copy_in_library()) << "the user's own file";
    // The batch starts a minute after the file was made.
    clock.set_unix_time(static_cast<double>(std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch()).count()) + 60);
    one_taken_file(status::kWriting);
    manager->cancel();
    tick();
    ASSERT_EQ(helpers->killed.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(copy_in_library()));
}

TEST_F(UpdaterSlots, ASkipDuringAStepThatMustNotBeInterruptedIsDropped)
{
    one_taken_file(status::kFinishing);
    manager->skip();
    tick();
    EXPECT_TRUE(helpers->killed.empty());
    EXPECT_TRUE(skipped.empty());
    EXPECT_FALSE(manager->skipping);
    EXPECT_EQ(helper_view().status(0), status::kFinishing);
}

TEST_F(UpdaterSlots, CancellingAWritingHelperMakesTheWriteSemaphoreAnew)
{
    one_taken_file(status::kWriting);
    auto held = fw::NamedSemaphore::open_existing(manager->semaphore_names.write);
    ASSERT_TRUE(held);
    ASSERT_TRUE(held.value().try_wait()) << "the helper holds it while it writes";
    manager->cancel();
    tick();
    EXPECT_EQ(helpers->killed.size(), 1u);
    EXPECT_TRUE(skipped.empty()) << "a cancel skips nothing";
    auto fresh = fw::NamedSemaphore::open_existing(manager->semaphore_names.write);
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh.value().try_wait()) << "made anew with the value 1";
}

// The helper holds the write semaphore from status 3 until its end shows:
// one that ended in status 3 or 4 took it with it, one in status 1 did not.
TEST_F(UpdaterSlots, AHelperThatEndedWhileWritingLeavesNoWriteSemaphoreTaken)
{
    for (const std::int16_t in_status : { status::kWriting, status::kFinishing }) {
        SCOPED_TRACE(in_status);
        one_taken_file(in_status);
        auto held = fw::NamedSemaphore::open_existing(manager->semaphore_names.write);
        ASSERT_TRUE(held && held.value().try_wait());
        helpers->helpers[0]->alive = false;   // it crashed
        tick();
        EXPECT_TRUE(errors.empty()) << "queued again";
        auto fresh = fw::NamedSemaphore::open_existing(manager->semaphore_names.write);
        ASSERT_TRUE(fresh);
        EXPECT_TRUE(fresh.value().try_wait());
        (void)fresh.value().post();
        workers_done();
        manager->cancel();
        for (const auto& helper : helpers->helpers)
            helper->alive = false;   // told to end, they do
        for (int i = 0; i < 3 && manager->running(); ++i)
            tick();
        ASSERT_FALSE(manager->running());
        helpers->helpers.clear();
    }
}

TEST_F(UpdaterSlots, AWriteSemaphoreTakenWhileNoHelperWritesIsMadeAnewAfterAFewSeconds)
{
    one_taken_file(status::kReading);
    auto held = fw::NamedSemaphore::open_existing(manager->semaphore_names.write);
    ASSERT_TRUE(held && held.value().try_wait()) << "a helper that ended just after showing its end";
    tick();
    tick(4'900);
    EXPECT_FALSE(held.value().try_wait());
    auto same = fw::NamedSemaphore::open_existing(manager->semaphore_names.write);
    ASSERT_TRUE(same);
    EXPECT_FALSE(same.value().try_wait()) << "not before 5 s";
    tick(200);
    auto fresh = fw::NamedSemaphore::open_existing(manager->semaphore_names.write);
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh.value().try_wait());
}

TEST_F(UpdaterSlots, ACancelEndsAHelperThatStaysInStatusFourTooLong)
{
    one_taken_file(status::kFinishing);
    workers_done();
    manager->cancel();
    tick();
    tick(4'000);
    EXPECT_TRUE(helpers->killed.empty()) << "waited for at first";
    tick(1'100);
    EXPECT_EQ(helpers->killed.size(), 1u);
    for (int i = 0; i < 3 && manager->running(); ++i)
        tick();
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].result, -1);
}

TEST_F(UpdaterSlots, HelpersThatLingerAfterTheyWereToldToEndAreEnded)
{
    for (const bool cancel : { false, true }) {
        SCOPED_TRACE(cancel ? "cancelled" : "no more files");
        start_batch(1);
        tick();
        queue_pending("/videos/a.mov", "a.mov");
        tick();
        workers_done();
        auto job = helper_view();
        ASSERT_TRUE(job.take(helpers->helpers.at(0)->pid));
        (void)job.set_status(0, status::kImported);
        if (cancel)
            manager->cancel();
        tick();
        tick(4'000);
        EXPECT_TRUE(manager->running()) << "the helper is given time to end";
        tick(1'100);
        tick();
        EXPECT_EQ(helpers->killed.size(), 1u);
        ASSERT_FALSE(manager->running());
        helpers->killed.clear();
        helpers->helpers.clear();
        completed.clear();
    }
}

TEST_F(UpdaterSlots, AHelperIsStalledAfterTenSecondsOnOneFile)
{
    one_taken_file(status::kReading);
    ASSERT_FALSE(names.empty());
    EXPECT_FALSE(names.back().stalled);
    const std::size_t shown = names.size();
    tick(9'900);   // 9.9 s since it was first seen on the file
    EXPECT_EQ(names.size(), shown) << "not stalled yet";
    EXPECT_FALSE(manager->current_updater_frozen);
    tick(100);
    ASSERT_EQ(names.size(), shown + 1);
    EXPECT_TRUE(names.back().stalled);
    EXPECT_EQ(names.back().name, "clip.mov");
    EXPECT_EQ(names.back().library, 0);
}

}

namespace {

// Result files of a batch whose library was not saved yet stay until they
// are applied: a new batch numbers its own after them.
TEST_F(UpdaterSlots, AResultFileThatStandsIsNeverWrittenOver)
{
    test::write_file(data_folder() + "/Movarn Update 1", "records of an earlier batch");
    start_batch(1);
    tick();
    queue_pending("/videos/a.mov", "a.mov");
    tick();
    ASSERT_EQ(helpers->helpers.size(), 1u);
    EXPECT_EQ(helpers->helpers[0]->arguments.result_file, data_folder() + "/Movarn Update 2");
    EXPECT_EQ(test::read_file(data_folder() + "/Movarn Update 1"), "records of an earlier batch");
}

// A folder of the user's named "Movarn Moving" in the library's folder is
// neither used nor removed: the batch makes its own.
TEST_F(UpdaterSlots, AUsersOwnMovingFolderIsLeftAlone)
{
    current->type = 3;
    const std::string users = library_folder() + "/All Videos/Movarn Moving";
    std::filesystem::create_directories(users);
    test::write_file(users + "/keep.txt", "the user's");
    start_batch(1);
    tick();
    queue_pending("/videos/a.mov", "a.mov");
    tick();
    ASSERT_EQ(helpers->helpers.size(), 1u);
    const std::string moving = helpers->helpers[0]->arguments.moving_folder;
    EXPECT_NE(moving, users);
    EXPECT_TRUE(std::filesystem::is_directory(moving));
    EXPECT_EQ(helper_view().moving_folder(), std::filesystem::path(moving).filename().string()) << "named in the job file";
    workers_done();
    auto job = helper_view();
    ASSERT_TRUE(job.take(helpers->helpers[0]->pid));
    (void)job.set_status(0, status::kImported);
    helpers->helpers[0]->alive = false;
    tick();
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(moving));
    EXPECT_EQ(test::read_file(users + "/keep.txt"), "the user's");
}

}
