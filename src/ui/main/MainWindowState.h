#pragma once

#include "framework/gui/Color.h"
#include "framework/gui/Picture.h"
#include "model/CellRecords.h"
#include "model/ListBoxHeading.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fw {
class FolderItem;
class MemoryBlock;
}

namespace movarn::model {
class MovieObject;
}

namespace movarn::store {
class DatabaseStream;
}

namespace movarn::ui {

class CarbonMenuItem;
class HCMenu;
class InfoPaneText;

// The main window's own state, one plain struct per area. A new window
// starts with every number at 0, every flag false, every string, picture
// and reference empty and every array empty (never missing), except where
// a member says otherwise. Times are seconds of fw::clock().
//
// The properties whose types come with later parts of the program (the
// export format and the movies of the player and the exporter, the Carbon
// event handlers) join these structs with their types.

// Window activity, focus, start-up and closing.
struct ActivityState {
    // The window is the active window
    bool WindowActivated { false };
    // Which area has the keyboard focus for commands: 0 the sidebar, 1 the browser or the player
    // (set when the browser canvas or the movie canvas gets the focus, and after an import
    // completes)
    std::int32_t FocusOn { 0 };
    // The selection colour (GetListColor) when the window was last deactivated
    fw::Color OldListColor;
    // The graphite appearance setting when the window was last deactivated
    bool OldGraphite { false };
    // The settings file existed at start (LoadPreferences)
    bool PrefsExist { false };
    // Count of OpenTimer ticks
    std::int32_t open_time { 0 };
    // The window's top position read from the settings file (or computed for the screen)
    std::int32_t open_saved_top { 0 };
    // LoadPart1 is loading the library into the window
    bool LoadingPart1 { false };
    // Index of the sidebar row to select after loading
    std::int32_t indexNum { 0 };
    // The application that opens web pages has "Chrom" in its name (BeginProgram looks this up at
    // start)
    bool ChromeDefault { false };
    // The close event's quit sequence has begun
    bool MainWindow_closing { false };
    // ResizeWindow is laying the window out after a size change
    bool MainWindow_resizing { false };
    // LoadMovie waits, letting events run, until an online video's page has loaded
    bool running_do_events { false };
    // The user chose to quit although peers use the shared library (the warning window's quit
    // button)
    bool quit_sharing_override { false };
};

// Title bar and window buttons.
struct TitleBarState {
    // Time of the last press on the unified top bar or its overlay
    double LastUnifiedTopMouseClick { 0 };
    // Screen position of that press
    std::int32_t LastUnifiedTopMousePos_x { 0 };
    std::int32_t LastUnifiedTopMousePos_y { 0 };
    // The window's left and top when a drag by the title bar began (startDragging)
    std::int32_t LastUnifiedTop_x { 0 };
    std::int32_t LastUnifiedTop_y { 0 };
    // The pointer is over the custom close, minimise and zoom buttons
    bool WindowControlsHover { false };
    // One of those buttons is held and the pointer is inside it
    bool WindowControlsPushed { false };
    // The button of the last press: 0 close, 1 minimise, 2 the third button
    std::int32_t WindowControlsIndex { -1 };
    // The Option key was down at the last check
    bool YosemiteZoom { false };
    // The custom full-screen button is held and the pointer is inside it
    bool WindowFullScreenPushed { false };
    // The pointer is over the full-screen button
    bool WindowFullScreenHover { false };
    // The pointer position at the previous tick of ScrollTimer, to detect movement for the overlay
    // scroll bars
    std::int32_t last_mouse_x { 0 };
    std::int32_t last_mouse_y { 0 };
};

// Overlay panel and sheets.
struct OverlayState {
    // Opacity of the overlay panel, 0 (hidden) to 255 (fully shown)
    std::int32_t OverlayOpacity { 0 };
    // Time when the current or last fade of the panel began
    double OverlayStartTime { 0 };
    // The current or last fade goes toward 255
    bool OverlayFadingIn { false };
    // OverlayOpacity when that fade began
    std::int32_t OverlayStartOpacity { 0 };
    // A video record made by ShowOverlay for the panel's picture
    std::shared_ptr<model::MovieObject> OverlayMovie;
    // The panel's background picture, made by the panel's paint on first use
    fw::Picture UnifiedMiddlePic;
    // The panel's message text, drawn by the panel's text control InfoText3 (in the colour of the
    // open sheet window's status text)
    std::string InfoText3Text;
    // The import source of the import whose progress sheet closed last, until the closing sequence
    // ends: 5 asks for the missing-files report, 2 plays the selected videos
    std::int32_t SheetCloseSource { -1 };
    // Horizontal displacement of the panel during its shake
    double ShakeOverlayOffset { 0 };
    // Time when the shake began (ShakeOverlay)
    double ShakeOverlayStartTime { 0 };
};

// Full screen and zoom.
struct FullScreenState {
    // The window is in full screen
    bool FullScreenMode { false };
    // The running zoom animation enters or leaves full screen (false
    bool FullScreenTransition { false };
    // The player was playing when the zoom began
    bool ZoomMoviePlaying { false };
    // The frame at which the running zoom animation ends
    std::int32_t zoom_left { 0 };
    std::int32_t zoom_top { 0 };
    std::int32_t zoom_width { 0 };
    std::int32_t zoom_height { 0 };
    // Time when the current phase of the zoom animation began
    double ZoomStartTime { 0 };
    // Phase of the zoom animation: -1 fading out at the old frame (0.2 s), 0 placing the window at
    // the new frame, 1 fading in at the new frame (0.2 s)
    std::int32_t zoom_fade { 0 };
    // The animation leaves a plain zoom (not full screen)
    bool zoom_restoring { false };
    // The window's top when the animation began
    std::int32_t zoom_start_top { 0 };
    // The frame to return to when leaving the zoomed or full-screen state
    std::int32_t restored_left { 0 };
    std::int32_t restored_top { 0 };
    std::int32_t restored_width { 0 };
    std::int32_t restored_height { 0 };
    // A copy of the bounds read at start
    std::int32_t restored_left_2 { 0 };
    std::int32_t restored_top_2 { 0 };
    std::int32_t restored_width_2 { 0 };
    std::int32_t restored_height_2 { 0 };
    // Index of the screen used for full screen
    std::int32_t FullScreenRestoreIndex { 0 };
    // The top of that screen's available area (below the menu bar), taken when full screen began
    std::int32_t FullScreenMenuHeight { 0 };
    // In full screen, the menu bar and the top bar are shown
    bool FullScreenMenuVisible { false };
    // Position at which the top bar's slide in full screen ends
    std::int32_t FullScreenSlideFinal { 0 };
    // The top bar's position when that slide began
    double FullScreenSlideStart { 0 };
    // Time when that slide began
    double FullScreenSlideLastTime { 0 };
    // Recent pointer positions with their times, added at each tick of the edge tracking and
    // dropped when old
    std::vector<std::shared_ptr<model::MousePoint>> FullScreenMousePoints;
    // The Dock's preferences file "com.apple.dock.plist"
    std::shared_ptr<fw::FolderItem> FullScreenDockFile;
    // Side of the screen that holds the Dock: 0 bottom, -1 left, 1 right (from the Dock's
    // orientation setting)
    std::int32_t FullScreenDockSide { 0 };
    // The Dock's size in pixels
    double FullScreenDockSize { 0 };
    // Modification date (seconds) of the Dock's preferences file when its settings were last read
    double FullScreenDockUpdated { 0 };
};

// Sidebar, splitters and their animation.
struct SidebarState {
    // The sidebar's slide position, 0 shown to 1 hidden
    double SidebarOffset { 0 };
    // Time when the current slide began
    double SidebarStartTime { 0 };
    // SidebarOffset when the current slide began
    double SidebarStartOffset { 0 };
    // Where the current slide ends: 0 or 1
    double SidebarTarget { 0 };
    // A slide is running (also set by LoadPreferences for the first layout)
    bool SidebarTransitioning { false };
    // Ticks of SidebarCloseTimer since an info or inline field lost the focus
    std::int32_t SidebarCloseCounter { 0 };
    // Picture of the popup button that stands in for the hidden sidebar, made by the button's Open
    // event
    fw::Picture SidebarPopupPic;
    // The pointer is over that popup button
    bool SidebarPopupMouseOver { false };
    // The sidebar's width set with its splitter, as an offset from 186 pixels, at least -20
    std::int32_t ControlOffsetX { 0 };
    // Where the pointer grabbed a splitter (the sidebar's or the info pane's), relative to the
    // splitter
    std::int32_t ResizeOffset { 0 };
    // A splitter is being dragged or the sidebar is sliding
    bool ResizingControls { false };
    // The press on the sidebar hit the row that was already selected
    bool IndexSelectedOnMouseClick { false };
    // The press on the sidebar was a double-click
    bool DoubleClickedList { false };
    // Time of the last press on the sidebar, for double-click detection
    double LastListBoxClick1 { 0 };
    // Set by the Remove Playlist command while it runs the remove button's action, so that the
    // action removes the selected playlist whatever has the focus
    bool must_remove_playlist { false };
};

// Menus and conversion.
struct MenuState {
    // The sidebar item's contextual menu, built by LoadContextualMenus and shown by
    // ShowPlaylistContextualMenu
    std::shared_ptr<HCMenu> PlaylistMenu;
    // The video contextual menu
    std::shared_ptr<HCMenu> SelectedMenu;
    // The menu of the playing list behind the coming-up button
    std::shared_ptr<HCMenu> JumpMenu;
    // The items of the sharing popup (share the whole library, the selected playlists, or added
    // videos), shown by the popup's SharingPopup_SetupCustomMenu
    std::shared_ptr<HCMenu> SharingPlaylistMenu;
    // The list header's menu of columns, made anew by HeaderCanvas_MouseDown
    std::shared_ptr<HCMenu> ListViewMenu;
    // The items of the File > Library submenu, one per library, rebuilt by UpdateLibraryList
    std::vector<std::shared_ptr<CarbonMenuItem>> library_items;
};

// Sharing.
struct SharingState {
    // A database stream made by the main-thread message dispatcher on the first message it handles
    // and reused for every message that carries chunk-encoded records
    std::shared_ptr<store::DatabaseStream> MessageHandler1_sync;
    // The sidebar row whose sharing setting the sharing popup's menu just changed
    std::int32_t SharingPopup_modified_playlist_index { -1 };
    // Working copy of the setting that shares the user's videos, taken from the sharing service at
    // start and cleared by the stop-sharing commands
    bool ShareMovies2 { false };
    // Working copy of the setting that requires a password from peers, taken from the sharing
    // service at start and changed by the sharing options button and the password panel
    bool RequirePassword2 { false };
    // Working copy of the sharing password, entered in the password panel
    std::string SharedPassword2;
    // Time of the last change of the sharing settings
    double start_update_changes_time { 0 };
};

// Adding files and online videos.
struct AddingState {
    // A Core Foundation string "iPhoto Library", made by ImportNewMovie when still 0
    std::uint32_t iphoto_library_name { 0 };
    // An 80-byte buffer for a file system reference (FSRef), made by ImportNewMovie
    std::shared_ptr<fw::MemoryBlock> library_test_parent_fs_ref;
    // The online video being added
    std::shared_ptr<model::MovieObject> NewWebMovieObject;
    // Site kind of the online address being fetched, set by LoadMovieURL (1 YouTube, 2 Hulu, 3
    // Dailymotion, 4 Vimeo, 5 Metacafe, 8 Break)
    std::int32_t URLSocket1_link_type { 0 };
    // A page request of URLSocket1 runs
    bool URLSocketLoading { false };
    // A thumbnail download of ThumbnailSocket runs
    bool ThumbnailSocketLoading { false };
};

// Batch rename and duplicates clean-up.
struct RenameCleanUpState {
    // The name parts that the rename fields offer, filled by BeginProgram in this order: "Video
    // Name", "Playlist Name", "Library Name", "Date Created", "Time Created", "Video Width",
    // "Video Height", "My Rating (1-5 stars)", "My Rating (★★★★★)", "Author", "Album", "Genre",
    // "Play Count", "1-digit number (0)", "1-digit number (1)", "2-digit number (00)", "2-digit
    // number (01)", "3-digit number (000)", "3-digit number (001)"
    std::vector<std::string> RenameTags;
    // Number of rows of the batch rename panel, 1 to 6
    std::int32_t BatchRename_NumCriteria1 { 0 };
    // The videos that the batch rename panel renames
    std::vector<std::shared_ptr<model::MovieObject>> RenameMovies;
    // Progress of the duplicates clean-up: -1 when clean_up asks for one
    std::int32_t CleanUpIndex { 0 };
    // The answer given during the clean-up: 0 while it runs, -1 after the overlay's Cancel button,
    // 1 after its OK button
    std::int32_t CleanUpAction { 0 };
};

// Browser layout and redrawing.
struct BrowserLayoutState {
    // Items per row of the thumbnail grid, computed by DrawMovies
    std::int32_t NumMoviesX { 0 };
    // Height of a list row in pixels: 18, or 22 with the larger-text preference (set by
    // BeginProgram, LoadPart1 and the preference's check box)
    std::int32_t RowHeight { 0 };
    // Item width of the thumbnail and gallery views in pixels, taken from the size slider by
    // DrawMovies
    std::int32_t ThumbnailSize { 0 };
    // A size change is being made
    bool ThumbnailResizeDown { false };
    // Time when the size slider was last pressed or released
    double ThumbnailResizeStartTime { 0 };
    // Weight of the spare space spread between thumbnails
    double ThumbnailResizeRatio { 0 };
    // The browser canvas has taken a press and tracks it until the release
    bool MainCanvasDragging { false };
    // The browser may redraw on scroll-bar, slider and sharing-popup changes
    bool CanUpdate { false };
    // While above 0 the browser canvas's poll waits: the last release repaints once
    std::int32_t MainCanvas_can_update { 0 };
    // A redraw was asked for while MainCanvas_can_update held the browser
    bool redraw_asked { false };
    // Width of the browser's scrollable content in pixels (the total width of the visible list
    // columns in the list view)
    std::int32_t MainCanvas_content_width { 0 };
    // The scroll instruction for the next browser layout: "yes", "change", "scroll movie", "new
    // import", "switch views!", "switch views! and change!", "update headers" or "nothing!"
    std::string ScaleScroll;
    // The view type before the last view change (ChangeView)
    std::int32_t OldViewType { 0 };
    // Step of the "Connecting" animation drawn while a shared playlist loads: LoadingTimer
    // advances it, a sidebar change sets it to 0
    std::int32_t LoadAnim { 0 };
    // Time when the browser paint last refreshed the status line (UpdateInfoText1)
    double LastInfoUpdate { 0 };
};

// Selection and mouse in the browser.
struct BrowserSelectionState {
    // Position (from 1) of a pressed item that was already part of the selection
    std::int32_t ClickedMovie { 0 };
    // The last press on the browser was a double-click
    bool DoubleClick { false };
    // Position of the double-clicked video
    std::int32_t DoubleClickedMovie { 0 };
    // Time of the last press on the browser, for double-click detection
    double LastClick { 0 };
    // A drag of the selected videos may start from the current press
    bool AllowDrag { false };
    // The press landed on an item's rating stars (or the info pane's)
    bool DragRating { false };
    // A selection rectangle is being dragged in the browser
    bool SelectionBox { false };
    // A copy of the selection (Variables.SelectedMovies) taken when a press starts a selection
    // rectangle
    std::vector<std::int32_t> SelectedBoxMovies;
    // Content position (pointer plus scroll offset) of the press that started the selection
    // rectangle
    std::int32_t StartDragX { 0 };
    std::int32_t StartDragY { 0 };
    // Pointer position at the last update of the selection rectangle, -1 to force one
    std::int32_t SelectionBox_last_x { 0 };
    std::int32_t SelectionBox_last_y { 0 };
    // The text typed for type-to-select in the browser or the sidebar
    std::string FastSearch;
    // Time of the last key typed for type-to-select
    double LastKey { 0 };
    // The press on the view switcher is held and the pointer is inside the pressed segment
    bool ViewPushed { false };
    // The segment of the view switcher that the press hit
    std::int32_t ViewDown { 0 };
};

// Search.
struct SearchState {
    // The active search text, empty when no search is active
    std::string CurrentSearch;
    // The videos shown in the browser, in display order
    std::vector<std::int32_t> SearchNames;
    // When set, GetNewSearch makes a full refresh (refills its lists, lays the browser area out
    // again and clears the selection)
    bool UpdateSearch { false };
    // Time of the last edit of the search text
    double LastEditTime { 0 };
    // A press on the search canvas (the field's frame and buttons) is being tracked
    bool SearchFieldMouseAction { false };
    // The clear button of the search field is held and the pointer is inside it
    bool CancelPushed { false };
    // The tool bar's search field is opening (true) or closing (false)
    bool SearchFieldExpand { false };
    // Time when that opening or closing began
    double SearchFieldStartTime { 0 };
    // The search canvas's picture, made by its paint on first use
    fw::Picture SearchFieldOverlay;
};

// Sort order.
struct SortState {
    // Sort code of the thumbnail, list and gallery view: LoadPreferences starts them at 6, 2 and 6
    std::int32_t ThumbnailSortType { 0 };
    std::int32_t ListSortType { 0 };
    std::int32_t GallerySortType { 0 };
    // The view's order is reversed
    bool ThumbnailSortReversed { false };
    bool ListSortReversed { false };
    bool GallerySortReversed { false };
    // Comparison key of the running merge sort (Merge, MergeSort)
    std::int32_t TempSortType { 0 };
    // Working list of SortMovieData
    std::vector<std::int32_t> TempNames;
    // The shown row's video numbers in the current sort order, copied from TempNames
    std::vector<std::int32_t> SortedItemNums;
    // Scratch array of MergeSort
    std::vector<std::int32_t> MergeSort_b;
    // The running merge sort's numeric key of each video, by video number
    // (empty for a text key): read from the videos once, not per comparison
    std::vector<double> MergeSort_keys;
};

// List view columns and header.
struct ListViewState {
    // The list view's columns in display order (type, width, visibility, title, sort code, minimum
    // and maximum width, alignment)
    std::vector<model::ListBoxHeading> ListBoxHeadings;
    // A press on the list header is held and the pointer is inside the pressed column
    bool HeaderPushed { false };
    // The pressed column (from 1
    std::int32_t HeaderDown { 0 };
    // Left and right edge of the pressed column
    std::int32_t HeaderLeftSide { 0 };
    std::int32_t HeaderRightSide { 0 };
    // Pointer offset inside a column's resize handle at the press
    std::int32_t ResizeHeaderOffsetX { 0 };
    // The column's width at that press
    std::int32_t ResizeHeaderWidth { 0 };
    // The offset last applied
    std::int32_t ResizeHeaderLastOffset { 0 };
    // A column is being resized
    bool DraggingHeader { false };
    // The column's width when the resize began (restored by Escape)
    std::int32_t DraggingHeader_width { 0 };
    // The column being resized
    std::int32_t DraggingHeader_index { -1 };
};

// Dragging inside the window.
struct DragScrollState {
    // Time when a drag entered the 30-pixel zone at the browser's edge
    double DragAndDrop_scroll_time { 0 };
    // The drag has stayed in that zone for more than 0.5 s
    bool DragAndDropFastScroll { false };
    // The same time for the sidebar's edge zone
    double DragAndDrop_scroll_time_playlists { 0 };
    // The same auto-scroll state for the sidebar
    bool DragAndDropFastScroll_playlists { false };
};

// Pictures kept for painting the browser.
struct BrowserPicturesState {
    // A 1 x 2 pixel shadow strip, drawn stretched by the browser paint
    fw::Picture DropShadowTop;
    // 7 x 18 pieces of the frame around a selected gallery item (upper corner fills)
    fw::Picture gallery_selector_top_left_fill;
    fw::Picture gallery_selector_top_right_fill;
    // 8 x 8 corner pieces of the same frame
    fw::Picture gallery_selector_top_left;
    fw::Picture gallery_selector_top_right;
    fw::Picture gallery_selector_bottom_left;
    fw::Picture gallery_selector_bottom_right;
    // The placeholder icon of a video without a picture
    fw::Picture BlankThumbnailIcon;
    // The same shape for the white placeholder variant
    fw::Picture BlankThumbnailIconWhite;
    // The placeholder thumbnail at the current width (height = width x the screen ratio), made by
    // GetPicture_blank_thumbnail and dropped by ClearDrawPictures
    fw::Picture BlankThumbnailPic;
    // The small picture icon beside the thumbnail size slider, redrawn by UpdateBigSmallCanvas in
    // the active or inactive grey
    fw::Picture SmallerPicIcon;
    // The music-note icon shown there instead while the player shows
    fw::Picture music_note_image;
    // A 1 x 1 picture of a colour with a partial mask, made on first use by the item builders and
    // drawn stretched as the translucent band behind an item's name
    fw::Picture ShowNamesOverlay;
    // 12 x 13 black pictures whose mask is a rounded rectangle (corner 4, mask grey 100), made on
    // first use and drawn as the dark badges behind an item's length and format
    fw::Picture ShowLengthsOverlay;
    fw::Picture ShowFormatsOverlay;
    // The picture used to draw the selection rectangle, made by the browser paint on first use
    fw::Picture SelectionOverlay;
};

// Sideways slide between playlists and between videos.
struct SlideState {
    // The pictures of the view sliding out and of the view sliding in
    fw::Picture HorizontalScrollPic1;
    fw::Picture HorizontalScrollPic2;
    // The slide's current horizontal offset in pixels
    double HorizontalScrollOffset { 0 };
    // The slide goes toward the next item (true) or the previous one
    bool HorizontalScrollNext { false };
    // The swipe has no neighbouring playlist to go to
    bool HorizontalScrollSpring { false };
    // The tops at which the two pictures are drawn
    std::int32_t HorizontalScrollOffsetY1 { 0 };
    std::int32_t HorizontalScrollOffsetY2 { 0 };
    // Time of the last slide or of the last sideways scroll of the list
    double HorizontalScrollLastTime { 0 };
    // Size of the last sideways scroll step
    std::int32_t HorizontalScrollLastThreshold { 0 };
};

// Info pane layout and modes.
struct InfoPaneState {
    // The pane's mode: 0 hidden, 1 basic, 2 with notes
    std::int32_t InfoView { 0 };
    // The change of mode that InfoSwitchTimer is animating: "hide", "show basic" or "show notes"
    std::string ViewDoAction;
    // The pane's current height in pixels: 11 hidden, 110 basic, InfoControlOffset + 230 with
    // notes
    std::int32_t ControlOffset { 0 };
    // The pane's height with notes as an offset from 230 pixels: LoadPreferences starts it at -40
    // (190 pixels)
    std::int32_t InfoControlOffset { 0 };
    // The pane's height in the basic mode as an offset from 110 pixels while its splitter is
    // dragged, at least -110
    std::int32_t InfoControlOffset2 { 0 };
    // Time of the pane animation's last step
    double LastInfoAnimUpdate { 0 };
    // The pane shows its larger layout: 178 pixels of content instead of 110
    // (GetInfoPane_content_size)
    bool InfoPaneEnlarged { false };
    // Edit Information was chosen while the pane or the sidebar was still moving
    bool EditInformation_after_timer { false };
    // An inline rename is to open (ShowNameField2) when the sidebar's slide ends
    bool ShowNameField2_after_timer { false };
    // The 350 x 350 picture into which the pane's labels and values are drawn
    fw::Picture InfoPanePic;
    // The backdrop of the info area, re-made by GetInfoPane at the pane's size plus 50 pixels when
    // it no longer fits
    fw::Picture InfoRect_backdrop;
    // The pane is to be redrawn when an info field loses the focus
    bool InfoRectRefresh { false };
    // The editable field of the pane under the pointer (the index of its hover area
    std::int32_t InfoPaneOverlay { -1 };
    // Highlight pictures of the editable name, date, author, album and genre values, made by
    // DrawInfoOverlay and drawn over the pane while the pointer is over that field
    fw::Picture InfoOverlayPic_Name;
    fw::Picture InfoOverlayPic_Date;
    fw::Picture InfoOverlayPic_author;
    fw::Picture InfoOverlayPic_Album;
    fw::Picture InfoOverlayPic_Genre;
    // The shadow frame picture (20 pixels wide, the name field's height + 5) drawn by
    // DrawShadowFieldPic around a field being edited
    fw::Picture ShadowFieldPic;
    // The selection's name shown in the pane
    std::shared_ptr<InfoPaneText> NameText;
    // The labels of the pane's rows
    std::shared_ptr<InfoPaneText> DateText;
    std::shared_ptr<InfoPaneText> SizeText;
    std::shared_ptr<InfoPaneText> BytesText;
    std::shared_ptr<InfoPaneText> TimeText;
    // The values of those rows, placed at left 53
    std::shared_ptr<InfoPaneText> DateField;
    std::shared_ptr<InfoPaneText> SizeField;
    std::shared_ptr<InfoPaneText> BytesField;
    std::shared_ptr<InfoPaneText> TimeField;
    // The status line under the browser (number of videos, total length, search results, "Please
    // wait..." while a shared playlist loads), composed by UpdateInfoText1 and drawn by the status
    // text's paint
    std::string InfoText1Text;
    // Total length in seconds of the shown videos, for the status line
    double PlaylistLength { 0 };
    // Their total size as text, for the status line
    std::string PlaylistSize;
};

// Values shown in the pane.
struct InfoValuesState {
    // The type text of the selection
    std::string TypeField;
    // The author, album and genre shown for the selection
    std::string AuthorField;
    std::string AlbumField;
    std::string GenreField;
    // The rating shown in the pane, 0 to 5, -1 when the selected videos differ
    std::int32_t RatingField { 0 };
    // The tags of the selection, for the tags view of the notes field
    std::string TagsField;
    // The notes, or in the tags view the tags, shown in the notes field
    std::string NotesFieldString;
    // The selected videos have different notes
    bool NotesFieldMultiple { false };
    // The notes field shows tags instead of notes
    bool InfoPaneTagging { false };
    // Caption of that switch: "Show notes" while tags show, "Show tags" while notes show
    std::string EditTagsField;
    // Codes of the pane's fields whose change has been committed, each kept once (the name field
    // uses 1, the notes field 5)
    std::vector<std::int32_t> InfoPaneUpdated;
    // A press on the batch rename button of the info area is held
    bool BatchButtonPush { false };
    // A press on the pane's rating has not been dragged yet
    bool FirstRatingDrag { false };
};

// Notes field and its scroll bar.
struct NotesState {
    // Height of the notes text in pixels (UpdateNoteHeight2, measured with NoteStringHeight)
    std::int32_t NotesHeight { 0 };
    // A 1 x 1 picture whose graphics measure the notes text
    fw::Picture NoteTempPic;
    // Height of that scroll bar's thumb, computed by its paint
    std::int32_t NotesScrollThumbHeight { 0 };
    // Top of the thumb
    std::int32_t NotesScrollBarTop { 0 };
    // The scroll bar's maximum
    std::int32_t NotesScrollBarMaximum { 0 };
    // Scale between the scroll bar's units and its track in pixels, computed by its paint
    double NotesScrollBarUnits { 0 };
    // Where the press hit: -10 below the thumb, -20 above it, otherwise the offset inside the
    // thumb for the drag
    double NotesScrollBarDragOffset { 0 };
    // The field's scroll position at the last selection change
    std::int32_t NoteScrollPositionOld { 0 };
    // The last edit of the notes field added text: Backspace and Delete clear it, every text
    // change sets it again
    bool NotesField_added_text { true };
    // Completion of a typed author, album, genre or tag is allowed
    bool MetaDataField_autocomplete_enabled { true };
};

// Editing in the pane and inline in the browser.
struct EditingState {
    // The text of the name or date field when it got the focus
    std::string OriginalText;
    // The video whose property is being edited inline in the browser (the click-to-edit target)
    std::shared_ptr<model::MovieObject> InlineEditMovie;
    // Place and text style of the value being edited inline (from the item picture's edit
    // rectangles)
    std::shared_ptr<model::InlineEditRect> InlineEditProperty;
    // The x position at which the inline editor is anchored
    std::int32_t NameField2_anchor { 0 };
    // The editor's alignment code: 3 right-anchored (left = anchor - width), 2 centred on the
    // anchor, otherwise left-anchored
    std::int32_t NameField2_align { 0 };
    // The editor's maximum width
    std::int32_t NameField2_width { 0 };
    // A text change of the name field re-fits the inline editor (ResizeNameField2) only while it
    // is set
    bool CanUpdateNameField2 { false };
    // Set while the key handling inserts a typed character into the inline editor itself
    bool ExpandField_key_pressed { false };
    // The focus is being moved from one info field to another (Tab, or a press into another field)
    bool tabbing_between_fields { false };
};

// Player.
struct PlayerState {
    // A video is playing, in the main window's player or in the preview window
    bool MoviePlaying { false };
    // The player (of the main window or of the preview window) is being stopped by the program (a
    // command, a key, the zoom, returning to the browser) rather than by reaching the end
    bool DidStop { false };
    // Backward playing has reached the start of the video and this has been handled once
    bool BackwardsLoop { false };
    // The video in the player is a Flash file, which plays through the web path instead of the
    // movie player
    bool FlashFile { false };
    // The video in the player has a sound track
    bool hasSoundTrack { false };
    // A snapshot of the player's rectangle (MoviePlayer_play), shown by the overlay canvas in
    // place of the player while the layout changes
    fw::Picture MoviePicture;
    // The player's rectangle in the window, computed by ResizeMovie
    std::int32_t MovieLeft { 0 };
    std::int32_t MovieTop { 0 };
    std::int32_t MovieWidth { 0 };
    std::int32_t MovieHeight { 0 };
    // The picture that the overlay canvas shows in place of the player (loading error, thumbnail
    // scene or snapshot), made by UpdateMovieOverlayCanvas
    fw::Picture MovieOverlayCanvasPicture;
    // Colour of the player area
    fw::Color PLAYBACK_COLOR;
    // The file of the video that LoadMovie or ExporterLoadSmallestMovie tried to open exists
    bool LoadMovie_file_exists { false };
    // A picture that LoadMovie prepares for the video being opened and FinishGoingToMovie shows
    fw::Picture LoadMovie_preview;
    // The position in seconds at which playing resumes
    double LoadMovie_bookmark_position { 0 };
    // Set by MenuOpenUsingApp
    bool OpenWithOverride { false };
    // One entry per sound track of the playing video (whether it is enabled), filled by LoadMovie
    std::vector<bool> SoundTracks;
    // The names of the playing video's chapters, filled by LoadMovie from the movie's chapter list
    std::vector<std::string> ChapterNames;
    // The chapters' start times in seconds
    std::vector<double> ChapterTimes;
};

// Position slider and time text.
struct PositionSliderState {
    // The player position in whole seconds last shown (UpdateMovPosition)
    double OldMovPosition { 0 };
    // The slider's thumb is being dragged (StartDraggingMovieSlider to StopDraggingMovieSlider)
    bool SliderPushed { false };
    // Where the thumb was grabbed, relative to the thumb
    std::int32_t SliderOffset { 0 };
    // The thumb's last position while dragging
    std::int32_t OldSliderX { 0 };
    // Left position of the thumb, computed by UpdateMovieSlider
    std::int32_t SliderCanvasLeft { 0 };
    // The slider's background (track pieces and the loaded part of an online or streamed video),
    // redrawn by UpdateMovieSliderImage
    fw::Picture SliderBackgroundPicture;
    // The time text shows the time remaining instead of the time played
    bool MovPositionRemaining { false };
    // The time text (UpdateMovPosition), drawn by the time text's paint
    std::string MovieTimeText2;
    // The player was playing when the sidebar layout began (ResizeSidebar)
    bool DragMoviePlaying { false };
};

// Keys and the pointer over the video.
struct PlayerKeysState {
    // Time when the player last showed a new video (FinishGoingToMovie)
    double LastMovieClickTime { 0 };
    // Time of the last press on the video while it was not playing
    double LastMovieOverlayClick { 0 };
    // Position of that press
    std::int32_t LastMovieOverlayClick_x { 0 };
    std::int32_t LastMovieOverlayClick_y { 0 };
    // Time of the last action taken by a player key with Command (rating up or down, previous or
    // next video)
    double last_main_window_key_down { 0 };
    // Time of the last key handled in player mode
    double LastMovieKeyPress { 0 };
    // The pointer position at MovieTimer's previous tick, to detect movement
    std::int32_t LastMouseMoveX { 0 };
    std::int32_t LastMouseMoveY { 0 };
    // Time the pointer last moved over the playing video (0 when the player closes)
    double LastMouseMoveTime { 0 };
    // The pointer is shown
    bool CursorVisible { true };
};
// The names of the months that typed dates may use, twelve lists filled
// on first use by the date reading.
struct MonthNamesState {
    std::vector<std::string> january;
    std::vector<std::string> february;
    std::vector<std::string> march;
    std::vector<std::string> april;
    std::vector<std::string> may;
    std::vector<std::string> june;
    std::vector<std::string> july;
    std::vector<std::string> august;
    std::vector<std::string> september;
    std::vector<std::string> october;
    std::vector<std::string> november;
    std::vector<std::string> december;
};

// Everything the main window keeps, by area.
struct MainWindowState {
    ActivityState activity;
    TitleBarState title_bar;
    OverlayState overlay;
    FullScreenState full_screen;
    SidebarState sidebar;
    MenuState menus;
    SharingState sharing;
    AddingState adding;
    RenameCleanUpState rename;
    BrowserLayoutState browser;
    BrowserSelectionState selection;
    SearchState search;
    SortState sort;
    ListViewState list_view;
    DragScrollState drag_scroll;
    BrowserPicturesState pictures;
    SlideState slide;
    InfoPaneState info_pane;
    InfoValuesState info_values;
    NotesState notes;
    EditingState editing;
    PlayerState player;
    PositionSliderState position_slider;
    PlayerKeysState player_keys;
    MonthNamesState months;
};

}
