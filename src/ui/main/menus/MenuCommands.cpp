#include "ui/main/menus/MenuCommands.h"

#include "framework/runtime/Thread.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"

#include <utility>

namespace movarn::ui {

namespace {

using Row = std::pair<Item CarbonMenuBar::*, MainMenuCommand>;
using C = MainMenuCommand;
using B = CarbonMenuBar;

// The items in the order they are compared; an item matches one row only.
const Row rows[] = {
    { &B::AppleAboutMovarn, C::about },
    { &B::MovarnSendFeedback, C::send_feedback },
    { &B::ArrangeMoviesbyAlbum, C::arrange },
    { &B::ArrangeMoviesByAuthor, C::arrange },
    { &B::ArrangeMoviesbyDateCreated, C::arrange },
    { &B::ArrangeMoviesbyDimensions, C::arrange },
    { &B::ArrangeMoviesbyFileName, C::arrange },
    { &B::ArrangeMoviesbyFilePath, C::arrange },
    { &B::ArrangeMoviesbyFileSize, C::arrange },
    { &B::ArrangeMoviesbyFormat, C::arrange },
    { &B::ArrangeMoviesbyGenre, C::arrange },
    { &B::ArrangeMoviesbyImportDate, C::arrange },
    { &B::ArrangeMoviesbyNotes, C::arrange },
    { &B::ArrangeMoviesbyPlayCount, C::arrange },
    { &B::ArrangeMoviesbyPlayTime, C::arrange },
    { &B::ArrangeMoviesbyRating, C::arrange },
    { &B::ArrangeMoviesByKeywords, C::arrange },
    { &B::ArrangeMoviesByLastPlayed, C::arrange },
    { &B::ArrangeMoviesManually, C::arrange_manually },
    { &B::ArrangeMoviesRandomly, C::arrange_randomly },
    { &B::ControlsBack, C::back },
    { &B::ControlsNext, C::next },
    { &B::MovieQuickLook, C::quick_look },
    { &B::ControlsPlay, C::play_pause },
    { &B::ControlsVolumeDown, C::volume_down },
    { &B::ControlsVolumeUp, C::volume_up },
    { &B::ControlsScrubBack, C::scrub_back },
    { &B::ControlsScrubForward, C::scrub_forward },
    { &B::EditCopy, C::copy },
    { &B::EditPaste, C::paste },
    { &B::EditPreferences, C::preferences },
    { &B::EditRedo, C::redo },
    { &B::EditSelectAll, C::select_all },
    { &B::EditSpecialCharacters, C::special_characters },
    { &B::EditUndo, C::undo },
    { &B::FileAddMovie, C::add_movie },
    { &B::FileAddWebMovie, C::add_web_movie },
    { &B::FileEditRules, C::edit_rules },
    { &B::FileEditSmartLibrary, C::edit_smart_library },
    { &B::FileNewSmartLibrary, C::new_smart_library },
    { &B::FileEditURL, C::edit_url },
    { &B::FileEmptyTrash, C::empty_trash },
    { &B::FileExport, C::none },
    { &B::FileNewFolder, C::new_folder },
    { &B::FileNewPlaylist, C::new_playlist },
    { &B::FileNewPlaylistFromSelection, C::new_playlist_from_selection },
    { &B::FileNewSmartPlaylist, C::new_smart_playlist },
    { &B::FileRemove, C::remove },
    { &B::FileScanDiskForFiles, C::scan_disk },
    { &B::FileTrashOrPutBack, C::trash_or_put_back },
    { &B::FileUpdateContents, C::update_contents },
    { &B::FileUpdateSmartLibrary, C::update_smart_library },
    { &B::FindMovarnSearch, C::search },
    { &B::FindJumptoSelection, C::jump_to_selection },
    { &B::FindUseSelectionforFind, C::none },
    { &B::MovieBatchRename, C::batch_rename },
    { &B::MovieEditInfo, C::edit_info },
    { &B::MovieLoop, C::loop },
    { &B::MoviePlayFullScreen, C::full_screen },
    { &B::MoviePlayMovie, C::play_movie },
    { &B::MovieRevealInFinder, C::reveal_in_finder },
    { &B::MovieSetPreviewToCurrentFrame, C::set_preview },
    { &B::MovieShuffle, C::shuffle },
    { &B::MovieSizeDouble, C::size_double },
    { &B::MovieSizeHalf, C::size_half },
    { &B::MovieSizeMaximum, C::size_maximum },
    { &B::MovieSizeNormal, C::size_normal },
    { &B::MyRatingDecreaseRating, C::decrease_rating },
    { &B::MyRatingIncreaseRating, C::increase_rating },
    { &B::PlayingSpeedBackwards, C::playing_speed },
    { &B::PlayingSpeedDouble, C::playing_speed },
    { &B::PlayingSpeedHalf, C::playing_speed },
    { &B::PlayingSpeedNormal, C::playing_speed },
    { &B::PlayingSpeed01, C::playing_speed },
    { &B::PlayingSpeed02, C::playing_speed },
    { &B::PlayingSpeed03, C::playing_speed },
    { &B::PlayingSpeed04, C::playing_speed },
    { &B::PlayingSpeed06, C::playing_speed },
    { &B::PlayingSpeed07, C::playing_speed },
    { &B::PlayingSpeed08, C::playing_speed },
    { &B::PlayingSpeed09, C::playing_speed },
    { &B::PlayingSpeed11, C::playing_speed },
    { &B::PlayingSpeed12, C::playing_speed },
    { &B::PlayingSpeed13, C::playing_speed },
    { &B::PlayingSpeed14, C::playing_speed },
    { &B::PlayingSpeed15, C::playing_speed },
    { &B::PlayingSpeed16, C::playing_speed },
    { &B::PlayingSpeed17, C::playing_speed },
    { &B::PlayingSpeed18, C::playing_speed },
    { &B::PlayingSpeed19, C::playing_speed },
    { &B::Rating1Star, C::rating },
    { &B::Rating2Stars, C::rating },
    { &B::Rating3Stars, C::rating },
    { &B::Rating4Stars, C::rating },
    { &B::Rating5Stars, C::rating },
    { &B::RatingNoRating, C::rating },
    { &B::ViewasGallery, C::view_gallery },
    { &B::ViewasList, C::view_list },
    { &B::ViewasThumbnails, C::view_thumbnails },
    { &B::ViewShowAlbums, C::show },
    { &B::ViewShowAuthors, C::show },
    { &B::ViewShowDates, C::show },
    { &B::ViewShowDimensions, C::show },
    { &B::ViewShowExtendedInfo, C::show },
    { &B::ViewShowExtensions, C::show },
    { &B::ViewShowFilePaths, C::show },
    { &B::ViewShowFileSizes, C::show },
    { &B::ViewShowGenres, C::show },
    { &B::ViewShowImportDates, C::show },
    { &B::ViewShowKeywords, C::show },
    { &B::ViewShowLastPlayed, C::show },
    { &B::ViewShowNames, C::show },
    { &B::ViewShowNotes, C::show },
    { &B::ViewShowPlayCounts, C::show },
    { &B::ViewShowRatings, C::show },
    { &B::ViewShowTimes, C::show },
    { &B::ViewShowFormats, C::show },
    { &B::ViewToggleInformation, C::toggle_information },
    { &B::ViewShowSidebar, C::show_sidebar },
    { &B::LibraryManageLibraries, C::manage_libraries },
    { &B::WindowBringAllToFront, C::bring_all_to_front },
    { &B::WindowMovarn, C::restore_main_window },
    { &B::WindowMinimize, C::minimize },
    { &B::WindowZoomWindow, C::zoom },
    { &B::WindowFloatOnTop, C::float_on_top },
};

}

ResolvedMenuCommand resolve_main_menu_command(const CarbonMenuBar& bar,
    const std::vector<std::shared_ptr<CarbonMenuItem>>& library_items, const CarbonMenuItem& item)
{
    for (const auto& [member, command] : rows) {
        if ((bar.*member).get() == &item)
            return { command, item.tag.value_or(0) };
    }
    for (std::size_t i = 0; i < library_items.size(); ++i) {
        if (library_items[i].get() == &item)
            return { MainMenuCommand::library, static_cast<std::int32_t>(i) };
        fw::yield();
    }
    for (std::size_t i = 0; i < bar.open_with_items.size(); ++i) {
        if (bar.open_with_items[i].get() == &item)
            return { MainMenuCommand::play_with, static_cast<std::int32_t>(i) };
    }
    return {};
}

}
