#pragma once

#include "framework/files/FolderItem.h"
#include "model/Forward.h"
#include "model/ListBoxHeading.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the data model asks of subsystems built on top of it. Each is an
// interface that the later subsystem implements; until it does, a null
// implementation answers "nothing there" and does nothing. Tests install
// fakes that record the calls.
namespace movarn::model {

// Controls of the main window that a library switch gives the focus to or
// redraws.
enum class MainControl { MainCanvas, ListBox1, SidebarPopupFocus, MovieCanvas, WatchCanvas, SearchCanvas };

// The main window: its thumbnail-size slider, list columns, player state,
// shown list of video numbers, sorting and sidebar rebuild, and the steps
// that close and load a library in it.
class MainWindowServices {
public:
    virtual ~MainWindowServices() = default;

    [[nodiscard]] virtual std::int32_t MainSlider_Value() const = 0;
    // The list view's current columns in display order.
    [[nodiscard]] virtual const std::vector<ListBoxHeading>& ListBoxHeadings() const = 0;
    // True exactly while the window shows the player instead of the browser.
    [[nodiscard]] virtual bool BackButton_Visible() const = 0;
    // Video numbers shown for the selected sidebar row, in its holder row.
    [[nodiscard]] virtual std::vector<std::int32_t>& SearchNames() = 0;
    virtual void SortMovieData(std::int32_t sort_type) = 0;
    // Checks the videos again against the live smart rows, rebuilds the
    // automatic rows and refreshes the sidebar.
    virtual void UpdateSidebar(std::span<const std::int32_t> changed_videos,
        std::span<const std::int32_t> changed_rule_codes, std::int32_t smart_row) = 0;
    // The system's default web browser is a Chrome.
    [[nodiscard]] virtual bool ChromeDefault() const = 0;

    // The sidebar row selected once a library has loaded.
    [[nodiscard]] virtual std::int32_t indexNum() const = 0;
    virtual void SetindexNum(std::int32_t row) = 0;
    [[nodiscard]] virtual bool WindowActivated() const = 0;
    virtual void SetWindowActivated(bool active) = 0;
    [[nodiscard]] virtual bool FullScreenMode() const = 0;
    // Fits the sidebar's scroll bar to its rows.
    virtual void UpdateScrollBar() = 0;
    // Closes the current library (saving it), loads the current library, and
    // marks the window open again.
    virtual void QuitPart1() = 0;
    virtual void LoadPart1() = 0;
    virtual void LoadPart2() = 0;
    // Leaves playback, back to the browser.
    virtual void TestEndMoviePlayback() = 0;
    [[nodiscard]] virtual bool hasFocus(MainControl control) const = 0;
    virtual void SetFocus(MainControl control) = 0;
    [[nodiscard]] virtual bool Visible(MainControl control) const = 0;
    virtual void Invalidate(MainControl control) = 0;
    // The window's pending value of the sharing setting, applied to
    // SharingStuff::ShareMovies when the two differ.
    virtual void SetShareMovies2(bool share) = 0;
    // The sort type the window uses in each view type.
    [[nodiscard]] virtual std::int32_t ThumbnailSortType() const = 0;
    [[nodiscard]] virtual std::int32_t ListSortType() const = 0;
    [[nodiscard]] virtual std::int32_t GallerySortType() const = 0;
};

// The sidebar list control ("ListBox1").
class SidebarServices {
public:
    virtual ~SidebarServices() = default;

    // Position in MovieData of the selected row, -1 for none.
    [[nodiscard]] virtual std::int32_t listIndex() const = 0;
    virtual void setListIndex(std::int32_t row) = 0;
    [[nodiscard]] virtual std::int32_t PrevIndex() const = 0;
    virtual void SetPrevIndex(std::int32_t row) = 0;
    [[nodiscard]] virtual std::int32_t curIndex() const = 0;
    virtual void SetcurIndex(std::int32_t row) = 0;
    // How many rows from getNumberOfDefaultPlaylists on form the section of
    // shared playlists.
    [[nodiscard]] virtual std::int32_t num_shared_playlists() const = 0;
    virtual void Setnum_shared_playlists(std::int32_t count) = 0;
    // The sidebar takes the keyboard focus back whenever the window is activated.
    virtual void SetshouldHaveFocus(bool should) = 0;
    // Forgets every row's cached indentation and child count.
    virtual void reload() = 0;
    // How many of the rows that descend from the row are shown.
    [[nodiscard]] virtual std::int32_t numberOfVisibleChildren(std::int32_t row) = 0;
};

// Interface pictures of the artwork catalogue.
class ArtworkServices {
public:
    virtual ~ArtworkServices() = default;

