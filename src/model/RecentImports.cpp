#include "model/RecentImports.h"

#include "framework/base/Log.h"
#include "framework/time/Date.h"
#include "model/MainWindowServices.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/SidebarArtwork.h"
#include "model/SidebarRows.h"
#include "model/SidebarServices.h"

#include <iterator>

namespace movarn::Variables {

namespace {

constexpr std::int32_t kRecentImportRows = 10;

std::int32_t updates_row_position()
{
    const auto& updates = state().ImportsFolder;
    return updates ? updates->index() : -1;
}

// How many rows right after the Updates row at k are its children; ten once
// the library loader has made them.
std::int32_t recent_rows_after(std::int32_t k)
{
    const auto& rows = state().MovieData;
    std::int32_t count = 0;
    while (count < kRecentImportRows && static_cast<std::size_t>(k + 1 + count) < rows.size()
        && rows[static_cast<std::size_t>(k + 1 + count)]->parent == k + 1)
        ++count;
    return count;
}

std::shared_ptr<fw::Picture> icon_of_import_kind(std::int32_t kind)
{
    model::SidebarArtwork& artwork = model::sidebar_artwork();
    switch (kind) {
    case 0:
        return model::main_window().ChromeDefault() ? artwork.ChromeIcon() : artwork.OnlineIcon();
    case 2:
        return artwork.ConvertedIcon();
    case 3:
        return artwork.AddedIcon();
    default:
        return artwork.UpdatedIcon();
    }
}

std::shared_ptr<model::MovieDatabase> make_batch_row(std::int32_t batch)
{
    auto row = std::make_shared<model::MovieDatabase>(false);
    const fw::Date now;
    row->type = 2;
    row->id = GetNewPlaylistID();
    row->name = now.ShortTime() + ", " + now.ShortDate();
    row->pic = icon_of_import_kind(state().RecentImportType);
    row->thumbnail_sort_type = 16;
    row->list_sort_type = 16;
    row->gallery_sort_type = 16;
    row->smart_live_update = true;
    row->smartAny = 2;
    model::SmartDataClass rule;
    rule.act = 12;
    rule.crit = 3;
    rule.num = batch;
    row->smartClass.push_back(rule);
    row->smart_enable_rules = true;
    row->smart_should_limit = false;
    row->smart_selected_by = 2;
    row->smart_limit_sort_opposite = false;
    row->smart_limit = now.TotalSeconds();
    row->smart_limit_type = state().RecentImportType;
    return row;
}

// Makes the newest row at k + 1 and drops the oldest of ten, keeping the
// sidebar's stored selection on its rows.
void open_batch_row(std::int32_t k)
{
    State& globals = state();
    model::SidebarServices& sidebar = model::sidebar();
    auto& rows = globals.MovieData;
    const std::int32_t batch = ++globals.globalBatchImportNum;

    model::MovieDatabase::setTempParents();
    if (recent_rows_after(k) == kRecentImportRows) {
        const std::int32_t oldest = k + kRecentImportRows;
        rows.erase(std::next(rows.begin(), oldest));
        if (sidebar.PrevIndex() > oldest)
            sidebar.SetPrevIndex(sidebar.PrevIndex() - 1);
        if (sidebar.curIndex() > oldest)
            sidebar.SetcurIndex(sidebar.curIndex() - 1);
    }
    auto row = make_batch_row(batch);
    row->temp_parent = globals.ImportsFolder;
    rows.insert(std::next(rows.begin(), k + 1), row);
    if (sidebar.PrevIndex() >= k + 1)
        sidebar.SetPrevIndex(sidebar.PrevIndex() + 1);
    if (sidebar.curIndex() >= k + 1)
        sidebar.SetcurIndex(sidebar.curIndex() + 1);
    model::MovieDatabase::setParents();
    sidebar.reload();

    const auto& library_videos = rows.front()->itemMovs;
    for (std::size_t number = 0; number < library_videos.size(); ++number) {
        if (library_videos[number]->batchImportNum == batch)
            row->itemNums.push_back(static_cast<std::int32_t>(number));
    }
}

void show_recent_rows(std::int32_t k)
{
    const State& globals = state();
    model::SidebarServices& sidebar = model::sidebar();
    const auto& rows = globals.MovieData;
    const std::int32_t recent_rows = recent_rows_after(k);
    const std::int32_t selected = sidebar.listIndex();
    const bool recent_row_selected = selected > k && selected <= k + recent_rows;

    for (std::int32_t i = 1; i <= recent_rows; ++i) {
        model::MovieDatabase& row = *rows[static_cast<std::size_t>(k + i)];
        row.visible = globals.ShowRecentImports != 0 && i <= globals.NumRecentImports && !row.itemNums.empty();
    }
    model::MovieDatabase& updates = *rows[static_cast<std::size_t>(k)];
    updates.visible = globals.ShowRecentImports == 1
        || (globals.ShowRecentImports == 2 && sidebar.numberOfVisibleChildren(k) >= 1);
    if (recent_row_selected)
        updates.expanded = true;

    sidebar.reload();
    model::main_window().UpdateSidebar({}, {}, -1);
    // The rebuild may have moved the rows, so the newest row is looked up again.
    if (recent_row_selected) {
        const std::int32_t updates_now = updates_row_position();
        if (updates_now >= 0)
            sidebar.setListIndex(updates_now + 1);
    }
}

}

void UpdateRecentImports(std::int32_t count)
{
    const std::int32_t k = updates_row_position();
    if (k < 0 || state().MovieData.empty()) {
        fw::log(fw::LogLevel::Debug, "movarn.model", "recent imports: no Updates row");
        return;
    }
    if (count == 0)
        open_batch_row(k);
    else
        state().NumRecentImports = count;
    show_recent_rows(k);
}

}
