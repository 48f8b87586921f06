#include "ui/main/MainWindow.h"

#include "framework/base/Exceptions.h"
#include "framework/runtime/Thread.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/RowAccess.h"
#include "model/SidebarRows.h"
#include "ui/main/sorting/MovieOrder.h"

namespace movarn::ui {

// The merge sort of video numbers by the key TempSortType, in the direction
// of Variables::SortReversed. Ascending it is stable; descending it places
// equal videos in the reverse of their order in the list. A numeric key is
// read from each video once before the sort, so that the comparisons do not
// visit the videos themselves.

namespace {

// The key of each video of the list by video number; empty for a text key.
std::vector<double> numeric_keys(const std::vector<std::int32_t>& list, const MainWindow::MovieList& videos, std::int32_t key)
{
    std::vector<double> keys(videos.size(), 0);
    for (const std::int32_t number : list) {
        if (number < 0 || static_cast<std::size_t>(number) >= videos.size() || !videos[static_cast<std::size_t>(number)])
            continue;   // the comparisons report it
        const std::optional<double> value = numeric_sort_value(*videos[static_cast<std::size_t>(number)], key);
        if (!value)
            return {};   // a text key
        keys[static_cast<std::size_t>(number)] = *value;
    }
    return keys;
}

}

void MainWindow::MergeSort(std::vector<std::int32_t>& list)
{
    MergeSort(list, model::row_at(Variables::GetCorrectIndex()).itemMovs);
}

void MainWindow::MergeSort(std::vector<std::int32_t>& list, const MovieList& videos)
{
    state.sort.MergeSort_b.assign(list.size(), 0);
    state.sort.MergeSort_keys = numeric_keys(list, videos, state.sort.TempSortType);
    MergeSort(list, 0, static_cast<std::int32_t>(list.size()) - 1, videos);
    state.sort.MergeSort_b.clear();
    state.sort.MergeSort_keys.clear();
}

void MainWindow::MergeSort(std::vector<std::int32_t>& list, std::int32_t lo, std::int32_t hi, const MovieList& videos)
{
    if (lo >= hi)
        return;
    const std::int32_t mid = lo + (hi - lo) / 2;
    MergeSort(list, lo, mid, videos);
    MergeSort(list, mid + 1, hi, videos);
    std::int32_t left_start = lo;
    std::int32_t left_end = mid;
    std::int32_t right_start = mid + 1;
    std::int32_t right_end = hi;
    Merge(list, left_start, left_end, right_start, right_end, videos);
}

void MainWindow::Merge(std::vector<std::int32_t>& list, std::int32_t& left_start, std::int32_t& left_end,
    std::int32_t& right_start, std::int32_t& right_end, const MovieList& videos)
{
    const std::int32_t first = left_start;
    const std::int32_t key = state.sort.TempSortType;
    const bool reversed = Variables::state().SortReversed;
    std::vector<std::int32_t>& out = state.sort.MergeSort_b;
    const std::vector<double>& keys = state.sort.MergeSort_keys;
    const auto number = [&](std::int32_t position) {
        const auto at = static_cast<std::size_t>(list.at(static_cast<std::size_t>(position)));
        if (!videos.at(at))
            throw fw::NilObjectException("no video to sort");
        return at;
    };
    const auto right_goes_first = [&] {
        const std::size_t right = number(right_start);
        const std::size_t left = number(left_start);
        if (keys.size() == videos.size())
            return keys[right] < keys[left];
        return goes_before(*videos[right], *videos[left], key);
    };
    std::int32_t next = first;
    auto place = [&](std::int32_t& from) {
        out.at(static_cast<std::size_t>(next++)) = list.at(static_cast<std::size_t>(from++));
        fw::yield();
    };
    while (left_start <= left_end && right_start <= right_end)
        place(right_goes_first() != reversed ? right_start : left_start);
    while (left_start <= left_end)
        place(left_start);
    while (right_start <= right_end)
        place(right_start);
    for (std::int32_t i = first; i < next; ++i) {
        list[static_cast<std::size_t>(i)] = out[static_cast<std::size_t>(i)];
        fw::yield();
    }
}

}
