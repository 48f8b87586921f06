#pragma once

#include "framework/files/FolderItem.h"
#include "model/Forward.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movarn::library {
class LibraryClass;
}

namespace movarn::model {
// The remote-playlist record of a playlist shared by another computer. The
// sharing service keeps its data in a class derived from it; the model only
// tests whether a row holds one.
class RendezvousItem {
public:
    virtual ~RendezvousItem() = default;

    // Every video of the playlist has arrived.
    bool loaded_movies { false };
    // The playlist asks for a password.
    bool password_protected { false };
    // The computer sharing it; its thumbnails lie in "Temp"/<id>.
    std::int32_t id { 0 };
};
}

namespace movarn::Variables {

// The program-wide state of the open library: the sidebar rows, the view,
// the selection, the play queue, the id and batch counters and the view
// settings every new row starts from. One instance in the program context,
// reached through state().
struct State {
    // The sidebar rows in tree order: the library row, the fixed rows (the
    // Other row last of them), the own shared playlist, other computers'
    // shared playlists, the user's rows, the Trash last.
    std::vector<std::shared_ptr<model::MovieDatabase>> MovieData;
    // Positions counted from 1 in the main window's SearchNames.
    std::vector<std::int32_t> SelectedMovies;
    // The play queue, as video numbers of the selected row's holder row.
    std::vector<std::int32_t> WatchMovies;
    std::int32_t LoadNum { -1 };   // position in WatchMovies being played, -1 none

    std::int32_t ViewType { 0 };   // 0 thumbnails, 1 list, 2 gallery
    std::int32_t SortType { 6 };
    bool SortReversed { false };

    std::int32_t global_playlist_id { 0 };   // the last row id given out
    std::int32_t global_movie_id { 0 };   // the id the next video gets
    std::int32_t globalBatchImportNum { 0 };   // the latest import batch
    std::int32_t NumRecentImports { 10 };
    std::int32_t ShowRecentImports { 1 };   // 0 never, 1 always, 2 with shown rows
    std::int32_t RecentImportType { 1 };   // 0 online, 1 update, 2 converted, 3 added
    // Set by a caller of the sidebar rebuild around the call when the row
    // its change creates (a drop on a new date or value) is to be selected.
    bool SelectNewCategory { false };

    // Fixed rows, set by the library loader to rows inside MovieData.
    std::shared_ptr<model::MovieDatabase> ImportsFolder;   // "Updates"
    std::shared_ptr<model::MovieDatabase> UnsupportedFolder;   // "Other", the last fixed row
    std::shared_ptr<model::MovieDatabase> AuthorsFolder;
    std::shared_ptr<model::MovieDatabase> AlbumsFolder;
    std::shared_ptr<model::MovieDatabase> GenresFolder;
    std::shared_ptr<model::MovieDatabase> KeywordsFolder;
    std::shared_ptr<model::MovieDatabase> DuplicatesFolder;
    std::shared_ptr<model::MovieDatabase> MissingFolder;

    // The default choice of formats (entry i: format i of the format
    // table), for every library without a choice of its own.
    std::vector<bool> LibraryData_format_enabled;
    // The id the next library read or created receives; ids hold for one run.
    std::int32_t LibraryGlobalID { 0 };
    std::vector<std::shared_ptr<library::LibraryClass>> LibraryData;
    std::int32_t LibraryIndex { 0 };
    std::shared_ptr<library::LibraryClass> LibraryCurrent;

    // The current library's "All Videos" and "Trash" media folders as last
    // found; forgotten when the library is closed or another one is made
    // current, even for a moment.
    std::optional<fw::FolderItem> MainFilesFolderItem;
    std::optional<fw::FolderItem> TrashFolderItem;
    // The cache folder worked out for old_library (compared by identity);
    // forgotten when a library gets a new name.
    std::shared_ptr<library::LibraryClass> old_library;
    std::optional<fw::FolderItem> old_library_location;
    std::optional<fw::FolderItem> MoviesFolder_cached;

