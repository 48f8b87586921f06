#pragma once

#include "framework/gui/Menu.h"
#include "ui/toolkit/menus/CarbonMenuDelegate.h"
#include "ui/toolkit/menus/CarbonMenuItem.h"
#include "ui/toolkit/menus/MenuBarWindows.h"
#include "util/OpenWithOrder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace movarn::ui {

using Item = std::shared_ptr<CarbonMenuItem>;

// The program's menu bar: its menus, one handle per item the program knows
// (the item globals below, nil until initialize), and the routing of the
// enabling passes and commands to the current delegate. The menus are made
// from the catalogue (MenuCatalogue.h). Every top-level window answers the
// bar's keys; the main window shows the bar (menu_bar()).
//
// Enabling: before a menu opens, and before a key press is matched against
// the items' keys, EnableMenuItems disables every known item and asks the
// current delegate, then the active window, to enable what applies. Quit
// stays enabled whatever they do.
//
// Commands go to the current delegate's Action with the item's handle,
// looked up by code among the item globals, then (while the main window is
// open) the library items, then the Play With entries. Without a delegate
// the active window's menu handler of the item's name gets the command.
// The Switch To and Export entries go by their position to the windows.
class CarbonMenuBar final : public Variables::OpenWithMenus {
public:
    CarbonMenuBar();
    ~CarbonMenuBar() override;
    CarbonMenuBar(const CarbonMenuBar&) = delete;
    CarbonMenuBar& operator=(const CarbonMenuBar&) = delete;

    // Builds the menus once; later calls do nothing.
    void initialize();
    // Makes the delegate the receiver of enabling and commands (nullptr:
    // none) and gives Undo, Redo, Copy and Paste their plain texts again.
    // The delegate is held weakly: when its owner lets it go, the menus
    // have no receiver.
    void setDelegate(const std::shared_ptr<CarbonMenuDelegate>& delegate);
    void EnableMenuItems(bool keyMatching);
    // A command: the item at a position of a menu was chosen.
    void event_handler(const std::shared_ptr<fw::Menu>& menu, int position);
    // A menu of the bar closed.
    void menu_closed();

    // The bar the main window shows.
    [[nodiscard]] std::shared_ptr<fw::MenuBar> menu_bar() const;
    // Rebuilds Play With from Variables::OpenWithMenuItems.
    void open_with_items_changed() override;

    // The item globals, by menu.
    Item AppleAboutMovarn;
    Item EditPreferences;
    Item MovarnSendFeedback;

    Item FileNew;
    Item FileNewPlaylist;
    Item FileNewPlaylistFromSelection;
    Item FileNewSmartPlaylist;
    Item FileNewFolder;
    Item FileNewSmartLibrary;
    Item FileAddMovie;
    Item FileEditRules;
    Item FileUpdateContents;
    Item FileEditSmartLibrary;
    Item FileUpdateSmartLibrary;
    Item FileScanDiskForFiles;
    Item FileRemove;
    Item FileTrashOrPutBack;
    Item FileEmptyTrash;
    Item FileExport;

    Item EditUndo;
    Item EditRedo;
    Item EditCut;
    Item EditCopy;
    Item EditPaste;
    Item EditClear;
    Item EditSelectAll;
    Item EditFind;
    Item FindMovarnSearch;
    Item FindUseSelectionforFind;
    Item FindJumptoSelection;
    Item EditSpecialCharacters;

    Item ViewasThumbnails;
    Item ViewasList;
    Item ViewasGallery;
    Item ViewArrangeMovies;
    Item ArrangeMoviesbyDateCreated;
    Item ArrangeMoviesbyDimensions;
    Item ArrangeMoviesbyFileName;
    Item ArrangeMoviesbyFileSize;
    Item ArrangeMoviesbyPlayTime;
    Item ArrangeMoviesbyRating;
    Item ArrangeMoviesManually;
    Item ArrangeMoviesbyImportDate;
    Item ArrangeMoviesbyFormat;
    Item ArrangeMoviesbyNotes;
    Item ArrangeMoviesByAuthor;
    Item ArrangeMoviesbyAlbum;
    Item ArrangeMoviesbyGenre;
    Item ArrangeMoviesbyPlayCount;
    Item ArrangeMoviesByLastPlayed;
    Item ArrangeMoviesbyFilePath;
    Item ArrangeMoviesByKeywords;
    Item ArrangeMoviesRandomly;
    Item ViewShowNames;
    Item ViewShowExtensions;
    Item ViewShowTimes;
    Item ViewShowRatings;
    Item ViewShowNotes;
    Item ViewShowAuthors;
    Item ViewShowAlbums;
    Item ViewShowGenres;
    Item ViewShowPlayCounts;
    Item ViewShowExtendedInfo;
    Item ViewShowFileSizes;
    Item ViewShowKeywords;
    Item ViewShowLastPlayed;
    Item ViewShowDates;
    Item ViewShowDimensions;
    Item ViewShowFilePaths;
    Item ViewShowImportDates;
    Item ViewShowFormats;
    Item ViewShowSidebar;
    Item ViewToggleInformation;
    Item FileLibrary;
    Item LibraryMainLibrary;
    Item LibraryManageLibraries;