    [[nodiscard]] virtual std::shared_ptr<fw::Picture> ConvertedIcon() = 0;
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> UpdatedIcon() = 0;
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> AddedIcon() = 0;
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> OnlineIcon() = 0;
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> ChromeIcon() = 0;
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> MovieLibrary() = 0;
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> TrashIconYosemite() = 0;
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> FullTrashIconYosemite() = 0;
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> PlaylistIcon() = 0;
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> SmartPlaylistIcon() = 0;
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> FolderIcon() = 0;
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> AuthorsIcon() = 0;
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> AlbumsIcon() = 0;
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> GenresIcon() = 0;
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> TagsIcon() = 0;
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> RecentImportsIcon() = 0;
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> DuplicatesIcon() = 0;
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> MissingIcon() = 0;
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> UnsupportedIcon() = 0;
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> SharingSmallIcon() = 0;
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> CalendarIcon() = 0;
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> SharedPlaylistIcon() = 0;
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> AuthorIcon() = 0;
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> AlbumIcon() = 0;
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> GenreIcon() = 0;
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> TagIcon() = 0;
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> SharedLockedPlaylistIcon() = 0;
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> TrashIcon() = 0;
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> FullTrashIcon() = 0;
};

// The current library's media folders.
class LibraryStoreServices {
public:
    virtual ~LibraryStoreServices() = default;

    // The "All Videos" and "Trash" media folders of the current library;
    // without_asking true never asks the user and answers nothing when the
    // folder cannot be found.
    [[nodiscard]] virtual std::optional<fw::FolderItem> MainFilesFolder(bool without_asking) = 0;
    [[nodiscard]] virtual std::optional<fw::FolderItem> TrashFilesFolder(bool without_asking) = 0;
};

// The shared file helpers.
class SharedHelperServices {
public:
    virtual ~SharedHelperServices() = default;

    // Puts an alias of that name leading to target into folder, replacing
    // what had the name; answers whether it was written.
    virtual bool CreateAlias(const fw::FolderItem& folder, const fw::FolderItem& target, std::string_view name) = 0;
};

// The application object.
class ApplicationServices {
public:
    virtual ~ApplicationServices() = default;

    // The program is reporting an unhandled failure: nothing is saved then.
    [[nodiscard]] virtual bool crashing() const = 0;
    virtual void Beep() = 0;
};

// What the open panel of the platform layer is asked to show.
struct OpenPanelOptions {
    std::string windowTitle;
    std::string actionButtonLabel;
    std::string cancelButtonLabel;
    std::string promptText;
    bool multipleSelection { false };
    bool allowFolderSelection { false };
    bool allowFileSelection { true };
    // Neither these folders nor anything inside them can be chosen.
    std::vector<fw::FolderItem> rejectedFolders;
};

class OpenPanelServices {
public:
    virtual ~OpenPanelServices() = default;

    // Runs the panel modally; answers the chosen items, none when the user
    // cancelled.
    [[nodiscard]] virtual std::vector<fw::FolderItem> showDialog(const OpenPanelOptions& options) = 0;
};

// The message catalogue: the message window shows the text kept under a
// key, with the file name where the key's text has one.
class MessageServices {
public:
    virtual ~MessageServices() = default;

    virtual void ShowMessage(std::string_view key, std::string_view file_name) = 0;
};

// The import coordinator.
class ImportServices {
public:
    virtual ~ImportServices() = default;

    [[nodiscard]] virtual bool running() const = 0;
};

// The check boxes of the preferences window that show the sidebar settings.
enum class PrefsBox { AuthorsBox, AlbumsBox, GenresBox, KeywordsBox, ImportsBox, DuplicatesBox, MissingBox,
    UnsupportedBox, SharedBox, SharingBox };

// The preferences window, when it is open (Variables::State::PrefsWinOpen).
class PrefsWindowServices {
public:
    virtual ~PrefsWindowServices() = default;

    // The window's copy of Variables::State::DisplayShared.
    virtual void SetDisplayShared2(bool display) = 0;

    // Rebuilds the libraries pane's list of libraries.
    virtual void UpdateLibraryListWidgets() = 0;
    // Selects the pane's selected library again, so the pane shows it anew.
    virtual void refresh_library_box() = 0;
    // While false, the boxes' actions leave the settings alone.
    virtual void SetCanUpdatePrefs(bool can) = 0;
    // Sets a box: 0, 1 or 2 (mixed) for the three-state boxes, 0 or 1 for
    // the check boxes.
    virtual void set_box(PrefsBox box, std::int32_t value) = 0;
};

// File recognition: the program's known video and audio extensions.
class FileRecognitionServices {
public:
    virtual ~FileRecognitionServices() = default;

    // The name without a known extension and its dot; other names unchanged.
    [[nodiscard]] virtual std::string GetFileName(std::string_view name) const = 0;
};

// Decoding pictures, which needs the drawing layer.
class PictureServices {
public:
    virtual ~PictureServices() = default;

    // The picture held by the bytes (of the given MIME type, "image/png");
    // null when they do not decode. May be called from any thread.
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> StringtoPicture(std::string_view bytes,
        std::string_view mime_type) const = 0;
};

// The implementations in use; never null.
struct Services {
    Services();

    std::shared_ptr<MainWindowServices> main_window;
    std::shared_ptr<SidebarServices> sidebar;
    std::shared_ptr<ArtworkServices> artwork;
    std::shared_ptr<LibraryStoreServices> library_store;
    std::shared_ptr<SharedHelperServices> shared_helpers;
    std::shared_ptr<ApplicationServices> application;
    std::shared_ptr<OpenPanelServices> open_panel;
    std::shared_ptr<MessageServices> messages;
    std::shared_ptr<ImportServices> imports;
    std::shared_ptr<PrefsWindowServices> prefs_window;
    std::shared_ptr<FileRecognitionServices> file_recognition;
    std::shared_ptr<PictureServices> pictures;
};

}
