#include "model/MovieDatabase.h"

#include "core/SortedList.h"
#include "model/MainWindowServices.h"
#include "model/ModelState.h"
#include "model/SidebarServices.h"

#include <array>

namespace movarn::model {

namespace {

using RowFlag = bool MovieDatabase::*;
using GlobalFlag = bool Variables::State::*;

// Each view flag of a row with the program-wide flag of the browser.
struct ViewFlag {
    RowFlag row;
    GlobalFlag global;
};

constexpr std::array<ViewFlag, 18> kViewFlags { {
    { &MovieDatabase::show_names, &Variables::State::ShowNames },
    { &MovieDatabase::show_extensions, &Variables::State::ShowExtensions },
    { &MovieDatabase::show_times, &Variables::State::ShowLengths },
    { &MovieDatabase::show_ratings, &Variables::State::ShowRating },
    { &MovieDatabase::show_authors, &Variables::State::ShowAuthors },
    { &MovieDatabase::show_albums, &Variables::State::ShowAlbums },
    { &MovieDatabase::show_genres, &Variables::State::ShowGenres },
    { &MovieDatabase::show_play_counts, &Variables::State::ShowPlayCount },
    { &MovieDatabase::show_last_played, &Variables::State::ShowLastPlayed },
    { &MovieDatabase::show_file_sizes, &Variables::State::ShowFileSizes },
    { &MovieDatabase::show_notes, &Variables::State::ShowNotes },
    { &MovieDatabase::show_dates, &Variables::State::ShowDates },
    { &MovieDatabase::show_dimensions, &Variables::State::ShowDimensions },
    { &MovieDatabase::show_keywords, &Variables::State::ShowKeywords },
    { &MovieDatabase::show_extended_info, &Variables::State::ShowExtendedInfo },
    { &MovieDatabase::show_file_paths, &Variables::State::ShowFilePaths },
    { &MovieDatabase::show_import_dates, &Variables::State::ShowImportDates },
    { &MovieDatabase::show_formats, &Variables::State::ShowFormats },
} };

// A list column with the view flag that governs its visibility.
struct ColumnFlag {
    std::int32_t code;
    RowFlag row;
};

// A new row's columns, in display order.
constexpr std::array<ColumnFlag, 15> kInitialColumns { {
    { 1, &MovieDatabase::show_names },
    { 2, &MovieDatabase::show_times },
    { 3, &MovieDatabase::show_ratings },
    { 6, &MovieDatabase::show_authors },
    { 7, &MovieDatabase::show_albums },
    { 8, &MovieDatabase::show_genres },
    { 5, &MovieDatabase::show_play_counts },
    { 15, &MovieDatabase::show_last_played },
    { 4, &MovieDatabase::show_file_sizes },
    { 12, &MovieDatabase::show_dates },
    { 11, &MovieDatabase::show_dimensions },
    { 17, &MovieDatabase::show_formats },
    { 14, &MovieDatabase::show_import_dates },
    { 10, &MovieDatabase::show_keywords },
    { 13, &MovieDatabase::show_file_paths },
} };

// The columns that follow the view flags, in the order they are synced. The
// Name column is not among them: its visibility is set only at creation.
constexpr std::array<ColumnFlag, 14> kSyncedColumns { {
    { 7, &MovieDatabase::show_albums },
    { 6, &MovieDatabase::show_authors },
    { 12, &MovieDatabase::show_dates },
    { 11, &MovieDatabase::show_dimensions },
    { 13, &MovieDatabase::show_file_paths },
    { 8, &MovieDatabase::show_genres },
    { 14, &MovieDatabase::show_import_dates },
    { 2, &MovieDatabase::show_times },
    { 5, &MovieDatabase::show_play_counts },
    { 15, &MovieDatabase::show_last_played },
    { 3, &MovieDatabase::show_ratings },
    { 4, &MovieDatabase::show_file_sizes },
    { 10, &MovieDatabase::show_keywords },
    { 17, &MovieDatabase::show_formats },
} };

// The program-wide counterpart of a row's view flag.
bool global_value_of(RowFlag row_flag)
{
    for (const auto& flag : kViewFlags) {
        if (flag.row == row_flag)
            return Variables::state().*flag.global;
    }
    return false;
}

std::int32_t last_position(const std::vector<std::shared_ptr<MovieDatabase>>& rows)
{
    return static_cast<std::int32_t>(rows.size()) - 1;
}

}

MovieDatabase::MovieDatabase(bool with_value_lists)
{
    for (const auto& column : kInitialColumns)
        list_headings.emplace_back(column.code, -1, this->*column.row);

    if (with_value_lists) {
        sorted_albums = std::make_shared<core::SortedList>();
        sorted_authors = std::make_shared<core::SortedList>();
        sorted_genres = std::make_shared<core::SortedList>();
        sorted_keywords = std::make_shared<core::SortedList>();
    }

    const Variables::State& globals = Variables::state();
    if (globals.MainWindow_launching) {
        thumbnail_size = main_window().MainSlider_Value();
        for (const auto& flag : kViewFlags)
            this->*flag.row = globals.*flag.global;
        sync_list_headings();
    }
    if (globals.MainWindow_launched)
        copy_view_of_selected_row();
}

void MovieDatabase::copy_view_of_selected_row()
{
    const Variables::State& globals = Variables::state();
    const std::int32_t selected = sidebar().listIndex();
    if (selected < 0 || selected > last_position(globals.MovieData))
        return;
    const MovieDatabase& shown = *globals.MovieData[static_cast<std::size_t>(selected)];

    view_type = globals.ViewType;
    thumbnail_sort_type = shown.thumbnail_sort_type;
    list_sort_type = shown.list_sort_type;
    gallery_sort_type = shown.gallery_sort_type;
    thumbnail_sort_reversed = shown.thumbnail_sort_reversed;
    list_sort_reversed = shown.list_sort_reversed;
    gallery_sort_reversed = shown.gallery_sort_reversed;
    if (globals.ViewType == 0) {
        thumbnail_sort_type = globals.SortType;
        thumbnail_sort_reversed = globals.SortReversed;
    } else if (globals.ViewType == 1) {
        list_sort_type = globals.SortType;
        list_sort_reversed = globals.SortReversed;
    } else if (globals.ViewType == 2) {
        gallery_sort_type = globals.SortType;
        gallery_sort_reversed = globals.SortReversed;
    }
    thumbnail_size = main_window().MainSlider_Value();
    for (const auto& flag : kViewFlags)
        this->*flag.row = globals.*flag.global;
    list_headings = main_window().ListBoxHeadings();
}

void MovieDatabase::sync_list_headings()
{
    for (const auto& column : kSyncedColumns)
        sync_list_heading(column.code, global_value_of(column.row));
}

void MovieDatabase::sync_list_heading(std::int32_t code, bool visible_)
{
    for (auto column = list_headings.rbegin(); column != list_headings.rend(); ++column) {
        if (column->type == code) {
            column->visible = visible_;
            return;
        }
    }
    list_headings.emplace_back(code, -1, visible_);
}

std::int32_t MovieDatabase::index() const
{
    const auto& rows = Variables::state().MovieData;
    const std::int32_t last = last_position(rows);
    const auto holds_this = [&](std::int32_t position) {
        return rows[static_cast<std::size_t>(position)].get() == this;
    };

    if (last >= 0 && holds_this(0))
        return 0;
    if (parent > 0) {
        for (std::int32_t position = parent; position <= last; ++position) {
            if (holds_this(position))
                return position;
        }
    }
    for (std::int32_t position = last; position >= 0; --position) {
        if (holds_this(position))
            return position;
    }
    return -1;
}

void MovieDatabase::sync_settings(const MovieDatabase& other)
{
    scrollPosition = other.scrollPosition;
    scrollPositionX = other.scrollPositionX;
    view_type = other.view_type;
    thumbnail_sort_type = other.thumbnail_sort_type;
    list_sort_type = other.list_sort_type;
    gallery_sort_type = other.gallery_sort_type;
    thumbnail_sort_reversed = other.thumbnail_sort_reversed;
    list_sort_reversed = other.list_sort_reversed;
    gallery_sort_reversed = other.gallery_sort_reversed;
    thumbnail_size = other.thumbnail_size;
    for (const auto& flag : kViewFlags)
        this->*flag.row = other.*flag.row;
    for (const auto& column : kSyncedColumns)
        sync_list_heading(column.code, other.*column.row);
}

void MovieDatabase::setTempParents()
{
    const auto& rows = Variables::state().MovieData;
    const std::int32_t count = static_cast<std::int32_t>(rows.size());

    // The parent position of each row, or -1. A link outside the array, or
    // one whose chain of parents comes back to the row, is dropped: the row
    // becomes a top-level row instead of sending the sidebar round in circles.
    std::vector<std::int32_t> parent_of(rows.size(), -1);
    for (std::int32_t n = 0; n < count; ++n) {
        const std::int32_t link = rows[static_cast<std::size_t>(n)]->parent;
        if (link >= 1 && link <= count && link - 1 != n)
            parent_of[static_cast<std::size_t>(n)] = link - 1;
    }
    for (std::int32_t n = count - 1; n >= 0; --n) {
        std::int32_t ancestor = parent_of[static_cast<std::size_t>(n)];
        for (std::int32_t steps = 0; ancestor >= 0 && steps < count; ++steps) {
            if (ancestor == n) {
                parent_of[static_cast<std::size_t>(n)] = -1;
                break;
            }
            ancestor = parent_of[static_cast<std::size_t>(ancestor)];
        }
    }

    for (std::int32_t n = count - 1; n >= 0; --n) {
        const std::int32_t parent_position = parent_of[static_cast<std::size_t>(n)];
        rows[static_cast<std::size_t>(n)]->temp_parent
            = parent_position >= 0 ? rows[static_cast<std::size_t>(parent_position)] : nullptr;
    }
}

void MovieDatabase::setParents()
{
    const auto& rows = Variables::state().MovieData;
    // A parent taken out of MovieData in between keeps -1 and so no position.
    for (const auto& row : rows) {
        if (row->temp_parent)
            row->temp_parent->temp_index = -1;
    }
    for (std::size_t n = rows.size(); n-- > 0;)
        rows[n]->temp_index = static_cast<std::int32_t>(n);
    for (std::size_t n = rows.size(); n-- > 0;) {
        MovieDatabase& row = *rows[n];
        row.parent = row.temp_parent && row.temp_parent->temp_index >= 0 ? row.temp_parent->temp_index + 1 : 0;
        row.temp_parent = nullptr;
    }
}

}
