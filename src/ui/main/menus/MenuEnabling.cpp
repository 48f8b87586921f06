#include "ui/main/menus/MenuEnabling.h"

#include "framework/runtime/Thread.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "util/HelperState.h"
#include "util/TextFitting.h"

#include <initializer_list>

namespace movarn::ui {

namespace {

using Items = std::initializer_list<const Item*>;

void enable(Items items)
{
    for (const Item* item : items) {
        if (*item)
            (*item)->enable();
    }
}

void set_text(const Item& item, const std::string& text)
{
    if (item)
        item->Settext(text);
}

void enable_as(const Item& item, const std::string& text)
{
    set_text(item, text);
    enable({ &item });
}

std::string quoted_video_name(const std::string& name)
{
    return "Copy \"" + Variables::TruncateCenterOfString(name, 13, 260, false) + "\"";
}

// Play With entries: the bar's handles beside the helpers' list, by index.
struct PlayWith {
    CarbonMenuBar& bar;

    void enable_entry(std::size_t i) const
    {
        bar.open_with_items[i]->enable();
        enable({ &bar.MovieOpenWith });
    }
    [[nodiscard]] std::string program(std::size_t i) const
    {
        const auto& entries = Variables::helpers().OpenWithMenuItems;
        return i < entries.size() ? entries[i].programName : std::string();
    }
    [[nodiscard]] static bool untagged(const Item& item) { return !item->tag.has_value(); }

