#include "ui/main/MainWindow.h"

#include "framework/gui/Control.h"
#include "model/SidebarRows.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/SidebarServices.h"
#include "ui/main/browser/pictures/HolderVideo.h"
#include "ui/main/menus/MenuEnabling.h"

namespace movarn::ui {

namespace {

using Row = std::shared_ptr<model::MovieDatabase>;

// Whether the row lies somewhere below the group row.
bool lies_under(const std::vector<Row>& rows, std::int32_t row, const Row& group)
{
    if (!group)
        return false;
    std::int32_t parent = rows[static_cast<std::size_t>(row)]->parent - 1;
    for (std::size_t steps = 0; parent >= 0 && static_cast<std::size_t>(parent) < rows.size() && steps < rows.size();
         ++steps) {
        if (rows[static_cast<std::size_t>(parent)] == group)
            return true;
        parent = rows[static_cast<std::size_t>(parent)]->parent - 1;
    }
    return false;
}

ValueGroup value_group_of(const Variables::State& model, std::int32_t row)
{
    if (lies_under(model.MovieData, row, model.AuthorsFolder))
        return ValueGroup::authors;
    if (lies_under(model.MovieData, row, model.AlbumsFolder))
        return ValueGroup::albums;
    if (lies_under(model.MovieData, row, model.GenresFolder))
        return ValueGroup::genres;
    if (lies_under(model.MovieData, row, model.KeywordsFolder))
        return ValueGroup::tags;
    return ValueGroup::none;
}


void read_rows(const Variables::State& model, MenuWindowState& s)
{
    const auto row_count = static_cast<std::int32_t>(model.MovieData.size());
    if (row_count == 0)
        return;
    s.trash_row = row_count - 1;
    s.trash_empty = model.MovieData.back()->itemNums.empty();
    if (model.UnsupportedFolder) {
        s.default_playlists = Variables::getNumberOfDefaultPlaylists();
        s.own_shared_row = s.default_playlists;
    }
    const std::int32_t row = model::sidebar().listIndex();
    if (row < 0 || row >= row_count)
        return;
    const auto& selected = *model.MovieData[static_cast<std::size_t>(row)];
    s.selected_row = row;
    s.row_type = selected.type;
    s.row_name = selected.name;
    s.row_remote = selected.rendezvous != nullptr;
    s.row_smart_updatable = !selected.smartClass.empty() && !selected.smart_live_update;
    s.value_group = value_group_of(model, row);
}

}

MenuWindowState MainWindow::read_menu_window_state() const
{
    const auto& model = Variables::state();
    MenuWindowState s;
    s.covered = control_as<fw::Control>("CoverWindowCanvas").Visible();
    s.cover2_visible = control_as<fw::Control>("CoverWindowCanvas2").Visible();
    s.minimised = IsMinimized();
    s.full_screen = state.full_screen.FullScreenMode;
    s.sheet = control_as<fw::Control>("UnifiedMiddleOverlay").Visible();

    s.sidebar_focused = hasFocus(store::MainControl::ListBox1);
    s.browser_focused = hasFocus(store::MainControl::MainCanvas);
    s.player_focused = hasFocus(store::MainControl::MovieCanvas);
    const auto& search = control_as<fw::Control>("SearchField");
    s.search_focused = search.has_focus();
    s.search_enabled = search.Enabled();
    s.focus_area = state.activity.FocusOn;

    s.browser_shown = control_as<fw::Control>("WatchCanvas").Visible();
    s.player_shown = control_as<fw::Control>("BackButton").Visible();
    s.add_enabled = control_as<fw::Control>("AddCanvas").Enabled();
    s.selected_count = static_cast<std::int32_t>(model.SelectedMovies.size());
    s.shown_list_empty = state.search.SearchNames.empty();

    read_rows(model, s);
    if (!model.SelectedMovies.empty()) {
        if (const auto* video = find_shown_video(state.search.SearchNames, model.SelectedMovies.front())) {
            s.has_selected_video = true;
            s.selected_video_name = video->display_name;
        }
        for (const std::int32_t position : model.SelectedMovies) {
            const auto* video = find_shown_video(state.search.SearchNames, position);
            s.selected_urls.push_back(video ? video->url : std::string());
        }
    }
    // FIXME: later: the inline editors, the info pane's fields, the undo
    // history, the clipboard, Quick Look, the player's video and sound and
    // the sharing state join here as their owners come.
    return s;
}

}
