#pragma once

#include "import/exchange/ResultRecords.h"
#include "import/results/ImportUndo.h"
#include "import/results/ImportWindowServices.h"
#include "import/results/ResultsCoordinator.h"
#include "import/results/ResultsMainWindow.h"
#include "store/fakes/LibraryStoreTest.h"

#include <memory>
#include <string>
#include <vector>

namespace movarn::test {

// The coordinator's flags of the batch that has just ended, as a test sets
// them.
class FakeResultsCoordinator final : public import::ResultsCoordinator {
public:
    std::int32_t import_source() const override { return source; }
    std::int32_t importing_as() const override { return as; }
    bool undo_redo_mode() const override { return undo_redo; }
    bool importing_copy_is_owner() const override { return copy_is_owner; }
    bool importing_copy_to_same_library() const override { return copy_to_same_library; }
    void close_duplicates_file() override { ++duplicates_closed; }
    void update_files_removed() override { ++files_removed; }

    std::int32_t source { 1 };
    std::int32_t as { 1 };
    bool undo_redo { false };
    bool copy_is_owner { false };
    bool copy_to_same_library { false };
    int duplicates_closed { 0 };
    int files_removed { 0 };
};

// The main window's merge sort by file path (the one key a run asks for),
// and a record of what a run asks of the window.
class FakeResultsMainWindow : public import::ResultsMainWindow {
public:
    std::int32_t TempSortType() const override { return sort_key; }
    void SetTempSortType(std::int32_t key) override { sort_key = key; }
    void MergeSort(std::vector<std::int32_t>& numbers,
        const std::vector<std::shared_ptr<model::MovieObject>>& movies) override;
    std::vector<std::int32_t>& SortedItemNums() override { return sorted_item_nums; }
    std::string CurrentSearch() const override { return search; }
    void ClearSearch(bool search_again) override { searches_cleared.push_back(search_again); }
    std::int32_t AddPlaylist(const std::string& name, bool select) override;
    void forceSetListIndex(std::int32_t row) override { forced_rows.push_back(row); }
    void SetScaleScroll(const std::string& action) override { scale_scroll = action; }

    std::int32_t sort_key { 7 };
    std::int32_t merge_sort_key { -1 };   // the key when the merge sort ran
    std::vector<std::int32_t> sorted_item_nums;
    std::string search;
    std::vector<bool> searches_cleared;
    std::vector<std::string> playlists_added;
    std::vector<std::int32_t> forced_rows;
    std::string scale_scroll;
};

class FakeImportUndo final : public import::ImportUndo {
public:
    void remove_last_undo() override { steps.push_back("remove last"); }
    void modifying_movies(const std::vector<std::shared_ptr<model::MovieObject>>& movies, std::int32_t code) override
    {
        steps.push_back(std::to_string(code) + " with " + std::to_string(movies.size()));
    }
    void reset() override { steps.push_back("reset"); }

    std::vector<std::string> steps;
};

class FakeImportWindow final : public import::ImportWindowServices {
public:
    void update_progress(const std::string& counts_line, const std::string& summary_line) override
    {
        shown.push_back(counts_line + "|" + summary_line);
    }

    std::vector<std::string> shown;
};

// A loaded new library ("Imported", its folders made) with the results'
// fakes installed, and helpers for the files a batch leaves in its Data
// folder.
class ResultsTest : public LibraryStoreTest {
protected:
    ResultsTest();

    [[nodiscard]] std::string data_file(const std::string& name) const { return data + "/" + name; }
    // Appends records to a result file as the helper writes them.
    void write_results(int number, const std::vector<import::ResultRecord>& records,
        std::int32_t version = 4, bool daylight = false) const;
    // A file record of an existing file of the given name and size in the
    // home folder, made here, whose path and alias the record carries.
    [[nodiscard]] import::FileRecord record_of_new_file(const std::string& name, std::size_t size = 70'000) const;
    // The record the helper writes for an existing file, with its fingerprint.
    [[nodiscard]] static import::FileRecord record_of_file(const fw::FolderItem& file);
    // The names of the files in the Data folder, sorted.
    [[nodiscard]] std::vector<std::string> data_files() const;
    // Those of them a batch leaves: result files, lists and the job file.
    [[nodiscard]] std::vector<std::string> batch_files() const;
    [[nodiscard]] static std::vector<std::string> display_names(const model::MovieDatabase& row);

    std::string data;
    std::shared_ptr<library::LibraryClass> library_record;
    std::shared_ptr<FakeResultsCoordinator> coordinator { std::make_shared<FakeResultsCoordinator>() };
    std::shared_ptr<FakeResultsMainWindow> results_window { std::make_shared<FakeResultsMainWindow>() };
    std::shared_ptr<FakeImportUndo> undo { std::make_shared<FakeImportUndo>() };
};

}