    // Other computers' shared playlists kept across a switch of library,
    // from the bottom of the sidebar up, with their names and whether each
    // was the selected row; the three always have the same length.
    std::vector<std::shared_ptr<model::MovieDatabase>> switch_libraries_shared_playlists;
    std::vector<std::string> switch_libraries_shared_playlist_names;
    std::vector<bool> switch_libraries_shared_playlist_selected;

    // The current library's file did not load and could not be set aside:
    // saving would overwrite it, so it is refused until the next load.
    bool damaged_library_in_place { false };

    // When the category rows and the Duplicates, Missing and Other rows are
    // shown: 0 never, 1 always, 2 only when they hold videos.
    std::int32_t ShowAuthorsFolder { 1 };
    std::int32_t ShowAlbumsFolder { 1 };
    std::int32_t ShowGenresFolder { 1 };
    std::int32_t ShowKeywordsFolder { 1 };
    std::int32_t ShowDuplicatesFolder { 2 };
    std::int32_t ShowMissingFolder { 2 };
    std::int32_t ShowUnsupportedFolder { 2 };
    bool DisplayShared { false };   // show other computers' shared playlists

    // The browser's current view flags.
    bool ShowNames { true };
    bool ShowExtensions { false };
    bool ShowLengths { true };
    bool ShowRating { false };
    bool ShowAuthors { true };
    bool ShowAlbums { true };
    bool ShowGenres { true };
    bool ShowPlayCount { true };
    bool ShowLastPlayed { true };
    bool ShowFileSizes { true };
    bool ShowNotes { true };
    bool ShowDates { false };
    bool ShowDimensions { false };
    bool ShowKeywords { false };
    bool ShowExtendedInfo { true };
    bool ShowFilePaths { false };
    bool ShowImportDates { false };
    bool ShowFormats { false };

    // The file problem lists: entry i of each describes problem i, and all
    // three grow and shrink together. A file may be missing (none); an
    // empty name means the file's own.
    std::vector<std::optional<fw::FolderItem>> file_errors;
    std::vector<std::string> file_error_names;
    std::vector<std::string> file_error_strings;
    // The report includes files rejected for their format, and files whose
    // check timed out.
    bool file_error_bad_format { false };
    bool file_error_timed_out { false };
    // The mode the report window shows the lists in; empty for an import's.
    std::string file_error_type;

    // Tag names of the old tag format, by old tag number, from a legacy database.
    std::vector<std::string> old_keyword_names;
    // The data revision of the loaded database; below 1 for older versions.
    std::int32_t BetaTestVersion { 0 };

    double VersionNumber { 0 };   // the program's version, set at start-up
    // The next search recomputes the matches of every video.
    bool NewSearch { false };
    // The highest format version met in a library database loaded during
    // the run, 0 before any (DatabaseStream::CurrentVersionNumber).
    double CurrentVersionNumber { 0 };
    bool MainWindow_launching { false };   // the main window is being opened
    bool MainWindow_launched { false };   // the main window has opened
    // The oldest version of the program on another computer whose shared
    // library can be used; set as the main window opens.
    double SharingMinimumVersion { 0 };
    bool MainWinOpen { false };   // loaded and not quitting
    // The videos whose files a search for missing files looks for.
    std::vector<std::shared_ptr<model::MovieObject>> finding_movies;
};

}

namespace movarn::SharingStuff {

struct State {
    // Some shared video recorded a change since the last sharing update.
    bool sharing_values_updated { false };
    // Some video's thumbnail changed since the last sharing update.
    bool thumb_data_updated { false };
    bool ShareMovies { false };
    // The current library was switched and the connected computers have not
    // been told yet.
    bool sharing_library_switched { false };
    // A shared video the player holds apart from the shown list; nil when none.
    std::shared_ptr<model::MovieObject> SharedMovieObject;
};

}

namespace movarn::model {

// The data model's program-wide state: its part of the designed modules
// Variables and SharingStuff, one instance in the program context.
struct ModelState {
    Variables::State variables;
    SharingStuff::State sharing;
};

}

namespace movarn::Variables {
[[nodiscard]] State& state();
// Empties the three file problem lists and clears the report flags; the
// mode stays.
void clear_file_errors();
}

namespace movarn::SharingStuff {
[[nodiscard]] State& state();
}
