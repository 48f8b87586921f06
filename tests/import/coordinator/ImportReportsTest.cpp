#include "ImportBatchTest.h"
#include "import/coordinator/ImportEventHandlers.h"
#include "import/exchange/JobFileLayout.h"

#include <gtest/gtest.h>

namespace status = movarn::import::slot_status;
using movarn::test::ImportBatchTest;

using namespace movarn;

namespace {

class ImportReports : public ImportBatchTest { };

TEST_F(ImportReports, TheProgressSheetIsAskedForBySource)
{
    const struct {
        std::int32_t source;
        bool undo_redo;
        std::vector<std::string> at_start;   // after the batch start and its first tick
        bool after_three_and_a_half_seconds;
    } cases[] = {
        { 0, false, { "ShowImportDialog" }, true },
        { 1, false, { "ImportStarting 1" }, true },
        { 4, false, { "ImportStarting 4" }, true },
        { 3, false, { "ImportStarting 3", "ShowImportDialog" }, true },
        { 5, false, { "ImportStarting 5", "ShowImportDialog" }, true },
        { 3, true, { "ImportStarting 3" }, true },
        { 0, true, { "ImportStarting 0" }, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("source " + std::to_string(c.source) + (c.undo_redo ? " (undo)" : ""));
        events.clear();
        manager->undo_redo_mode = c.undo_redo;
        start_batch(c.source);
        tick();
        std::vector<std::string> at_start = c.at_start;
        if (c.source == 0 && !c.undo_redo)
            at_start.insert(at_start.begin(), "ImportStarting 0");
        EXPECT_EQ(events, at_start);
        events.clear();
        tick(3'300);
        EXPECT_TRUE(events.empty()) << "not yet";
        tick(300);
        const bool later = c.after_three_and_a_half_seconds && at_start.back() != "ShowImportDialog";
        EXPECT_EQ(events, later ? std::vector<std::string> { "ShowImportDialog" } : std::vector<std::string> {});
        workers_done();
        tick();
        ASSERT_FALSE(manager->running());
    }
}

TEST_F(ImportReports, TheTotalIsUnknownUntilBothWorkersHaveFinished)
{
    start_batch(1);
    manager->file_processor->processing = true;
    tick();
    queue_pending("/videos/a.mov", "a.mov", 500);
    tick();
    EXPECT_TRUE(progress.empty()) << "nothing has changed yet";
    auto job = helper_view();
    ASSERT_TRUE(job.take(helpers->helpers.at(0)->pid));
    (void)job.set_status(0, status::kImported);
    tick();
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_EQ(progress.back().imported, 1);
    EXPECT_EQ(progress.back().total, -1);
    EXPECT_EQ(progress.back().done, 500u);
    EXPECT_EQ(progress.back().bytes, 500u);
    manager->folder_processor->processing = false;
    tick();
    EXPECT_EQ(progress.size(), 1u) << "nothing changed while one worker still finds files";
    manager->file_processor->processing = false;
    tick();
    ASSERT_EQ(progress.size(), 2u) << "raised in the tick that learns the total";
    EXPECT_EQ(progress.back().total, 1);
}

TEST_F(ImportReports, TheNameIsClearedAfterTwoAndAHalfSecondsWithoutWork)
{
    start_batch(1);
    tick();
    queue_pending(video("in/clip.mov").NativePath(), "clip.mov");
    tick();
    auto job = helper_view();
    auto helper = helpers->helpers.at(0);
    ASSERT_TRUE(job.take(helper->pid));
    tick();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back().name, "clip.mov");
    (void)job.set_status(0, status::kImported);
    tick();
    const std::size_t shown = names.size();
    tick(2'300);
    EXPECT_EQ(names.size(), shown);
    tick(200);
    ASSERT_EQ(names.size(), shown + 1);
    EXPECT_EQ(names.back().name, "");
    EXPECT_EQ(names.back().library, 0);
}

TEST_F(ImportReports, TheShownFileCarriesItsLibraryWithoutTheTrashBit)
{
    start_batch(4);
    tick();
    queue_pending(video("in/clip.mov").NativePath(), "clip.mov");
    manager->pending.back().slot.source_library = 130;
    manager->pending.back().slot.source_entry = 7;
    tick();
    auto job = helper_view();
    ASSERT_TRUE(job.take(helpers->helpers.at(0)->pid));
    tick();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back().library, 2);
    EXPECT_EQ(names.back().entry, 7);
}

// The host's handlers keep the snapshot and drive the windows.
class RecordingHost final : public import::ImportHost {
public:
    void process_update_files(bool) override { calls.push_back("process_update_files"); }
    void handle_file_error(const fw::FileReference& file, std::int32_t code, std::int32_t format) override
    {
        calls.push_back("handle_file_error " + file.path + " " + std::to_string(code) + " " + std::to_string(format));
    }
    void update_progress() override { calls.push_back("update_progress"); }
    void release_unsupported_file() override { calls.push_back("release_unsupported_file"); }
    void close_unsupported_file() override { calls.push_back("close_unsupported_file"); }
    void clear_file_errors() override { calls.push_back("clear_file_errors"); }
    [[nodiscard]] bool player_shown() const override { return player; }
    void GoToList() override { calls.push_back("GoToList"); }
    void ClearDrawPictures() override { calls.push_back("ClearDrawPictures"); }
    void focus_browser() override { calls.push_back("focus_browser"); }
    [[nodiscard]] bool import_window_open() const override { return sheet; }
    void show_import_window() override { calls.push_back("show_import_window"); }
    void close_import_window() override { calls.push_back("close_import_window"); }
    void update_import_window_file_name() override { calls.push_back("update_import_window_file_name"); }
    [[nodiscard]] bool file_error_window_open() const override { return problems; }
    void focus_file_error_window() override { calls.push_back("focus_file_error_window"); }
    void reach_media_folder() override { calls.push_back("reach_media_folder"); }

    bool player { false };
    bool sheet { false };
    bool problems { false };
    std::vector<std::string> calls;
};

TEST_F(ImportReports, TheHostKeepsASnapshotOfTheBatch)
{
    RecordingHost host;
    import::ImportEventHandlers handlers(*manager, host);
    auto& snapshot = handlers.snapshot;
    snapshot.import_library_type = 3;
    snapshot.import_library_index = 4;
    host.player = true;
    manager->ImportStarting(1);
    EXPECT_EQ(host.calls, (std::vector<std::string> { "release_unsupported_file", "clear_file_errors", "GoToList" }));
    EXPECT_EQ(snapshot.import_num_files, -1);
    EXPECT_TRUE(snapshot.import_starting);
    EXPECT_EQ(snapshot.import_library_type, 3) << "kept until the first progress report";
    EXPECT_EQ(snapshot.import_library_index, 4);

    host.calls.clear();
    manager->UpdateProgress(2, 1, -1, 0, 2, 10, 20);
    EXPECT_EQ(snapshot.import_num_imported, 2);
    EXPECT_EQ(snapshot.import_num_errors, 1);
    EXPECT_EQ(snapshot.import_num_files, -1);
    EXPECT_EQ(snapshot.import_library_type, 2);
    EXPECT_EQ(snapshot.import_file_size_current, 10u);
    EXPECT_EQ(snapshot.import_file_size_total, 20u);
    EXPECT_EQ(host.calls, (std::vector<std::string> { "update_progress" }));

    clock.advance_microseconds(5'000'000);
    manager->UpdateFileName("", false, 0, 0);
    EXPECT_TRUE(snapshot.import_starting) << "an empty name names no file";
    EXPECT_EQ(snapshot.import_updater_frozen_start_time, 0);
    manager->UpdateFileName("clip.mov", true, 2, 9);
    EXPECT_FALSE(snapshot.import_starting);
    EXPECT_TRUE(snapshot.import_updater_frozen);
    const double stamped = snapshot.import_updater_frozen_start_time;
    EXPECT_GT(stamped, 0);
    clock.advance_microseconds(1'000'000);
    manager->UpdateFileName("clip.mov", true, 2, 9);
    EXPECT_EQ(snapshot.import_updater_frozen_start_time, stamped) << "stamped only when the mark changes";
    EXPECT_EQ(snapshot.import_library_index, 2);
    EXPECT_EQ(snapshot.import_library_mov_index, 9);

    host.calls.clear();
    manager->FileSkipped(fw::FileReference { "/videos/skipped.mov", 1, 2 });
    manager->FileError(fw::FileReference { "/videos/bad.mov", 1, 3 }, -2, 4);
    EXPECT_EQ(host.calls, (std::vector<std::string> { "handle_file_error /videos/skipped.mov -5 0",
                              "handle_file_error /videos/bad.mov -2 4" }));

    host.calls.clear();
    manager->ShowImportDialog();
    host.sheet = true;
    manager->ShowImportDialog();
    EXPECT_EQ(host.calls, (std::vector<std::string> { "show_import_window" })) << "not a second sheet";

    host.calls.clear();
    host.problems = true;
    manager->ImportCompleted(-1, 0, 0);
    EXPECT_EQ(host.calls, (std::vector<std::string> { "close_unsupported_file", "process_update_files", "close_import_window",
                              "ClearDrawPictures", "focus_browser", "focus_file_error_window" }));
    EXPECT_EQ(snapshot.import_num_imported, 2) << "kept after the batch";

    host.calls.clear();
    EXPECT_FALSE(manager->ImportTest());
    EXPECT_EQ(host.calls, (std::vector<std::string> { "reach_media_folder" }));
}

}
