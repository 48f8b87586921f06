#include "store/PreferencesApply.h"

#include "framework/base/Saturate.h"
#include "model/ModelState.h"

#include <algorithm>

namespace movarn::store {

namespace {

// The window's smallest size: its width grows with the sidebar's widening,
// its height with the info pane's.
constexpr std::int64_t kMinimumWidth = 620;
constexpr std::int64_t kMinimumHeight = 450;
// The lowest top edge under the menu bar.
constexpr std::int64_t kBelowMenuBar = 9;
constexpr std::int32_t kBackRectWithSidebar = 10;

std::int32_t to_int32(std::int64_t value)
{
    return fw::saturating_cast<std::int32_t>(value);
}

bool is_speed_item(std::uint8_t code)
{
    if (code == 0 || code == 2 || code == 3)
        return true;
    return code >= 10 && code <= 190 && code % 10 == 0 && code != 50 && code != 100;
}

// Moves the stored frame's left and top inside the screens: the right and
// bottom bounds are the far edges of the screens met in the system's order
// that lie at or beyond the bound found so far. Computed in 64 bits: the
// stored numbers may be anything.
void place_frame(const WindowFrame& frame, const PreferencesHost& host, MainWindowState& window)
{
    std::int64_t right = -1;
    std::int64_t bottom = -1;
    for (const ScreenBounds& screen : host.screens()) {
        if (screen.left >= right)
            right = std::int64_t { screen.left } + screen.width;
        if (screen.top >= bottom)
            bottom = std::int64_t { screen.top } + screen.height;
    }
    std::int64_t left = frame.left;
    std::int64_t top = frame.top;
    if (right < left + frame.width)
        left = right - frame.width;
    if (bottom < top + frame.height)
        top = bottom - frame.height;
    left = std::max<std::int64_t>(left, 0);
    top = std::max<std::int64_t>(top, std::int64_t { host.GetMenuBarHeight() } + kBelowMenuBar);
    window.Left = to_int32(left);
    window.open_saved_top = to_int32(top);
}

void apply_size_limits(const std::optional<WindowFrame>& frame, MainWindowState& window)
{
    const WindowFrame stored = frame.value_or(WindowFrame {});
    window.MinWidth = to_int32(window.ControlOffsetX + kMinimumWidth);
    window.MinHeight = to_int32(std::max(kMinimumHeight, window.InfoControlOffset + kMinimumHeight));
    window.Width = stored.width >= kMinimumWidth ? stored.width : to_int32(kMinimumWidth);
    window.Height = stored.height >= window.MinHeight ? stored.height : window.MinHeight;
}

void apply_window(const PreferencesValues& values, PreferencesHost& host, bool loaded)
{
    MainWindowState window = host.main_window();
    const MainWindowValues& stored = values.window;
    if (stored.frame)
        place_frame(*stored.frame, host, window);
    window.InfoControlOffset = stored.InfoControlOffset;
    window.ControlOffsetX = stored.ControlOffsetX;
    window.InfoView = stored.InfoView;
    window.InfoPaneEnlarged = stored.InfoPaneEnlarged;
    window.MovPositionRemaining = stored.MovPositionRemaining;
    window.InfoPaneTagging = stored.InfoPaneTagging;
    window.FullScreenMode = stored.FullScreenMode;
    if (values.search) {
        window.norm_selected_index = std::clamp(values.search->scope, 1, std::max(window.search_scope_count, 1)) - 1;
        window.CurrentSearch = values.search->CurrentSearch;
        if (!window.CurrentSearch.empty())
            window.SearchField_text = window.CurrentSearch;
    }
    if (values.sidebar_shown)
        window.SidebarOffset = *values.sidebar_shown ? 0.0 : 1.0;
    if (const auto& sort = values.legacy_view.sort) {
        window.ThumbnailSortType = sort->ThumbnailSortType;
        window.ListSortType = sort->ListSortType;
        window.GallerySortType = sort->GallerySortType;
    }
    if (loaded)
        apply_size_limits(stored.frame, window);
    host.set_main_window(window);
}

// A loop or shuffle mark is only ever put on; a speed that no item has
// falls back to normal speed, and the player is set to it at once.
void apply_playback_menus(const PreferencesValues& values, PreferencesHost& host)
{
    if (!values.marks)
        return;
    PlaybackMenuState menus = host.playback_menus();
    menus.loop = menus.loop || values.marks->loop;
    menus.shuffle = menus.shuffle || values.marks->shuffle;
    const bool known_speed = is_speed_item(values.marks->speed_code);
    menus.speed_code = known_speed ? values.marks->speed_code : 1;
    menus.size = values.settings.MovieSizeWindowed;
    host.set_playback_menus(menus);
    if (!known_speed)
        host.reset_player_rate();
}

void apply_model_state(const PreferencesValues& values)
{
    Variables::State& state = Variables::state();
    state.VersionNumber = values.VersionNumber;
    state.ShowRecentImports = values.ShowRecentImports;
    state.ShowAuthorsFolder = values.ShowAuthorsFolder;
    state.ShowAlbumsFolder = values.ShowAlbumsFolder;
    state.ShowGenresFolder = values.ShowGenresFolder;
    state.ShowKeywordsFolder = values.ShowKeywordsFolder;
    state.ShowDuplicatesFolder = values.ShowDuplicatesFolder;
    state.ShowUnsupportedFolder = values.ShowUnsupportedFolder;
    state.ShowMissingFolder = values.ShowMissingFolder;
    state.DisplayShared = values.DisplayShared;
    SharingStuff::state().ShareMovies = values.ShareMovies;
    if (const auto& view = values.legacy_view.view) {
        state.ViewType = view->ViewType;
        state.ShowNames = view->ShowNames;
        state.ShowExtensions = view->ShowExtensions;
        state.ShowRating = view->ShowRating;
        state.ShowLengths = view->ShowLengths;
        state.ShowDimensions = view->ShowDimensions;
        state.ShowDates = view->ShowDates;
        state.ShowFileSizes = view->ShowFileSizes;
        state.ShowAuthors = view->ShowAuthors;
        state.ShowAlbums = view->ShowAlbums;
        state.ShowGenres = view->ShowGenres;
        state.ShowPlayCount = view->ShowPlayCount;
        state.ShowExtendedInfo = view->ShowExtendedInfo;
        state.ShowKeywords = view->ShowKeywords;
        state.ShowNotes = view->ShowNotes;
        state.ShowLastPlayed = view->ShowLastPlayed;
        state.ShowFormats = view->ShowFormats;
    }
    if (const auto& sort = values.legacy_view.sort)
        state.SortReversed = sort->SortReversed;
}

}

PreferencesValues collect_preferences(const PreferencesHost& host)
{
    PreferencesValues values;
    const Variables::State& state = Variables::state();
    values.VersionNumber = state.VersionNumber;
    values.ShowRecentImports = state.ShowRecentImports;
    values.ShowAuthorsFolder = state.ShowAuthorsFolder;
    values.ShowAlbumsFolder = state.ShowAlbumsFolder;
    values.ShowGenresFolder = state.ShowGenresFolder;
    values.ShowKeywordsFolder = state.ShowKeywordsFolder;
    values.ShowDuplicatesFolder = state.ShowDuplicatesFolder;
    values.ShowUnsupportedFolder = state.ShowUnsupportedFolder;
    values.ShowMissingFolder = state.ShowMissingFolder;
    values.DisplayShared = state.DisplayShared;
    values.ShareMovies = SharingStuff::state().ShareMovies;
    values.settings = Variables::settings();
    values.sharing = SharingStuff::settings();

    const MainWindowState window = host.main_window();
    values.window.frame = window.FullScreenMode
        ? WindowFrame { window.restored_left, window.restored_top, window.restored_width, window.restored_height }
        : WindowFrame { window.Left, window.opening ? window.open_saved_top : window.Top, window.Width, window.Height };
    values.window.InfoControlOffset = window.InfoControlOffset;
    values.window.ControlOffsetX = window.ControlOffsetX;
    values.window.InfoView = window.InfoView;
    values.window.InfoPaneEnlarged = window.InfoPaneEnlarged;
    values.window.MovPositionRemaining = window.MovPositionRemaining;
    values.window.InfoPaneTagging = window.InfoPaneTagging;
    values.window.FullScreenMode = window.FullScreenMode;
    values.search = SearchValues { window.norm_selected_index + 1, window.CurrentSearch };
    values.sidebar_shown = window.BackRect_Left > kBackRectWithSidebar;

    const PlaybackMenuState menus = host.playback_menus();
    values.marks = PlaybackMarks { menus.loop, menus.shuffle, menus.speed_code };
    values.peers = host.remote_peers();
    return values;
}

PreferencesValues preferences_before_reading(const PreferencesHost& host)
{
    PreferencesValues values = collect_preferences(host);
    values.window.frame.reset();
    values.search.reset();
    values.sidebar_shown.reset();
    values.marks.reset();
    return values;
}

void apply_preferences(const PreferencesValues& values, PreferencesHost& host, bool loaded)
{
    apply_model_state(values);
    Variables::settings() = values.settings;
    SharingStuff::settings() = values.sharing;
    if (values.legacy_view.thumbnail_size)
        host.SetThumbnailSize(*values.legacy_view.thumbnail_size);
    apply_window(values, host, loaded);
    apply_playback_menus(values, host);
    host.set_remote_peers(values.peers);
}

}
