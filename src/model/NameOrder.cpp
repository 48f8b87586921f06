#include "model/NameOrder.h"

#include "framework/base/Exceptions.h"
#include "framework/text/Text.h"
#include "model/MainWindowServices.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/RowAccess.h"
#include "model/SidebarRows.h"

#include <iterator>

namespace movarn::Variables {

namespace {

constexpr std::uint32_t kNameOrderOptions
    = fw::text::CompareCaseInsensitive | fw::text::CompareNonliteral | fw::text::CompareNumerically;

// Applies renumber to every video number that points into the holder row.
template<typename Renumber>
void renumber_lists_into(std::int32_t holder_position, const Renumber& renumber)
{
    const auto apply = [&](std::vector<std::int32_t>& numbers) {
        for (std::int32_t& number : numbers)
            number = renumber(number);
    };

    State& globals = state();
    model::MovieDatabase& holder = model::row_at(holder_position);
    if (holder.IsTrash || holder.rendezvous) {
        apply(holder.itemNums);
    } else if (holder_position == 0) {
        auto& rows = globals.MovieData;
        for (std::size_t n = 0; n + 1 < rows.size(); ++n) {
            if (!rows[n]->rendezvous)
                apply(rows[n]->itemNums);
        }
    }

    if (GetCorrectIndex() == holder_position) {
        if (globals.MainWinOpen)
            apply(model::main_window().SearchNames());
        apply(globals.WatchMovies);
    }
}

}

int compare_display_names(std::string_view a, std::string_view b)
{
    return fw::text::compare_with_options(a, b, kNameOrderOptions);
}

std::int32_t InsertMovieIntoDatabase_binary_insert_value(const model::MovieObject& movie, std::int32_t row)
{
    const auto& videos = model::row_at(row).itemMovs;
    std::int32_t low = 0;
    std::int32_t high = static_cast<std::int32_t>(videos.size()) - 1;
    while (low <= high) {
        const std::int32_t middle = low + (high - low) / 2;
        if (compare_display_names(videos[static_cast<std::size_t>(middle)]->display_name, movie.display_name) < 0)
            low = middle + 1;
        else
            high = middle - 1;
    }
    // Only a list out of name order can have a larger name at low.
    if (low < static_cast<std::int32_t>(videos.size())
        && compare_display_names(movie.display_name, videos[static_cast<std::size_t>(low)]->display_name) > 0)
        return low + 1;
    return low;
}

std::int32_t InsertMovieIntoDatabase(std::shared_ptr<model::MovieObject> movie, std::int32_t row)
{
    if (!movie)
        throw fw::NilObjectException("no video to insert");
    const std::int32_t place = InsertMovieIntoDatabase_binary_insert_value(*movie, row);
    auto& videos = model::row_at(row).itemMovs;
    videos.insert(std::next(videos.begin(), place), std::move(movie));
    renumber_lists_into(row, [place](std::int32_t number) { return number >= place ? number + 1 : number; });
    return place;
}

std::int32_t ResortNameAfterRenaming(std::int32_t row, std::int32_t old_number)
{
    model::MovieDatabase& holder = model::row_at(row);
    std::shared_ptr<model::MovieObject> movie = model::movie_at(holder, old_number);
    auto& videos = holder.itemMovs;
    videos.erase(std::next(videos.begin(), old_number));
    const std::int32_t place = InsertMovieIntoDatabase_binary_insert_value(*movie, row);
    videos.insert(std::next(videos.begin(), place), std::move(movie));

    renumber_lists_into(row, [old_number, place](std::int32_t number) {
        if (number == old_number)
            return place;
        const std::int32_t without = number > old_number ? number - 1 : number;
        return without >= place ? without + 1 : without;
    });
    model::main_window().SortMovieData(state().SortType);
    return place;
}

}
