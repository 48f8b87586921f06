#include "ui/main/MainWindow.h"

#include "framework/base/Saturate.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/SidebarRows.h"
#include "store/Settings.h"
#include "ui/main/browser/BrowserLayout.h"
#include "ui/main/layout/MainLayoutServices.h"
#include "ui/toolkit/controls/GraySlider.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"

#include <algorithm>
#include <array>

// The view settings a sidebar row keeps: view type, the sort of each view
// type, thumbnail size, scroll positions, the Show flags and the list
// columns. The window shows one such set at a time. Rows and the window
// hold their own copies of the columns: the row takes the window's back
// whenever it is left (SaveViewSettings), so column edits made while a
// row is shown are the row's when it is shown again.

namespace movarn::ui {

namespace {

// A Show flag: the row's copy, the window's (the program-wide flag) and its
// View menu item, in the order the flags are applied.
struct ShowFlag {
    bool model::MovieDatabase::*row;
    bool Variables::State::*shown;
    Item CarbonMenuBar::*item;
};

constexpr std::array<ShowFlag, 18> kShowFlags { {
    { &model::MovieDatabase::show_names, &Variables::State::ShowNames, &CarbonMenuBar::ViewShowNames },
    { &model::MovieDatabase::show_extensions, &Variables::State::ShowExtensions, &CarbonMenuBar::ViewShowExtensions },
    { &model::MovieDatabase::show_times, &Variables::State::ShowLengths, &CarbonMenuBar::ViewShowTimes },
    { &model::MovieDatabase::show_ratings, &Variables::State::ShowRating, &CarbonMenuBar::ViewShowRatings },
    { &model::MovieDatabase::show_authors, &Variables::State::ShowAuthors, &CarbonMenuBar::ViewShowAuthors },
    { &model::MovieDatabase::show_albums, &Variables::State::ShowAlbums, &CarbonMenuBar::ViewShowAlbums },
    { &model::MovieDatabase::show_genres, &Variables::State::ShowGenres, &CarbonMenuBar::ViewShowGenres },
    { &model::MovieDatabase::show_play_counts, &Variables::State::ShowPlayCount, &CarbonMenuBar::ViewShowPlayCounts },
    { &model::MovieDatabase::show_extended_info, &Variables::State::ShowExtendedInfo,
        &CarbonMenuBar::ViewShowExtendedInfo },
    { &model::MovieDatabase::show_file_sizes, &Variables::State::ShowFileSizes, &CarbonMenuBar::ViewShowFileSizes },
    { &model::MovieDatabase::show_notes, &Variables::State::ShowNotes, &CarbonMenuBar::ViewShowNotes },
    { &model::MovieDatabase::show_keywords, &Variables::State::ShowKeywords, &CarbonMenuBar::ViewShowKeywords },
    { &model::MovieDatabase::show_last_played, &Variables::State::ShowLastPlayed, &CarbonMenuBar::ViewShowLastPlayed },
    { &model::MovieDatabase::show_dates, &Variables::State::ShowDates, &CarbonMenuBar::ViewShowDates },
    { &model::MovieDatabase::show_dimensions, &Variables::State::ShowDimensions, &CarbonMenuBar::ViewShowDimensions },
    { &model::MovieDatabase::show_file_paths, &Variables::State::ShowFilePaths, &CarbonMenuBar::ViewShowFilePaths },
    { &model::MovieDatabase::show_import_dates, &Variables::State::ShowImportDates,
        &CarbonMenuBar::ViewShowImportDates },
    { &model::MovieDatabase::show_formats, &Variables::State::ShowFormats, &CarbonMenuBar::ViewShowFormats },
} };

// The list column that shows the videos' dimensions.
constexpr std::int32_t kDimensionsColumn = 11;
// The thumbnail size stored for "five across", replaced when the row is shown.
constexpr std::int32_t kFiveAcross = -2;

// The fallbacks of sort codes that are not valid: manual for the
// thumbnails and the gallery, by file path for the list.
constexpr std::int32_t kManualSort = 6;
constexpr std::int32_t kFilePathSort = 16;

void repair_sort_code(std::int32_t& code, std::int32_t fallback)
{
    if (!Variables::valid_sort_type(code))
        code = fallback;
}

// The thumbnail size at which five thumbnails fill a canvas of that width.
std::int32_t five_across_size(std::int32_t canvas_width)
{
    const double gap = MovieBorder + 5;
    return fw::saturating_cast<std::int32_t>((canvas_width - gap) / 5.0 - gap);
}

bool shows_column(const std::vector<model::ListBoxHeading>& columns, std::int32_t type)
{
    return std::any_of(columns.begin(), columns.end(),
        [type](const model::ListBoxHeading& column) { return column.type == type && column.visible; });
}

// Sets a flag for a scope and gives it back its value on every way out.
class ScopedFlag {
public:
    ScopedFlag(bool& flag, bool value)
        : m_flag(flag)
        , m_kept(flag)
    {
        m_flag = value;
    }
    ~ScopedFlag() { m_flag = m_kept; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& m_flag;
    bool m_kept;
};

}

void MainWindow::SaveViewSettings(model::MovieDatabase& row)
{
    const Variables::State& globals = Variables::state();
    row.scrollPosition = control_as<NewScrollBar>("ScrollBar1").Value();
    row.scrollPositionX = control_as<NewScrollBar>("ScrollBar4").Value();
    row.view_type = globals.ViewType;
    row.thumbnail_sort_type = state.sort.ThumbnailSortType;
    row.thumbnail_sort_reversed = state.sort.ThumbnailSortReversed;
    row.list_sort_type = state.sort.ListSortType;
    row.list_sort_reversed = state.sort.ListSortReversed;
    row.gallery_sort_type = state.sort.GallerySortType;
    row.gallery_sort_reversed = state.sort.GallerySortReversed;
    row.thumbnail_size = control_as<GraySlider>("MainSlider").getValue();
    for (const ShowFlag& flag : kShowFlags)
        row.*flag.row = globals.*flag.shown;
    row.list_headings = state.list_view.ListBoxHeadings;
}

std::int32_t MainWindow::ApplyViewSettings(std::int32_t chosen, std::int32_t previous)
{
    Variables::State& globals = Variables::state();
    auto& rows = globals.MovieData;
    model::MovieDatabase& row = *rows.at(static_cast<std::size_t>(chosen));
    const bool previous_is_row = previous >= 0 && static_cast<std::size_t>(previous) < rows.size();

    if (!Variables::settings().SaveUniqueViewSettings && previous != -1) {
        // The window's set stays; only the columns follow from row to row.
        if (chosen != previous && previous_is_row) {
            std::vector<model::ListBoxHeading> copies = rows[static_cast<std::size_t>(previous)]->list_headings;
            row.list_headings = std::move(copies);
            state.list_view.ListBoxHeadings = row.list_headings;
        }
        return globals.ViewType;
    }

    if (!Variables::valid_view_type(row.view_type))
        row.view_type = previous_is_row ? rows[static_cast<std::size_t>(previous)]->view_type : 0;
    repair_sort_code(row.thumbnail_sort_type, kManualSort);
    state.sort.ThumbnailSortType = row.thumbnail_sort_type;
    state.sort.ThumbnailSortReversed = row.thumbnail_sort_reversed;
    repair_sort_code(row.list_sort_type, kFilePathSort);
    state.sort.ListSortType = row.list_sort_type;
    state.sort.ListSortReversed = row.list_sort_reversed;
    repair_sort_code(row.gallery_sort_type, kManualSort);
    state.sort.GallerySortType = row.gallery_sort_type;
    state.sort.GallerySortReversed = row.gallery_sort_reversed;
    const std::int32_t view_type = row.view_type;

    if (row.thumbnail_size == kFiveAcross)
        row.thumbnail_size = five_across_size(control_as<fw::Control>("MainCanvas").Width());

    bool details_changed = false;
    {
        // The slider's change drops the cached pictures but draws nothing:
        // the selection change draws the browser once, at its end.
        const ScopedFlag quiet(state.browser.CanUpdate, false);
        SetThumbnailSize(row.thumbnail_size);

        if (row.show_dimensions && !shows_column(row.list_headings, kDimensionsColumn))
            row.show_dimensions = false;
        CarbonMenuBar& bar = carbon_menu_bar();
        for (const ShowFlag& flag : kShowFlags) {
            bool& shown = globals.*flag.shown;
            if (shown != row.*flag.row)
                details_changed = true;
            shown = row.*flag.row;
            if (const Item& item = bar.*flag.item)
                item->Setchecked(shown);
            if (flag.item == &CarbonMenuBar::ViewShowNames && bar.ViewShowExtensions)
                bar.ViewShowExtensions->Setvisible(false);
        }

        state.list_view.ListBoxHeadings = row.list_headings;
        auto& horizontal = control_as<NewScrollBar>("ScrollBar4");
        horizontal.set_maximum(std::max(0, layout_services().CalculateListBoxHeaderWidth() - horizontal.Width()));
        if (horizontal.Maximum() < horizontal.Value())
            horizontal.set_value(horizontal.Maximum());
    }
    if (details_changed)
        layout_services().ClearDrawPictures();
    return view_type;
}

}
