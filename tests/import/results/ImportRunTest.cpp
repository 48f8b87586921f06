#include "import/results/ImportRun.h"

#include "core/HierarchyStream.h"
#include "core/SortedList.h"
#include "framework/base/ProgramContext.h"
#include "framework/base/Exceptions.h"
#include "framework/runtime/CriticalSection.h"
#include "import/results/ResultsState.h"
#include "import/results/ResultsTest.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/SidebarRows.h"
#include "store/library_store/LibraryDatabase.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

namespace movarn::test {
namespace {

namespace fs = std::filesystem;
using import::FileRecord;

class ImportRunTest : public ResultsTest {
protected:
    ImportRunTest()
    {
        updates = globals().ImportsFolder->index();
        sidebar->current = 0;
    }

    FileRecord record(const std::string& name, const std::string& folder = "Movies") const
    {
        FileRecord made;
        made.header.name = name;
        made.path = "Computer:" + folder + ":" + name;
        made.hash = std::hash<std::string> {}(made.path);
        made.texts.author = "Ann";
        made.texts.keywords = "x, y, x";
        return made;
    }

    [[nodiscard]] static model::MovieDatabase& library() { return *rows().front(); }
    [[nodiscard]] static std::vector<std::int32_t> batches()
    {
        std::vector<std::int32_t> found;
        for (const auto& movie : library().itemMovs)
            found.push_back(movie->batchImportNum);
        return found;
    }
    [[nodiscard]] bool saved() const { return fs::exists(data_file("Movarn Library")); }