    Item MovieOpenWith;
    Item MoviePlayMovie;
    Item MoviePlayFullScreen;
    Item MovieQuickLook;
    Item MovieRevealInFinder;
    Item MovieEditInfo;
    Item MovieSetPreviewToCurrentFrame;
    Item MovieBatchRename;
    Item FileAddWebMovie;
    Item FileEditURL;
    Item MovieRating;
    Item RatingNoRating;
    Item Rating1Star;
    Item Rating2Stars;
    Item Rating3Stars;
    Item Rating4Stars;
    Item Rating5Stars;
    Item MyRatingIncreaseRating;
    Item MyRatingDecreaseRating;

    Item ControlsPlay;
    Item ControlsNext;
    Item ControlsBack;
    Item ControlsScrubForward;
    Item ControlsScrubBack;
    Item ControlsVolumeUp;
    Item ControlsVolumeDown;
    Item MovieLoop;
    Item MovieShuffle;
    Item ControlsMovieSize;
    Item MovieSizeHalf;
    Item MovieSizeNormal;
    Item MovieSizeDouble;
    Item MovieSizeMaximum;
    Item ControlsPlayingSpeed;
    Item PlayingSpeedHalf;
    Item PlayingSpeedNormal;
    Item PlayingSpeedDouble;
    Item PlayingSpeedBackwards;
    Item PlayingSpeed01;
    Item PlayingSpeed02;
    Item PlayingSpeed03;
    Item PlayingSpeed04;
    Item PlayingSpeed06;
    Item PlayingSpeed07;
    Item PlayingSpeed08;
    Item PlayingSpeed09;
    Item PlayingSpeed11;
    Item PlayingSpeed12;
    Item PlayingSpeed13;
    Item PlayingSpeed14;
    Item PlayingSpeed15;
    Item PlayingSpeed16;
    Item PlayingSpeed17;
    Item PlayingSpeed18;
    Item PlayingSpeed19;
    Item ControlsSwitchToMovie;

    Item WindowMinimize;
    Item WindowZoomWindow;
    Item WindowCloseWindow;
    Item WindowFloatOnTop;
    Item WindowBringAllToFront;
    Item WindowMovarn;

    // This system's own item: File > Quit, which the desktop's menu bar
    // gave the original. Always enabled; runs the program's quit request.
    Item FileQuit;

    // Every item global, searched first when a command arrives.
    std::vector<Item> all_menu_items;
    // The receiver of enabling and commands, held until replaced or let go
    // by its owner.
    std::weak_ptr<CarbonMenuDelegate> cur_delegate;
    // The dynamic submenus, made empty with the bar: Play With (one
    // separator until the entries come), Switch To, Export and Library.
    std::shared_ptr<fw::Menu> OpenWithMenu_ref;
    std::shared_ptr<fw::Menu> ControlsSwitchToMovie_ref;
    std::shared_ptr<fw::Menu> FileExport_ref;
    std::shared_ptr<fw::Menu> FileLibrary_ref;
    // The Export submenu's items, separators left out, in menu order; set
    // by the convert commands; entries may be nil.
    std::vector<Item> ConvertMenuItems;
    // One handle per entry of Variables::OpenWithMenuItems, by its command.
    std::vector<Item> open_with_items;

private:
    void bind_menu(const std::shared_ptr<fw::Menu>& menu);
    [[nodiscard]] Item find_item(std::uint32_t command) const;
    // The name of the item global with that code, empty for none.
    [[nodiscard]] std::string global_name(std::uint32_t command) const;

    std::shared_ptr<fw::MenuBar> m_bar;
};

// The program's menu bar, the toolkit's module state: one instance in the
// program context.
[[nodiscard]] CarbonMenuBar& carbon_menu_bar();

}
