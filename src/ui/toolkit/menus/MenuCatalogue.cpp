#include "ui/toolkit/menus/MenuCatalogue.h"

#include <array>

namespace movarn::ui {

namespace {

using namespace catalogue_flag;

// The member and its name, kept together.
#define GLOBAL(name) &CarbonMenuBar::name, #name
#define SEPARATOR(menu) { menu, nullptr, "", "", "-", "", "", 0, "" }

// The texts of items that other parts of the program retitle (Undo, Play
// Video, Show in Finder ...) are those they start with.
constexpr std::array rows {
    // File
    CatalogueRow { "File", GLOBAL(FileNew), "NEW ", "New", "", "", 0, "File/New" },
    CatalogueRow { "File/New", GLOBAL(FileNewPlaylist), "Npl2", "Playlist", "command-N", "", 0, "" },
    CatalogueRow { "File/New", GLOBAL(FileNewPlaylistFromSelection), "Nps2", "Playlist from Selection", "shift-command-N", "", 0, "" },
    CatalogueRow { "File/New", GLOBAL(FileNewSmartPlaylist), "Nsp2", "Smart Playlist...", "option-command-N", "", 0, "" },
    CatalogueRow { "File/New", GLOBAL(FileNewFolder), "Npf2", "Playlist Folder", "", "", 0, "" },
    CatalogueRow SEPARATOR("File/New"),
    CatalogueRow { "File/New", GLOBAL(FileNewSmartLibrary), "Nsl2", "Smart Library...", "", "", 0, "" },
    CatalogueRow { "File", GLOBAL(FileAddMovie), "Fila", "Add Files to Library...", "command-O", "", 0, "" },
    CatalogueRow { "File", GLOBAL(FileAddWebMovie), "OnlA", "Add Online Video...", "command-U", "", 0, "" },
    CatalogueRow SEPARATOR("File"),
    CatalogueRow { "File", GLOBAL(FileEditRules), "Smre", "Edit Smart Playlist...", "", "", 0, "" },
    CatalogueRow { "File", GLOBAL(FileUpdateContents), "Smr2", "Update Smart Playlist", "", "", 0, "" },
    CatalogueRow SEPARATOR("File"),
    CatalogueRow { "File", GLOBAL(FileEditSmartLibrary), "Edsl", "Edit Smart Library...", "", "", 0, "" },
    CatalogueRow { "File", GLOBAL(FileUpdateSmartLibrary), "Udsl", "Update Library", "", "", 0, "" },
    CatalogueRow { "File", GLOBAL(FileScanDiskForFiles), "Fdnm", "Scan Disk for Files...", "", "", 0, "" },
    CatalogueRow { "File", GLOBAL(FileLibrary), "Libr", "Library", "", "", 0, "File/Library" },
    CatalogueRow { "File/Library", GLOBAL(LibraryMainLibrary), "Main", "Main Library", "", "", checkable, "" },
    CatalogueRow SEPARATOR("File/Library"),
    CatalogueRow { "File/Library", GLOBAL(LibraryManageLibraries), "Mnlb", "Manage Libraries...", "", "", 0, "" },
    CatalogueRow SEPARATOR("File"),
    CatalogueRow { "File", GLOBAL(FileExport), "Cnvf", "Convert", "", "", 0, "File/Convert" },
    CatalogueRow SEPARATOR("File"),
    CatalogueRow { "File", GLOBAL(FileRemove), "Plrm", "Remove Playlist", "", "", 0, "" },
    CatalogueRow { "File", GLOBAL(FileTrashOrPutBack), "Trsm", "Move to Trash", "command-delete", "", 0, "" },
    CatalogueRow { "File", GLOBAL(FileEmptyTrash), "Trse", "Empty Trash", "shift-command-delete", "", 0, "" },
    CatalogueRow SEPARATOR("File"),
    CatalogueRow { "File", GLOBAL(FileQuit), "quit", "Quit", "command-Q", "", own, "" },

    // Edit
    CatalogueRow { "Edit", GLOBAL(EditUndo), "Undo", "Undo", "command-Z", "", 0, "" },
    CatalogueRow { "Edit", GLOBAL(EditRedo), "Redo", "Redo", "shift-command-Z", "", 0, "" },
    CatalogueRow SEPARATOR("Edit"),
    CatalogueRow { "Edit", GLOBAL(EditCut), "Cut ", "Cut", "command-X", "", 0, "" },
    CatalogueRow { "Edit", GLOBAL(EditCopy), "Copy", "Copy", "command-C", "", 0, "" },
    CatalogueRow { "Edit", GLOBAL(EditPaste), "Past", "Paste", "command-V", "", 0, "" },
    CatalogueRow { "Edit", GLOBAL(EditClear), "Clea", "Delete", "", "", 0, "" },
    CatalogueRow { "Edit", GLOBAL(EditSelectAll), "Sall", "Select All", "command-A", "", 0, "" },
    CatalogueRow SEPARATOR("Edit"),
    CatalogueRow { "Edit", GLOBAL(EditFind), "Find", "Find", "", "", 0, "Edit/Find" },
    CatalogueRow { "Edit/Find", GLOBAL(FindMovarnSearch), "Srch", "Search Library...", "command-F", "", 0, "" },
    CatalogueRow { "Edit/Find", GLOBAL(FindUseSelectionforFind), "SelU", "Use Selection for Find", "", "", 0, "" },
    CatalogueRow { "Edit/Find", GLOBAL(FindJumptoSelection), "SelJ", "Jump to Selection", "command-J", "", 0, "" },
    CatalogueRow SEPARATOR("Edit"),
    CatalogueRow { "Edit", GLOBAL(EditSpecialCharacters), "Spcl", "Special Characters...", "", "", hidden, "" },
    CatalogueRow { "Edit", GLOBAL(EditPreferences), "pref", "Preferences...", "command-,", "", 0, "" },

    // View
    CatalogueRow { "View", GLOBAL(ViewasThumbnails), "VasT", "as Thumbnails", "command-1", "", radio, "" },
    CatalogueRow { "View", GLOBAL(ViewasList), "VasL", "as List", "command-2", "", radio, "" },
    CatalogueRow { "View", GLOBAL(ViewasGallery), "VasG", "as Gallery", "command-3", "", radio, "" },
    CatalogueRow SEPARATOR("View"),
    CatalogueRow { "View", GLOBAL(ViewArrangeMovies), "Arng", "Arrange Videos", "", "", 0, "View/Arrange" },
    CatalogueRow { "View/Arrange", GLOBAL(ArrangeMoviesbyDateCreated), "ArDa", "by Date", "", "", radio, "" },
    CatalogueRow { "View/Arrange", GLOBAL(ArrangeMoviesbyDimensions), "ArDi", "by Dimensions", "", "", radio, "" },
    CatalogueRow { "View/Arrange", GLOBAL(ArrangeMoviesbyFileName), "ArNa", "by Name", "", "", radio, "" },
    CatalogueRow { "View/Arrange", GLOBAL(ArrangeMoviesbyFileSize), "ArFS", "by File Size", "", "", radio, "" },
    CatalogueRow { "View/Arrange", GLOBAL(ArrangeMoviesbyPlayTime), "ArTi", "by Time", "", "", radio, "" },
    CatalogueRow { "View/Arrange", GLOBAL(ArrangeMoviesbyRating), "ArRa", "by Rating", "", "", radio, "" },
    CatalogueRow { "View/Arrange", GLOBAL(ArrangeMoviesManually), "ArMn", "Manually", "", "", radio, "" },
    CatalogueRow { "View/Arrange", GLOBAL(ArrangeMoviesbyImportDate), "ArDA", "by Date Added", "", "", radio, "" },
    CatalogueRow { "View/Arrange", GLOBAL(ArrangeMoviesbyFormat), "ArFo", "by Format", "", "", radio, "" },
    CatalogueRow { "View/Arrange", GLOBAL(ArrangeMoviesByAuthor), "ArAu", "by Author", "", "", radio, "" },
    CatalogueRow { "View/Arrange", GLOBAL(ArrangeMoviesbyAlbum), "ArAl", "by Album", "", "", radio, "" },
    CatalogueRow { "View/Arrange", GLOBAL(ArrangeMoviesbyGenre), "ArGe", "by Genre", "", "", radio, "" },
    CatalogueRow { "View/Arrange", GLOBAL(ArrangeMoviesbyNotes), "ArNo", "by Notes", "", "", radio, "" },
    CatalogueRow { "View/Arrange", GLOBAL(ArrangeMoviesbyPlayCount), "ArPC", "by Play Count", "", "", radio, "" },
    CatalogueRow { "View/Arrange", GLOBAL(ArrangeMoviesByLastPlayed), "ArLP", "by Last Played", "", "", radio, "" },
    CatalogueRow { "View/Arrange", GLOBAL(ArrangeMoviesbyFilePath), "ArLo", "by Location", "", "", radio, "" },
    CatalogueRow { "View/Arrange", GLOBAL(ArrangeMoviesByKeywords), "ArTg", "by Tags", "", "", radio, "" },
    CatalogueRow SEPARATOR("View/Arrange"),
    CatalogueRow { "View/Arrange", GLOBAL(ArrangeMoviesRandomly), "ArRn", "Randomly", "", "", 0, "" },
    CatalogueRow SEPARATOR("View"),
    CatalogueRow { "View", GLOBAL(ViewShowNames), "ShNa", "Show Names", "", "", checkable, "" },
    CatalogueRow { "View", GLOBAL(ViewShowTimes), "ShTi", "Show Times", "", "", checkable, "" },
    CatalogueRow { "View", GLOBAL(ViewShowRatings), "ShRa", "Show Ratings", "", "", checkable, "" },
    CatalogueRow { "View", GLOBAL(ViewShowExtensions), "ShEx", "Show Extensions", "", "", checkable | hidden, "" },
    CatalogueRow { "View", GLOBAL(ViewShowNotes), "ShNo", "Show Notes", "", "", checkable, "" },
    CatalogueRow { "View", GLOBAL(ViewShowAlbums), "ShAl", "Show Albums", "", "", checkable, "" },
    CatalogueRow { "View", GLOBAL(ViewShowAuthors), "ShAu", "Show Authors", "", "", checkable, "" },
    CatalogueRow { "View", GLOBAL(ViewShowGenres), "ShGe", "Show Genres", "", "", checkable, "" },
    CatalogueRow { "View", GLOBAL(ViewShowFileSizes), "ShFS", "Show File Sizes", "", "", checkable, "" },
    CatalogueRow { "View", GLOBAL(ViewShowPlayCounts), "ShPC", "Show Play Counts", "", "", checkable, "" },
    CatalogueRow { "View", GLOBAL(ViewShowExtendedInfo), "ShEI", "Show Extended Information", "", "", checkable, "" },
    CatalogueRow { "View", GLOBAL(ViewShowKeywords), "ShKe", "Show Tags", "", "", checkable, "" },
    CatalogueRow { "View", GLOBAL(ViewShowLastPlayed), "ShLP", "Show Last Played", "", "", checkable, "" },
    CatalogueRow { "View", GLOBAL(ViewShowDates), "ShDa", "Show Dates", "", "", checkable, "" },
    CatalogueRow { "View", GLOBAL(ViewShowDimensions), "ShDi", "Show Dimensions", "", "", checkable, "" },
    CatalogueRow { "View", GLOBAL(ViewShowFilePaths), "ShLo", "Show File Paths", "", "", checkable, "" },
    CatalogueRow { "View", GLOBAL(ViewShowImportDates), "ShAd", "Show Import Dates", "", "", checkable, "" },
    CatalogueRow { "View", GLOBAL(ViewShowFormats), "ShFo", "Show Formats", "", "", checkable, "" },
    CatalogueRow SEPARATOR("View"),
    CatalogueRow { "View", GLOBAL(ViewShowSidebar), "Side", "Hide Sidebar", "option-command-S", "F9", 0, "" },
    CatalogueRow { "View", GLOBAL(ViewToggleInformation), "TogI", "Show Information", "option-command-I", "", 0, "" },

    // Video
    CatalogueRow { "Video", GLOBAL(MovieOpenWith), "PlyW", "Play With", "", "", 0, "Video/Play With" },
    CatalogueRow { "Video/Play With", nullptr, "", "----", "-", "", "", 0, "" },
    CatalogueRow { "Video", GLOBAL(MoviePlayMovie), "Play", "Play Video", "(return)", "", 0, "" },
    CatalogueRow { "Video", GLOBAL(MoviePlayFullScreen), "Fusc", "Enter Full Screen", "control-command-F", "F11", 0, "" },
    CatalogueRow { "Video", GLOBAL(MovieQuickLook), "QUIK", "Quick Look     ", "(space)", "", 0, "" },
    CatalogueRow SEPARATOR("Video"),
    CatalogueRow { "Video", GLOBAL(MovieRevealInFinder), "ShFi", "Show in Finder", "command-R", "", 0, "" },
    CatalogueRow { "Video", GLOBAL(MovieBatchRename), "BNam", "Batch Rename...", "", "", hidden, "" },
    CatalogueRow SEPARATOR("Video"),
    CatalogueRow { "Video", GLOBAL(MovieEditInfo), "EdIn", "Edit Information", "command-I", "", 0, "" },
    CatalogueRow { "Video", GLOBAL(FileEditURL), "OnlE", "Edit Address...", "", "", 0, "" },
    CatalogueRow { "Video", GLOBAL(MovieSetPreviewToCurrentFrame), "SetP", "Set Thumbnail to Picture...", "", "", 0, "" },
    CatalogueRow { "Video", GLOBAL(MovieRating), "MyRa", "My Rating", "", "", 0, "Video/My Rating" },
    CatalogueRow { "Video/My Rating", GLOBAL(RatingNoRating), "Rat0", "No Rating", "", "", radio, "" },
    CatalogueRow SEPARATOR("Video/My Rating"),
    CatalogueRow { "Video/My Rating", GLOBAL(Rating1Star), "Rat1", "\u2605", "", "", radio, "" },
    CatalogueRow { "Video/My Rating", GLOBAL(Rating2Stars), "Rat2", "\u2605\u2605", "", "", radio, "" },
    CatalogueRow { "Video/My Rating", GLOBAL(Rating3Stars), "Rat3", "\u2605\u2605\u2605", "", "", radio, "" },
    CatalogueRow { "Video/My Rating", GLOBAL(Rating4Stars), "Rat4", "\u2605\u2605\u2605\u2605", "", "", radio, "" },
    CatalogueRow { "Video/My Rating", GLOBAL(Rating5Stars), "Rat5", "\u2605\u2605\u2605\u2605\u2605", "", "", radio, "" },
    CatalogueRow SEPARATOR("Video/My Rating"),
    CatalogueRow { "Video/My Rating", GLOBAL(MyRatingIncreaseRating), "RatU", "Increase Rating", "command-up arrow", "", display_only, "" },
    CatalogueRow { "Video/My Rating", GLOBAL(MyRatingDecreaseRating), "RatD", "Decrease Rating", "command-down arrow", "", display_only, "" },

    // Controls
    CatalogueRow { "Controls", GLOBAL(ControlsPlay), "Paus", "Play", "(space)", "", 0, "" },
    CatalogueRow SEPARATOR("Controls"),
    CatalogueRow { "Controls", GLOBAL(ControlsNext), "Next", "Next", "command-right arrow", "", display_only, "" },
    CatalogueRow { "Controls", GLOBAL(ControlsBack), "Back", "Back", "command-left arrow", "", display_only, "" },
    CatalogueRow { "Controls", GLOBAL(ControlsScrubForward), "ScrF", "Scrub Forward", "right arrow", "", display_only, "" },
    CatalogueRow { "Controls", GLOBAL(ControlsScrubBack), "ScrB", "Scrub Back", "left arrow", "", display_only, "" },
    CatalogueRow { "Controls", GLOBAL(ControlsVolumeUp), "VolU", "Volume Up", "up arrow", "", display_only, "" },
    CatalogueRow { "Controls", GLOBAL(ControlsVolumeDown), "VolD", "Volume Down", "down arrow", "", display_only, "" },
    CatalogueRow SEPARATOR("Controls"),
    CatalogueRow { "Controls", GLOBAL(MovieLoop), "Loop", "Loop", "command-L", "", checkable, "" },
    CatalogueRow { "Controls", GLOBAL(MovieShuffle), "Shuf", "Shuffle", "", "", checkable, "" },
    CatalogueRow SEPARATOR("Controls"),
    CatalogueRow { "Controls", GLOBAL(ControlsMovieSize), "MSzM", "Size", "", "", 0, "Controls/Size" },
    CatalogueRow { "Controls/Size", GLOBAL(MovieSizeHalf), "MSz0", "Half Size", "", "", radio, "" },
    CatalogueRow { "Controls/Size", GLOBAL(MovieSizeNormal), "MSz1", "Normal Size", "", "", radio, "" },
    CatalogueRow { "Controls/Size", GLOBAL(MovieSizeDouble), "MSz2", "Double Size", "", "", radio, "" },
    CatalogueRow { "Controls/Size", GLOBAL(MovieSizeMaximum), "MSz3", "Maximum Size", "", "", radio, "" },
    CatalogueRow { "Controls", GLOBAL(ControlsPlayingSpeed), "MSpM", "Playing Speed", "", "", 0, "Controls/Playing Speed" },
    CatalogueRow { "Controls/Playing Speed", GLOBAL(PlayingSpeedHalf), "MSp0", "Half", "", "", radio, "" },
    CatalogueRow { "Controls/Playing Speed", GLOBAL(PlayingSpeedNormal), "MSp1", "Normal", "", "", radio, "" },
    CatalogueRow { "Controls/Playing Speed", GLOBAL(PlayingSpeedDouble), "MSp2", "Double", "", "", radio, "" },
    CatalogueRow { "Controls/Playing Speed", GLOBAL(PlayingSpeedBackwards), "MSp3", "Backwards", "", "", radio | hidden, "" },
    CatalogueRow SEPARATOR("Controls/Playing Speed"),
    CatalogueRow { "Controls/Playing Speed", GLOBAL(PlayingSpeed01), "PS01", "0.1x", "", "", radio, "" },
    CatalogueRow { "Controls/Playing Speed", GLOBAL(PlayingSpeed02), "PS02", "0.2x", "", "", radio, "" },
    CatalogueRow { "Controls/Playing Speed", GLOBAL(PlayingSpeed03), "PS03", "0.3x", "", "", radio, "" },
    CatalogueRow { "Controls/Playing Speed", GLOBAL(PlayingSpeed04), "PS04", "0.4x", "", "", radio, "" },
    CatalogueRow { "Controls/Playing Speed", GLOBAL(PlayingSpeed06), "PS06", "0.6x", "", "", radio, "" },
    CatalogueRow { "Controls/Playing Speed", GLOBAL(PlayingSpeed07), "PS07", "0.7x", "", "", radio, "" },
    CatalogueRow { "Controls/Playing Speed", GLOBAL(PlayingSpeed08), "PS08", "0.8x", "", "", radio, "" },
    CatalogueRow { "Controls/Playing Speed", GLOBAL(PlayingSpeed09), "PS09", "0.9x", "", "", radio, "" },
    CatalogueRow { "Controls/Playing Speed", GLOBAL(PlayingSpeed11), "PS11", "1.1x", "", "", radio, "" },
    CatalogueRow { "Controls/Playing Speed", GLOBAL(PlayingSpeed12), "PS12", "1.2x", "", "", radio, "" },
    CatalogueRow { "Controls/Playing Speed", GLOBAL(PlayingSpeed13), "PS13", "1.3x", "", "", radio, "" },
    CatalogueRow { "Controls/Playing Speed", GLOBAL(PlayingSpeed14), "PS14", "1.4x", "", "", radio, "" },
    CatalogueRow { "Controls/Playing Speed", GLOBAL(PlayingSpeed15), "PS15", "1.5x", "", "", radio, "" },
    CatalogueRow { "Controls/Playing Speed", GLOBAL(PlayingSpeed16), "PS16", "1.6x", "", "", radio, "" },
    CatalogueRow { "Controls/Playing Speed", GLOBAL(PlayingSpeed17), "PS17", "1.7x", "", "", radio, "" },
    CatalogueRow { "Controls/Playing Speed", GLOBAL(PlayingSpeed18), "PS18", "1.8x", "", "", radio, "" },
    CatalogueRow { "Controls/Playing Speed", GLOBAL(PlayingSpeed19), "PS19", "1.9x", "", "", radio, "" },
    CatalogueRow SEPARATOR("Controls"),
    CatalogueRow { "Controls", GLOBAL(ControlsSwitchToMovie), "Swch", "Switch To", "", "", 0, "Controls/Switch To" },

    // Window
    CatalogueRow { "Window", GLOBAL(WindowMinimize), "mini", "Minimize", "command-M", "", 0, "" },
    CatalogueRow { "Window", GLOBAL(WindowZoomWindow), "Clos", "Zoom", "", "", 0, "" },
    CatalogueRow { "Window", GLOBAL(WindowFloatOnTop), "Flot", "Float on Top", "", "", hidden, "" },
    CatalogueRow SEPARATOR("Window"),
    CatalogueRow { "Window", GLOBAL(WindowCloseWindow), "Clse", "Close", "command-W", "", 0, "" },
    CatalogueRow { "Window", GLOBAL(WindowBringAllToFront), "bfrt", "Bring All to Front", "", "", 0, "" },
    CatalogueRow SEPARATOR("Window"),
    CatalogueRow { "Window", GLOBAL(WindowMovarn), "WinM", "Movarn", "", "", checkable, "" },

    // Help
    CatalogueRow { "Help", GLOBAL(MovarnSendFeedback), "Feed", "Send Feedback...", "", "", 0, "" },
    CatalogueRow SEPARATOR("Help"),
    CatalogueRow { "Help", GLOBAL(AppleAboutMovarn), "Abot", "About Movarn", "", "", 0, "" },
};

#undef SEPARATOR
#undef GLOBAL

}

std::span<const CatalogueRow> menu_catalogue()
{
    return rows;
}

}