    std::int32_t updates { -1 };
};

TEST_F(ImportRunTest, BatchBecomesVideosOfTheLibraryShownInItsRecentImportRow)
{
    library().itemMovs = { video("b") };
    library().itemNums = { 0 };
    write_results(1, { record("c.mov"), record("a.mov") });
    write_results(2, { record("d.mov", "Alpha") });
    write_file(data_file("Movarn Duplicates"), "");
    write_file(data_file("Movarn Unsupported"), std::string("\0\0\0\1", 4));
    const std::int32_t batch = globals().globalBatchImportNum;
    globals().SortReversed = true;

    import::process_update_files(true);

    EXPECT_EQ(display_names(library()), (std::vector<std::string> { "a", "b", "c", "d" }));
    EXPECT_EQ(batches(), (std::vector<std::int32_t> { batch + 1, 0, batch + 1, batch + 1 }));
    EXPECT_EQ(globals().globalBatchImportNum, batch + 1);
    // The library row keeps its order and gains the new numbers in path order.
    EXPECT_EQ(library().itemNums, (std::vector<std::int32_t> { 1, 3, 0, 2 }));
    const model::MovieObject& a = *library().itemMovs[0];
    EXPECT_EQ(a.author(), "Ann");
    ASSERT_EQ(a.keyword_items.size(), 2u);
    EXPECT_EQ(a.keyword_items[0]->value, "x");
    EXPECT_EQ(a.keyword_items[1]->value, "y");
    EXPECT_EQ(library().sorted_keywords->items.size(), 2u);
    EXPECT_TRUE(a.author_load_value.empty());

    ASSERT_FALSE(sidebar->selections.empty());
    EXPECT_EQ(sidebar->selections.front(), updates + 1);
    EXPECT_EQ(sidebar->current, updates + 1);
    EXPECT_EQ(undo->steps, (std::vector<std::string> { "-1005 with 3" }));
    EXPECT_EQ(results_window->merge_sort_key, 16);
    EXPECT_EQ(results_window->sort_key, 7);
    EXPECT_TRUE(globals().SortReversed);
    EXPECT_EQ(results_window->scale_scroll, "new import");
    EXPECT_EQ(main_window->sorted_by, (std::vector<std::int32_t> { globals().SortType }));
    EXPECT_EQ(globals().RecentImportType, 1);
    EXPECT_TRUE(saved());
    EXPECT_TRUE(batch_files().empty());
}

TEST_F(ImportRunTest, RunWithoutRecordsShowsTheSelectedRowAgainAndSavesNothing)
{
    sidebar->current = 3;
    globals().SelectedMovies = { 1 };

    import::process_update_files(true);

    EXPECT_TRUE(sidebar->selections.empty());
    EXPECT_EQ(results_window->forced_rows, (std::vector<std::int32_t> { 3 }));
    EXPECT_TRUE(undo->steps.empty());
    EXPECT_TRUE(globals().SelectedMovies.empty());
    EXPECT_FALSE(saved());
    EXPECT_THROW(Variables::MovieDatabase_mutex().Leave(), fw::RuntimeException);
}

// A run without records rebuilds the location and missing rows only when it
// changed a video's locations or missing mark.
TEST_F(ImportRunTest, RunWithoutRecordsRebuildsTheSidebarOnlyForWhatItChanged)
{
    struct Case {
        std::string what;
        bool found;
        bool missing;
        bool duplicate_elsewhere;
        std::vector<std::string> rebuilds;
    };
    const std::vector<Case> cases {
        { "nothing found, nothing merged", false, true, false, {} },
        { "found and no longer missing before", true, false, false, {} },
        { "found while still marked missing", true, true, false, { "1|3|-1" } },
        { "a further location merged", false, false, true, { "1|3|-1" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto held = video("held");
        held->hash = 77;
        held->found = c.found;
        held->missing = c.missing;
        held->locations.emplace_back("Computer:Movies:held.mov");
        library().itemMovs = { held };
        library().itemNums = { 0 };
        if (c.duplicate_elsewhere) {
            core::HierarchyStream list(fw::FolderItem(data_file("Movarn Duplicates")), 0);
            list.stream->WriteUInt64(77);
            model::FileLocation(std::string("Computer:Copies:held.mov")).save(list);
            list.close();
        }
        main_window->sidebar_updates.clear();

        import::process_update_files(true);

        EXPECT_EQ(main_window->sidebar_updates, c.rebuilds);
        EXPECT_EQ(held->missing, c.missing && !c.found && !c.duplicate_elsewhere);
    }
}

// As a library loads, results an earlier run left are applied without
// touching the sidebar, the undo history or the selection.
TEST_F(ImportRunTest, LeftoverResultsAreAppliedQuietly)
{
    write_results(1, { record("a.mov") });
    model::FileLocation duplicate("Computer:Elsewhere:a.mov");
    {
        core::HierarchyStream list(fw::FolderItem(data_file("Movarn Duplicates")), 0);
        list.stream->WriteUInt64(std::hash<std::string> {}("Computer:Movies:a.mov"));
        duplicate.save(list);
        list.close();
    }

    import::process_update_files(false);

    ASSERT_EQ(display_names(library()), (std::vector<std::string> { "a" }));
    EXPECT_EQ(library().itemMovs[0]->locations.size(), 1u);
    EXPECT_TRUE(sidebar->selections.empty());
    EXPECT_TRUE(undo->steps.empty());
    EXPECT_TRUE(globals().SelectedMovies.empty());
    EXPECT_TRUE(saved());
    EXPECT_TRUE(batch_files().empty());
}

TEST_F(ImportRunTest, OpenedDocumentsKeepTheRowAndTheSelection)
{
    library().itemMovs = { video("b"), video("d") };
    library().itemNums = { 0, 1 };
    main_window->search_names = { 0, 1 };
    globals().SelectedMovies = { 2 };
    import::results_state().import_source = 2;
    results_window->search = "b";
    write_results(1, { record("c.mov") });

    import::process_update_files(true);

    EXPECT_TRUE(sidebar->selections.empty());
    EXPECT_TRUE(results_window->searches_cleared.empty());
    ASSERT_EQ(display_names(library()), (std::vector<std::string> { "b", "c", "d" }));
    // d (selected before) and c (new) are selected; the shown list is the
    // library's, renumbered.
    EXPECT_EQ(main_window->search_names, (std::vector<std::int32_t> { 0, 2, 1 }));
    EXPECT_EQ(globals().SelectedMovies, (std::vector<std::int32_t> { 2, 3 }));
}

TEST_F(ImportRunTest, FileFoundAgainIsMergedAndTheDuplicatesRowShown)
{
    auto held = video("held");
    held->hash = 77;
    held->missing = true;
    held->locations.emplace_back("Computer:Movies:held.mov");
    // A video without a fingerprint matches nothing.
    auto unknown = video("unknown");
    unknown->locations.emplace_back("Computer:Movies:unknown.mov");
    library().itemMovs = { held, unknown };
    library().itemNums = { 0, 1 };
    globals().DuplicatesFolder->visible = true;
    globals().DuplicatesFolder->itemNums = { 0 };
    {
        core::HierarchyStream list(fw::FolderItem(data_file("Movarn Duplicates")), 0);
        for (const auto& [hash, path] : { std::pair<std::uint64_t, const char*> { 77, "Computer:MOVIES:held.mov" },
                 { 77, "Computer:Copies:held.mov" }, { 0, "Computer:Copies:unknown.mov" } }) {
            list.stream->WriteUInt64(hash);
            model::FileLocation(std::string(path)).save(list);
        }
        list.close();
    }

    import::process_update_files(true);

    EXPECT_TRUE(held->found);
    EXPECT_FALSE(held->missing);
    ASSERT_EQ(held->locations.size(), 2u);
    EXPECT_EQ(held->locations[1].path, "Computer:Copies:held.mov");
    EXPECT_FALSE(unknown->found);
    EXPECT_EQ(unknown->locations.size(), 1u);
    EXPECT_EQ(sidebar->selections, (std::vector<std::int32_t> { globals().DuplicatesFolder->index() }));
    EXPECT_FALSE(fs::exists(data_file("Movarn Duplicates")));
}

TEST_F(ImportRunTest, SelectedPlaylistReceivesTheNewVideosUnlessItIsARecentImportRow)
{
    auto playlist = std::make_shared<model::MovieDatabase>(false);
    playlist->type = 1;
    playlist->itemNums = { 0 };
    rows().insert(rows().end() - 1, playlist);
    const std::int32_t playlist_row = playlist->index();
    library().itemMovs = { video("m") };
    library().itemNums = { 0 };
    import::results_state().import_source = 0;   // dropped on the playlist

    struct Case {
        std::int32_t selected;
        std::size_t added;
    };
    for (const Case c : { Case { playlist_row, 2 }, Case { updates + 2, 0 } }) {
        const std::size_t before = playlist->itemNums.size();
        sidebar->current = c.selected;
        write_results(1, { record("z" + std::to_string(c.selected) + ".mov"), record("a" + std::to_string(c.selected) + ".mov") });
        import::process_update_files(true);
        EXPECT_EQ(playlist->itemNums.size(), before + c.added) << c.selected;
    }
    // The playlist's numbers still name its videos after the renumbering.
    std::vector<std::string> listed;
    for (const std::int32_t number : playlist->itemNums)
        listed.push_back(library().itemMovs[static_cast<std::size_t>(number)]->display_name);
    EXPECT_EQ(listed, (std::vector<std::string> { "m", "a" + std::to_string(playlist_row), "z" + std::to_string(playlist_row) }));
}

// The program's own videos pasted into their library keep their batch: no
// new batch row is made, but the videos take new ids.
TEST_F(ImportRunTest, PasteWithinTheLibraryMakesNoBatch)
{
    coordinator->copy_is_owner = true;
    coordinator->copy_to_same_library = true;
    write_results(1, { record("p.mov") });
    const std::int32_t batch = globals().globalBatchImportNum;
    globals().global_movie_id = 40;

    import::process_update_files(true);

    EXPECT_EQ(globals().globalBatchImportNum, batch);
    ASSERT_EQ(display_names(library()), (std::vector<std::string> { "p" }));
    EXPECT_EQ(library().itemMovs[0]->batchImportNum, 0);
    EXPECT_EQ(library().itemMovs[0]->id, 40);
    EXPECT_EQ(sidebar->selections, (std::vector<std::int32_t> {}));
    EXPECT_TRUE(saved());
}

// An error inside the lock leaves it free, the sort key as it was and the
// batch's files in place; the next run applies them once.
TEST_F(ImportRunTest, ErrorLeavesTheLockFreeAndTheFilesForTheNextRun)
{
    class ThrowingSort final : public FakeResultsMainWindow {
    public:
        void MergeSort(std::vector<std::int32_t>&, const std::vector<std::shared_ptr<model::MovieObject>>&) override
        {
            throw fw::OutOfBoundsException("sort");
        }
    };
    auto throwing = std::make_shared<ThrowingSort>();
    fw::program_context().install<import::ResultsMainWindow>(throwing);
    write_results(1, { record("a.mov") });

    EXPECT_THROW(import::process_update_files(true), fw::OutOfBoundsException);

    EXPECT_THROW(Variables::MovieDatabase_mutex().Leave(), fw::RuntimeException);
    EXPECT_EQ(throwing->sort_key, 7);
    EXPECT_TRUE(fs::exists(data_file("Movarn Update 1")));
    EXPECT_FALSE(saved());

    fw::program_context().install<import::ResultsMainWindow>(results_window);
    import::process_update_files(false);
    EXPECT_EQ(display_names(library()), (std::vector<std::string> { "a" }));
}

// A program ended between saving and removing the batch's files leaves
// them; applying them again adds no second video.
TEST_F(ImportRunTest, ResultsAppliedTwiceAddNothing)
{
    const std::vector<import::ResultRecord> batch { record("a.mov"), record("b.mov") };
    write_results(1, batch);
    import::process_update_files(true);
    write_results(1, batch);
    write_results(2, { record("c.mov") });

    import::process_update_files(false);

    EXPECT_EQ(display_names(library()), (std::vector<std::string> { "a", "b", "c" }));
}

// The program killed after reading the batch and before saving the
// library: the next load applies the batch, and only once.
TEST_F(ImportRunTest, ProgramKilledBeforeTheSaveLeavesTheBatchForTheNextLoadOnce)
{
    class KilledWhileSorting final : public FakeResultsMainWindow {
    public:
        void MergeSort(std::vector<std::int32_t>&, const std::vector<std::shared_ptr<model::MovieObject>>&) override
        {
            (void)::raise(SIGKILL);
        }
    };
    write_results(1, { record("a.mov"), record("b.mov") });

    GTEST_FLAG_SET(death_test_style, "fast");   // the child carries on from this test's state
    EXPECT_EXIT(
        {
            fw::program_context().install<import::ResultsMainWindow>(std::make_shared<KilledWhileSorting>());
            import::process_update_files(true);
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_FALSE(saved());
    ASSERT_FALSE(batch_files().empty());

    for (const char* load : { "first", "second" }) {
        Variables::LoadDatabase();
        import::process_update_files(false);
        EXPECT_EQ(display_names(library()), (std::vector<std::string> { "a", "b" })) << load << " load";
    }
    EXPECT_TRUE(saved());
    EXPECT_TRUE(batch_files().empty());
}

TEST_F(ImportRunTest, UndoStepsFollowTheBatch)
{
    struct Case {
        bool undo_redo;
        std::int32_t as;
        bool records;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        { false, 1, true, { "-1005 with 1" } },
        { true, 1, true, { "remove last", "-1005 with 1" } },
        { true, 1, false, { "remove last" } },
        { false, 3, true, {} },
    };
    int n = 0;
    for (const Case& c : cases) {
        undo->steps.clear();
        coordinator->undo_redo = c.undo_redo;
        coordinator->as = c.as;
        if (c.records)
            write_results(1, { record("v" + std::to_string(++n) + ".mov") });
        import::process_update_files(true);
        EXPECT_EQ(undo->steps, c.steps) << n;
    }
}

}
}
