// Under the lock: the run's records become videos of the target row.
#include "core/SortedList.h"
#include "framework/runtime/Thread.h"
#include "import/results/ImportRunSteps.h"
#include "import/results/ResultsMainWindow.h"
#include "import/results/ResultsState.h"
#include "library/LibraryClass.h"
#include "model/MainWindowServices.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "store/FileFilters.h"

#include <numeric>
#include <set>
#include <unordered_set>

namespace movarn::import {

namespace {

constexpr std::int32_t kOpenedDocuments = 2;
constexpr std::int32_t kFilePathKey = 16;

// Puts a value into the row's list and answers its entry; none for an
// empty value.
core::SortedItemRef link_value(core::SortedList& list, std::string& value)
{
    std::int32_t position = -1;
    list.add_record(value, position);
    value.clear();
    return position < 0 ? nullptr : list.items[static_cast<std::size_t>(position)];
}

void link_keywords(core::SortedList& list, model::MovieObject& movie)
{
    list.clear_flags();
    for (const std::string& keyword : movie.keyword_load_value) {
        std::int32_t position = -1;
        if (list.record_exists(keyword, position) && list.items[static_cast<std::size_t>(position)]->flag)
            continue;
        list.add_record(keyword, position);
        if (position >= 0) {
            const core::SortedItemRef& item = list.items[static_cast<std::size_t>(position)];
            item->flag = true;
            movie.keyword_items.push_back(item);
        }
        fw::yield();
    }
    movie.keyword_load_value.clear();
}

// The videos the browser showed selected stay selected with the new ones.
void keep_selection_of_opened_documents(model::MovieDatabase& target)
{
    const auto& search_names = model::main_window().SearchNames();
    for (const std::int32_t position : Variables::state().SelectedMovies) {
        if (position < 1 || static_cast<std::size_t>(position) > search_names.size())
            continue;
        const std::int32_t number = search_names[static_cast<std::size_t>(position - 1)];
        if (number >= 0 && static_cast<std::size_t>(number) < target.itemMovs.size())
            target.itemMovs[static_cast<std::size_t>(number)]->selected_during_importing = true;
    }
}

// The records in file path order, by the main window's merge sort; its key
// and direction are given back afterwards, also on an error.
std::vector<std::int32_t> path_order(const std::vector<std::shared_ptr<model::MovieObject>>& records)
{
    class KeepSortKey final {
    public:
        KeepSortKey()
            : m_key(results_main_window().TempSortType()), m_reversed(Variables::state().SortReversed)
        {
        }
        ~KeepSortKey()
        {
            results_main_window().SetTempSortType(m_key);
            Variables::state().SortReversed = m_reversed;
        }
        KeepSortKey(const KeepSortKey&) = delete;
        KeepSortKey& operator=(const KeepSortKey&) = delete;

    private:
        std::int32_t m_key;
        bool m_reversed;
    };

    std::vector<std::int32_t> order(records.size());
    std::iota(order.begin(), order.end(), 0);
    const KeepSortKey keep;
    results_main_window().SetTempSortType(kFilePathKey);
    Variables::state().SortReversed = false;
    results_main_window().MergeSort(order, records);
    return order;
}

}

void set_up_target(ImportRunValues& run)
{
    Variables::State& globals = Variables::state();
    run.target_row = run.trash_target ? static_cast<std::int32_t>(globals.MovieData.size()) - 1 : 0;
    model::MovieDatabase& target = *globals.MovieData.at(static_cast<std::size_t>(run.target_row));
    for (auto* list : { &target.sorted_albums, &target.sorted_authors, &target.sorted_genres, &target.sorted_keywords })
        if (!*list)
            *list = std::make_shared<core::SortedList>();
    for (const auto& movie : target.itemMovs)
        movie->selected_during_importing = false;
    if (results_state().import_source == kOpenedDocuments)
        keep_selection_of_opened_documents(target);
    globals.SelectedMovies.clear();
    run.path_order = path_order(run.records);
    if (globals.LibraryCurrent)
        Variables::LoadFileFilter(*globals.LibraryCurrent, false);
    run.first_new_number = static_cast<std::int32_t>(target.itemMovs.size());
}

void add_records_to_target(ImportRunValues& run)
{
    Variables::State& globals = Variables::state();
    model::MovieDatabase& target = *globals.MovieData.at(static_cast<std::size_t>(run.target_row));
    auto& search_names = model::main_window().SearchNames();
    auto& sorted_item_nums = results_main_window().SortedItemNums();
    const std::size_t count = run.records.size();
    target.itemMovs.resize(static_cast<std::size_t>(run.first_new_number) + count);
    for (std::size_t k = 0; k < count; ++k) {
        model::MovieObject& movie = *run.records[k];
        if (run.new_batch)
            movie.batchImportNum = globals.globalBatchImportNum + 1;
        movie.id = globals.global_movie_id++;
        movie.album_item = link_value(*target.sorted_albums, movie.album_load_value);
        movie.author_item = link_value(*target.sorted_authors, movie.author_load_value);
        movie.genre_item = link_value(*target.sorted_genres, movie.genre_load_value);
        link_keywords(*target.sorted_keywords, movie);
        movie.selected_during_importing = true;
        target.itemMovs[static_cast<std::size_t>(run.first_new_number) + k] = run.records[k];

        const std::int32_t number = run.first_new_number + run.path_order.at(k);
        target.itemNums.push_back(number);
        search_names.push_back(number);
        sorted_item_nums.push_back(number);
        if (!run.trash_target && globals.LibraryCurrent)
            globals.LibraryCurrent->removed_files.remove_hash(movie.hash);
        fw::yield();
    }
}

void drop_records_already_held(std::vector<std::shared_ptr<model::MovieObject>>& records)
{
    std::unordered_set<std::uint64_t> record_hashes;
    for (const auto& record : records)
        record_hashes.insert(record->hash);
    std::set<std::pair<std::uint64_t, std::string>> held;
    const auto& rows = Variables::state().MovieData;
    if (rows.empty())
        return;
    for (const auto* holder : { rows.front().get(), rows.back().get() })
        for (const auto& movie : holder->itemMovs)
            if (record_hashes.contains(movie->hash))
                for (const model::FileLocation& location : movie->locations)
                    held.emplace(movie->hash, location.path);

    std::erase_if(records, [&held](const std::shared_ptr<model::MovieObject>& record) {
        return !record->locations.empty() && held.contains({ record->hash, record->locations.front().path });
    });
}

}
