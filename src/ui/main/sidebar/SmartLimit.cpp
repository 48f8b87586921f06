#include "ui/main/sidebar/SmartLimit.h"

#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "ui/main/MainWindow.h"
#include "ui/main/sidebar/SidebarRebuild.h"
#include "ui/main/sorting/Shuffle.h"

#include <utility>
#include <vector>

namespace movarn::ui {

namespace {

// Puts the window's sort key and direction back when it goes.
class KeptSortOrder {
public:
    explicit KeptSortOrder(MainWindow& window)
        : m_window(window)
        , m_key(window.state.sort.TempSortType)
        , m_reversed(Variables::state().SortReversed)
    {
    }
    ~KeptSortOrder()
    {
        m_window.state.sort.TempSortType = m_key;
        Variables::state().SortReversed = m_reversed;
    }
    KeptSortOrder(const KeptSortOrder&) = delete;
    KeptSortOrder& operator=(const KeptSortOrder&) = delete;

private:
    MainWindow& m_window;
    std::int32_t m_key;
    bool m_reversed;
};

}

double limit_amount(const model::MovieObject& movie, std::int32_t limit_type)
{
    switch (limit_type) {
    case kLimitMinutes: return movie.time / 60;
    case kLimitHours: return movie.time / 3600;
    case kLimitMegabytes: return movie.size;
    case kLimitGigabytes: return movie.size / 1024;
    case kLimitVideos: return 1;
    default: return 0;
    }
}

std::optional<std::int32_t> limit_order_key(std::int32_t selected_by)
{
    switch (selected_by) {
    case 3: return 13;   // name
    case 4: return 14;   // album
    case 5: return 15;   // author
    case 7: return 17;   // genre
    case 16: return 50;   // import batch
    case 20: return 51;   // play count
    case 21: return 52;   // last played
    case 23: return 3;   // rating
    default: return std::nullopt;
    }
}

void cut_to_limit(MainWindow& window, model::MovieDatabase& row, const SidebarRebuild& rebuild)
{
    // Numbers that name no video take no part and stay.
    std::vector<std::int32_t> order;
    order.reserve(row.itemNums.size());
    for (const std::int32_t number : row.itemNums) {
        if (rebuild.is_video(number))
            order.push_back(number);
    }

    if (row.smart_selected_by == kSelectedAtRandom) {
        order = shuffled(std::move(order));
    } else {
        const KeptSortOrder kept(window);
        if (const auto key = limit_order_key(row.smart_selected_by))
            window.state.sort.TempSortType = *key;
        Variables::state().SortReversed = row.smart_limit_sort_opposite;
        window.MergeSort(order, rebuild.videos());
    }

    // Each member's first place in the row.
    std::vector<std::int32_t> place(rebuild.videos().size(), -1);
    for (std::size_t i = row.itemNums.size(); i-- > 0;) {
        const std::int32_t number = row.itemNums[i];
        if (rebuild.is_video(number))
            place[static_cast<std::size_t>(number)] = static_cast<std::int32_t>(i);
    }

    std::vector<bool> left_out(row.itemNums.size(), false);
    double total = 0;
    for (const std::int32_t number : order) {
        const auto& movie = rebuild.videos()[static_cast<std::size_t>(number)];
        const double amount = movie ? limit_amount(*movie, row.smart_limit_type) : 0;
        if (total + amount > row.smart_limit) {
            left_out[static_cast<std::size_t>(place[static_cast<std::size_t>(number)])] = true;
            if (static_cast<std::size_t>(number) < row.contains.size())
                row.contains[static_cast<std::size_t>(number)] = false;
        } else {
            total += amount;
        }
    }

    std::vector<std::int32_t> kept;
    kept.reserve(row.itemNums.size());
    for (std::size_t i = 0; i < row.itemNums.size(); ++i) {
        if (!left_out[i])
            kept.push_back(row.itemNums[i]);
    }
    row.itemNums = std::move(kept);
}

}