    void enable_untagged(bool skip_own_player) const
    {
        for (std::size_t i = 0; i < bar.open_with_items.size(); ++i) {
            if (untagged(bar.open_with_items[i]) && !(skip_own_player && program(i) == "Movarn"))
                enable_entry(i);
            fw::yield();
        }
    }
};

void enable_group_titles(const MenuWindowState& s, CarbonMenuBar& bar)
{
    // Row titles of Remove and Edit Information (both rules c/b).
    if (!(s.row_mode() && !s.on_trash_row() && !s.remote() && s.selected_row >= 0))
        return;
    switch (s.value_group) {
    case ValueGroup::authors:
        enable_as(bar.FileRemove, "Remove Author");
        enable_as(bar.MovieEditInfo, "Rename Author...");
        return;
    case ValueGroup::albums:
        enable_as(bar.FileRemove, "Remove Album");
        enable_as(bar.MovieEditInfo, "Rename Album...");
        return;
    case ValueGroup::genres:
        enable_as(bar.FileRemove, "Remove Genre");
        enable_as(bar.MovieEditInfo, "Rename Genre...");
        return;
    case ValueGroup::tags:
        enable_as(bar.FileRemove, "Remove Tag");
        enable_as(bar.MovieEditInfo, "Rename Tag...");
        return;
    case ValueGroup::none:
        break;
    }
    if (s.selected_row == s.own_shared_row) {
        enable_as(bar.FileRemove, "Stop Sharing");
        enable_as(bar.MovieEditInfo, "Rename Sharing Playlist...");
    } else if (s.selected_row > s.default_playlists) {
        enable_as(bar.MovieEditInfo, "Edit Information");
    }
}

void enable_browser_items(const MenuWindowState& s, CarbonMenuBar& bar)
{
    const bool remote = s.remote();
    const bool no_field = !s.info_focused && !s.editor_focused;
    if (s.add_enabled) {
        enable({ &bar.FileNew, &bar.FileNewPlaylist, &bar.FileNewFolder, &bar.FileNewSmartLibrary,
            &bar.FileNewSmartPlaylist, &bar.FileAddMovie, &bar.FileAddWebMovie });
    }
    if (s.selected_count == 1 && !remote && !s.selected_urls.empty() && !s.selected_urls.front().empty())
        enable({ &bar.FileEditURL });
    enable_group_titles(s, bar);
    enable({ &bar.FileScanDiskForFiles });
    if (!remote && no_field) {
        enable({ &bar.FileEditSmartLibrary, &bar.FileUpdateSmartLibrary });
        if (s.user_row()) {
            if (s.row_mode()) {
                if (s.row_type == 1)
                    set_text(bar.FileRemove, "Remove Playlist");
                else if (s.row_type == 2)
                    set_text(bar.FileRemove, "Remove Smart Playlist");
                else if (s.row_type == 3)
                    set_text(bar.FileRemove, "Remove Playlist Folder");
                enable({ &bar.FileRemove });
            }
            if (s.row_type == 2)
                enable({ &bar.FileEditRules });
            if (s.browser_focused && s.selected_count >= 1)
                enable({ &bar.MovieRevealInFinder });
        }
    }
    if ((s.browser_focused && s.selected_count >= 1) || s.sidebar_focused)
        enable({ &bar.EditFind, &bar.FindJumptoSelection });
    if (s.search_enabled)
        enable({ &bar.EditFind, &bar.FindMovarnSearch });
    if (s.selection_mode()) {
        if (s.row_type == 1)
            enable_as(bar.FileRemove, s.selected_count == 1 ? "Remove Video" : "Remove Videos");
        enable({ &bar.FileTrashOrPutBack });
        if (s.browser_focused) {
            if (s.selected_count >= 2)
                enable_as(bar.EditCopy, "Copy " + std::to_string(s.selected_count) + " Videos");
            else if (s.has_selected_video)
                enable_as(bar.EditCopy, quoted_video_name(s.selected_video_name));
        }
        if (!s.on_trash_row() && s.add_enabled)
            enable({ &bar.FileNewPlaylistFromSelection });
    }
    if ((s.browser_focused || s.sidebar_focused) && s.clipboard_videos >= 1) {
        enable_as(bar.EditPaste,
            s.clipboard_videos == 1 ? "Paste Video" : "Paste " + std::to_string(s.clipboard_videos) + " Videos");
    }
    enable({ &bar.FileNewSmartPlaylist });
    enable({ &bar.ViewArrangeMovies, &bar.ArrangeMoviesbyDateCreated, &bar.ArrangeMoviesbyDimensions,
        &bar.ArrangeMoviesbyFileName, &bar.ArrangeMoviesbyFileSize, &bar.ArrangeMoviesbyPlayTime,
        &bar.ArrangeMoviesbyRating, &bar.ArrangeMoviesManually, &bar.ArrangeMoviesbyImportDate,
        &bar.ArrangeMoviesbyFormat, &bar.ArrangeMoviesbyNotes, &bar.ArrangeMoviesByAuthor,
        &bar.ArrangeMoviesbyAlbum, &bar.ArrangeMoviesbyGenre, &bar.ArrangeMoviesbyPlayCount,
        &bar.ArrangeMoviesByLastPlayed, &bar.ArrangeMoviesbyFilePath, &bar.ArrangeMoviesByKeywords,
        &bar.ArrangeMoviesRandomly });
    enable({ &bar.ViewShowNames, &bar.ViewShowExtensions, &bar.ViewShowTimes, &bar.ViewShowRatings,
        &bar.ViewShowNotes, &bar.ViewShowAuthors, &bar.ViewShowAlbums, &bar.ViewShowGenres,
        &bar.ViewShowPlayCounts, &bar.ViewShowExtendedInfo, &bar.ViewShowFileSizes, &bar.ViewShowKeywords,
        &bar.ViewShowLastPlayed, &bar.ViewShowDates, &bar.ViewShowDimensions, &bar.ViewShowFilePaths,
        &bar.ViewShowImportDates, &bar.ViewShowFormats });
    if (s.selected_row >= 0 && s.selected_row <= s.trash_row)
        enable({ &bar.ViewasThumbnails, &bar.ViewasList, &bar.ViewasGallery });
    if (!s.trash_empty)
        enable({ &bar.FileEmptyTrash });
}

void enable_play_items(const MenuWindowState& s, CarbonMenuBar& bar)
{
    const PlayWith play_with { bar };
    const bool remote = s.remote();
    if (s.browser_shown) {
        if (s.search_enabled)
            enable({ &bar.EditFind, &bar.FindMovarnSearch });
        if (s.watch_usable) {
            enable({ &bar.MoviePlayMovie });
            if (!bar.open_with_items.empty() && play_with.program(0) == "Movarn")
                play_with.enable_entry(0);
        }
        if (s.quick_look_available)
            enable({ &bar.MovieQuickLook });
        if (!remote && s.selected_count == 1 && s.focus_area == 1)
            enable({ &bar.MovieSetPreviewToCurrentFrame });
        if (!remote && s.focus_area == 0 && !s.shown_list_empty) {
            play_with.enable_untagged(false);
            if (s.sidebar_focused)
                enable_as(bar.EditCopy, "Copy \"" + s.row_name + "\"");
        }
    } else if (!s.info_focused) {
        if (!s.connecting)
            enable({ &bar.ControlsPlay });
        enable({ &bar.MoviePlayMovie });
        if (!remote)
            enable({ &bar.MovieSetPreviewToCurrentFrame });
        if (!remote && s.has_playing_video)
            enable_as(bar.EditCopy, quoted_video_name(s.playing_video_name));
    }
}

void enable_player_controls(const MenuWindowState& s, CarbonMenuBar& bar, bool keyMatching)
{
    if (s.browser_shown || s.info_focused || keyMatching)
        return;
    enable({ &bar.ControlsNext, &bar.ControlsBack });
    if (s.connecting)
        return;
    enable({ &bar.ControlsScrubForward, &bar.ControlsScrubBack });
    if (s.sound)
        enable({ &bar.ControlsVolumeUp, &bar.ControlsVolumeDown });
}

void enable_export_and_play_with(const MenuWindowState& s, CarbonMenuBar& bar)
{
    if (s.remote())
        return;
    const PlayWith play_with { bar };
    const bool selection = s.selected_count >= 1 && s.browser_shown && s.focus_area == 1;
    if (selection) {
        play_with.enable_untagged(false);
        enable({ &bar.FileExport });
        for (const auto& item : bar.ConvertMenuItems) {
            if (item)
                item->enable();
            fw::yield();
        }
    } else if (!s.browser_shown) {
        play_with.enable_untagged(true);
    }
}

void enable_show_in_finder(const MenuWindowState& s, CarbonMenuBar& bar)
{
    bool all_online = true;
    for (const auto& url : s.selected_urls) {
        if (url.empty()) {
            all_online = false;
            break;
        }
    }
    if (s.browser_shown && s.focus_area == 1
        && (s.selected_count == 1 || (s.selected_count >= 2 && all_online)))
        enable({ &bar.MovieRevealInFinder });
    if (!s.browser_shown && !s.remote())
        enable({ &bar.MovieRevealInFinder });
    if (s.selected_count >= 2 && s.batch_enabled)
        enable({ &bar.MovieRevealInFinder });
}

void enable_select_all(const MenuWindowState& s, CarbonMenuBar& bar)
{
    if (s.editor_focused || s.search_focused || s.info_focused
        || (s.browser_focused && !s.shown_list_empty && !s.player_shown))
        enable({ &bar.EditSelectAll });
}

}

void enable_main_menu_items(const MenuWindowState& s, CarbonMenuBar& bar,
    const std::vector<std::shared_ptr<CarbonMenuItem>>& library_items, bool keyMatching)
{
    if (s.covered)
        return;
    enable({ &bar.AppleAboutMovarn, &bar.EditSpecialCharacters, &bar.WindowMovarn, &bar.WindowBringAllToFront,
        &bar.EditPreferences });
    if (!s.minimised) {
        enable({ &bar.MoviePlayFullScreen });
        if (!s.full_screen)
            enable({ &bar.WindowZoomWindow, &bar.WindowMinimize, &bar.WindowFloatOnTop });
    }
    if (s.sheet)
        return;

    set_text(bar.MovieQuickLook, s.quick_look_open ? "Close Quick Look          " : "Quick Look     ");
    if (bar.MovieQuickLook && !s.quick_look_open)
        bar.MovieQuickLook->SetkeyboardShortcut("(space)");
    set_text(bar.EditCopy, "Copy");
    set_text(bar.EditPaste, "Paste");
    set_text(bar.FileUpdateContents, "Update Smart Playlist");
    set_text(bar.MovieEditInfo, "Edit Information");
    set_text(bar.FileRemove, "Remove Playlist");

    if (s.sidebar_focused || s.browser_focused || s.player_focused) {
        set_text(bar.EditUndo, "Undo");
        set_text(bar.EditRedo, "Redo");
        if (s.undo_enabled)
            enable_as(bar.EditUndo, s.undo_text);
        if (s.redo_enabled)
            enable_as(bar.EditRedo, s.redo_text);
    }

    enable({ &bar.FileLibrary, &bar.LibraryManageLibraries });
    for (const auto& item : library_items) {
        if (item)
            item->enable();
        fw::yield();
    }

    if (!s.minimised) {
        enable_select_all(s, bar);
        if (s.row_remote_loaded && s.focus_area == 0)
            enable({ &bar.FileRemove });
        if (s.browser_shown)
            enable_browser_items(s, bar);
        enable_play_items(s, bar);
        enable_player_controls(s, bar, keyMatching);
        enable_export_and_play_with(s, bar);
        if (!s.resizing && !s.covered && !s.cover2_visible)
            enable({ &bar.ViewShowSidebar, &bar.ViewToggleInformation });
        enable_show_in_finder(s, bar);
        if (s.row_smart_updatable)
            enable({ &bar.FileUpdateContents });
    }

    enable({ &bar.MovarnSendFeedback });
    enable({ &bar.MovieShuffle, &bar.MovieLoop, &bar.ControlsMovieSize, &bar.MovieSizeHalf, &bar.MovieSizeNormal,
        &bar.MovieSizeDouble, &bar.MovieSizeMaximum, &bar.ControlsPlayingSpeed, &bar.PlayingSpeedHalf,
        &bar.PlayingSpeedNormal, &bar.PlayingSpeedDouble, &bar.PlayingSpeedBackwards, &bar.PlayingSpeed01,
        &bar.PlayingSpeed02, &bar.PlayingSpeed03, &bar.PlayingSpeed04, &bar.PlayingSpeed06, &bar.PlayingSpeed07,
        &bar.PlayingSpeed08, &bar.PlayingSpeed09, &bar.PlayingSpeed11, &bar.PlayingSpeed12, &bar.PlayingSpeed13,
        &bar.PlayingSpeed14, &bar.PlayingSpeed15, &bar.PlayingSpeed16, &bar.PlayingSpeed17, &bar.PlayingSpeed18,
        &bar.PlayingSpeed19 });

    if (!s.remote() && (s.selected_count >= 1 || s.player_shown)) {
        enable({ &bar.MovieRating, &bar.RatingNoRating, &bar.Rating1Star, &bar.Rating2Stars, &bar.Rating3Stars,
            &bar.Rating4Stars, &bar.Rating5Stars, &bar.MovieEditInfo });
        if (!keyMatching)
            enable({ &bar.MyRatingIncreaseRating, &bar.MyRatingDecreaseRating });
    }

    if (s.player_shown)
        enable({ &bar.ControlsSwitchToMovie });
}

}
