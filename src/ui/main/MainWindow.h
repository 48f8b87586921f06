#pragma once

#include "drawing/FrontRowScene.h"
#include "framework/base/Exceptions.h"
#include "framework/gui/Window.h"
#include "framework/text/Text.h"
#include "model/Forward.h"
#include "model/MainWindowServices.h"
#include "store/MainWindowServices.h"
#include "ui/main/MainWindowState.h"
#include "ui/main/creation/ControlList.h"
#include "ui/main/menus/MenuEnabling.h"
#include "ui/toolkit/controls/MainWindowGlow.h"
#include "ui/toolkit/fields/FieldsMainWindow.h"
#include "ui/toolkit/menus/MenuBarWindows.h"
#include "ui/toolkit/windows/MainWindowFrame.h"
#include "ui/toolkit/windows/UnifiedWindow.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fw {
struct DragItem;
class FolderItem;
class Graphics;
class MoviePlayer;
class Picture;
using InternetHeaders = std::vector<std::pair<std::string, std::string>>;
}

namespace movarn::platform {
struct OpenPanelItem;
}

namespace movarn::ui {

class CarbonMenuItem;
class FocusEditField;
class ListViewStep;
class MainWindowDialogs;
class MainWindowResults;
class GalleryStep;
class ThumbnailGridStep;
class FinishingLayers;
class MainLayoutServices;
struct FakeComboBox_MenuItem;

// The program's one main window. It builds itself in its constructor: the
// window's settings (Layout), then its 201 controls in five blocks
// (CreateControls), each control made, added under its name, given its
// settings and only then bound, event by event, to the window's method
// named after the control and the event (MainCanvas_MouseDown). Visual
// controls belong to the framework's window; the others (timers, sockets,
// the menu delegate, the messenger, the clean-up thread) to the window's
// control list, which holds both kinds in the order they were made.
//
// While it exists the window answers the interfaces through which the
// lower layers reach it; it leaves them, and stops its timers and its
// thread, when it closes and before its state goes.
class MainWindow : public UnifiedWindow,
                   public model::MainWindowServices,
                   public store::MainWindowServices,
                   public MainWindowFrame,
                   public MainWindowGlow,
                   public FieldsMainWindow,
                   public MenuBarWindows,
                   public Variables::FrontRowSceneHost {
public:
    // What opening and closing the window do. The program's main window
    // runs the start-up as it opens (the libraries, the preferences, the
    // load, then OpenTimer brings it into view) and the quit sequence as it
    // closes; a window made to be examined only builds its controls and
    // stays where it is made.
    enum class Role { program, examined };
    explicit MainWindow(Role role = Role::examined);
    ~MainWindow() override;

    using fw::Window::Invalidate;
    using fw::Window::SetFocus;
    using fw::Window::Visible;

    // Every control in creation order, visual or not.
    [[nodiscard]] const std::deque<ControlEntry>& controls() const { return m_controls; }
    // The named non-visual control as a T; the same errors as control_as.
    template <class T>
    [[nodiscard]] T& member_as(std::string_view name) const
    {
        for (const ControlEntry& entry : m_controls) {
            if (entry.member && fw::text::equals_ci(entry.name, name)) {
                if (T* typed = dynamic_cast<T*>(entry.member.get()))
                    return *typed;
                throw fw::RuntimeException(0, "type mismatch: control " + std::string(name));
            }
        }
        throw fw::NilObjectException("no control " + std::string(name));
    }

    // The control whose event the running handler answers (nullptr outside
    // a handler).
    [[nodiscard]] const ControlEntry* event_source() const { return m_event_source; }

    MainWindowState state;

    // Set-up of the window and its controls.
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();
    void _CreateControls4();
    void AddMenuHandlers(fw::Window& window);

    // Start-up: the pictures, texts, places and values the window draws
    // and consults, made once per run before any library is loaded. Sets
    // Variables::start_assets().Opening at its very end; an error leaves it
    // at once.
    void BeginProgram();
    // The info pane's name field, and the inline editor in use (the
    // multi-line one while the field being edited wraps).
    [[nodiscard]] FocusEditField& NameField() const;
    [[nodiscard]] FocusEditField& NameField2() const;
    // The framed look of an editable field, and the soft shadow under it.
    void DrawShadowField(fw::Graphics& g, int left, int top, int width, int height);
    void DrawShadow(fw::Graphics& g, fw::Color colour, int start, int step, int x, int y, int width, int height);

    // The window's layout: the size change's sequence and its passes.
    [[nodiscard]] int newHeight() const;
    void ResizeWindow(bool live);
    void ResizeBackRect(bool redraw_header);
    void UpdateMainCanvas_move();
    void ResizeSidebar(bool live);
    void ResizeTopAndBottom();

    // The overlay panel's fade and shake.
    void SetOverlayOpacity(int opacity);
    void HideOverlay();
    void ShakeOverlay();
    // Opens the overlay panel for the task whose mode flag is set: the
    // buttons' captions (an empty OK caption hides that button), the
    // panel's title and message line, and the OK button in the highlight
    // blue or in the Cancel button's colour.
    void ShowOverlay(const std::string& cancel_caption, const std::string& ok_caption, const std::string& title,
        const std::string& message, bool highlight_ok);

    // How the key handlers classify a key: text input (no Ctrl held, first
    // character code 32 or more), Return or Enter, Backspace or Delete.
    [[nodiscard]] static bool KeyAllowed(std::string_view key);
    [[nodiscard]] static bool ReturnKeyPressed(std::string_view key);
    [[nodiscard]] static bool DeleteKeyPressed(std::string_view key);

    // Window chrome, layout and the overlay panel.
    void ScrollTimer_Action();
    void OverlayTimer_Action();
    bool UnifiedTopCanvas_MouseDown(int x, int y);
    void UnifiedTopCanvas_Paint(fw::Graphics& g);
    void WindowFullScreen_MouseEnter();
    void WindowFullScreen_MouseExit();
    bool WindowFullScreen_MouseDown(int x, int y);
    void WindowFullScreen_MouseDrag(int x, int y);
    void WindowFullScreen_MouseUp(int x, int y);
    void WindowFullScreen_Paint(fw::Graphics& g);
    bool UnifiedBottomCanvas_MouseDown(int x, int y);
    void UnifiedBottomCanvas_Paint(fw::Graphics& g);
    bool SmallCanvas_MouseDown(int x, int y);
    void SheetCloseTimer_Action();
    void WindowControls_MouseEnter();
    void WindowControls_MouseExit();
    bool WindowControls_MouseDown(int x, int y);
    void WindowControls_MouseDrag(int x, int y);
    void WindowControls_MouseUp(int x, int y);
    void WindowControls_Paint(fw::Graphics& g);
    // The picture WindowControls_Paint draws for button 0 (close), 1 (minimise) or 2.
    [[nodiscard]] fw::Picture window_button_picture(int button) const;
    bool UnifiedBottomOverlay_MouseDown(int x, int y);
    void UnifiedBottomOverlay_Update(fw::Picture& picture);
    bool UnifiedBottomOverlay_MouseWheel(int x, int y, int deltaX, int deltaY);
    bool UnifiedTopOverlay_MouseDown(int x, int y);
    void UnifiedTopOverlay_Update(fw::Picture& picture);
    bool UnifiedTopOverlay_MouseWheel(int x, int y, int deltaX, int deltaY);
    void CanceliOSButton_Action();
    void OKiOSButton_Action();
    void DragTimer_Action();
    void ShakeOverlayTimer_Action();
    void RedrawTimer_Action();
    void UnifiedMiddleOverlay_Paint(fw::Graphics& g);
    bool UnifiedMiddleOverlay_KeyDown(const std::string& key);
    bool UnifiedMiddleOverlay_MouseDown(int x, int y);
    bool UnifiedMiddleOverlay_MouseWheel(int x, int y, int deltaX, int deltaY);
    void UnifiedMiddleOverlay_GotFocus();
    bool CoverWindowCanvas_KeyDown(const std::string& key);
    bool CoverWindowCanvas_MouseDown(int x, int y);
    bool CoverWindowCanvas2_MouseDown(int x, int y);

    // Start-up and shutdown.
    void OpenTimer_Action();

    // Full screen and zoom.
    // The screen that holds the largest part of the window (extended upward by
    // titleBarHeight); ties go to the higher index.
    [[nodiscard]] int withinScreen() const;
    static constexpr int titleBarHeight = 6;
    // Whether full screen is the window manager's full-screen state rather
    // than the window's own framing of the screen.
    [[nodiscard]] bool ShouldUseNativeFullScreen() const;
    void FullScreenMouseTimer_Action();
    void FullScreenSlideTimer_Action();
    void ZoomTimer_Action();
    bool FullScreenCanvas_MouseDown(int x, int y);
    void ZoomOptionTimer_Action();

    // Sidebar interaction.
    void SidebarTimer_Action();
    void InfoText1_Paint(fw::Graphics& g);
    bool SidebarPopupFocus_KeyDown(const std::string& key);
    void SidebarPopupFocus_Paint(fw::Graphics& g);
    void SidebarPopupFocus_MouseEnter();
    void SidebarPopupFocus_MouseExit();
    bool SidebarPopupFocus_MouseDown(int x, int y);
    void SidebarPopupFocus_Open();
    void SidebarPopupFocus_GotFocus();
    void SidebarPopupFocus_LostFocus();
    void ListBox1_Open();
    void ListBox1_MouseDrag(int x, int y);
    void ListBox1_LostFocus();
    bool ListBox1_MouseDown(int x, int y);
    bool ListBox1_KeyDown(const std::string& key);
    void ListBox1_MouseUp(int x, int y);
    void ListBox1_GotFocus();
    bool ListBox1_CellTextPaint(fw::Graphics& g, int row, int x, int y);
    void ListBox1_Change();
    bool ListBox1_CellBackgroundPaint(fw::Graphics& g, int row, int x, int y);
    bool ListBox1_MouseWheel(int x, int y, int deltaX, int deltaY);
    void ListBox1_Updated();
    void ListBox1_MouseEnter();
    void ListBox1_MouseExit();
    bool ScrollBar2_MouseDown(int x, int y);
    void ScrollBar2_ValueChanged();
    bool ScrollBar2_MouseWheel(int x, int y, int deltaX, int deltaY);
    bool ScrollBar3_MouseDown(int x, int y);
    void ScrollBar3_ValueChanged();
    void ResizeCanvas2_MouseUp(int x, int y);
    bool ResizeCanvas2_MouseDown(int x, int y);
    void ResizeCanvas2_MouseDrag(int x, int y);
    void ResizeCanvas2_MouseExit();
    void ResizeCanvas2_MouseEnter();
    void SidebarShadow_Paint(fw::Graphics& g);
    void SidebarCloseTimer_Action();
    // Showing and hiding the sidebar column, and placing it for its slide
    // position (SidebarOffset).
    void MenuShowSidebar();
    void MoveSidebar();
    // The browser starts at the window's left edge: the sidebar has no
    // place in the layout.
    [[nodiscard]] bool sidebar_collapsed() const;
    // Whether the status strip shows the selected row's disclosure
    // triangle: the sidebar collapsed, its popup focused and the row holding
    // shown rows.
    [[nodiscard]] bool popup_shows_triangle() const;

    // Fits the sidebar's scroll bar to its content; refresh redraws the bar
    // at once.
    void UpdateScrollBar(bool refresh);

    // Switching the window to the chosen sidebar row (sidebar/). A row
    // keeps the view settings it was left with; SaveViewSettings copies the
    // window's into it, ApplyViewSettings makes the chosen row's the
    // window's (previous: the row shown before, -1 none) and answers the
    // view type to show it in.
    void SaveViewSettings(model::MovieDatabase& row);
    std::int32_t ApplyViewSettings(std::int32_t chosen, std::int32_t previous);
    // Scrolls the sidebar until the selected row is wholly in view.
    void ListBox1_scroll_to_selection();
    // The window's share of the sidebar gaining the focus: the player left
    // for the browser, the typed text forgotten, the status line and the
    // help tags renewed (an open overlay panel keeps the focus instead).
    void ListBox1_focused();
    // Asks the peer that shares the row's playlist for its videos and
    // starts the browser's connecting animation.
    void OpenSharedPlaylist(std::int32_t row);
    // Makes the view type current with its own sort order and menu marks
    // and shows the selected row's videos in it; refresh switches even to
    // the current view type.
    void ChangeView(std::int32_t view_type, bool refresh);
    // View > Show Extended Information: the gallery's further details on or
    // off.
    void MenuShowExtendedInfo();
    // Stores a list column's width within its limits, shows the handle's
    // cursor for the ways the edge may still move, refits the sideways
    // scroll range and, when the width changed, redraws the header and the
    // browser.
    void ResizeListViewHeading(std::int32_t index, std::int32_t width);
    // Escape during a column resize: the width at the press comes back and
    // the rest of the gesture resizes nothing.
    void cancel_column_resize();

    // Adding videos and online addresses.
    // The Add Files to Library command: the open panel, then an import of
    // what was chosen.
    void ImportNewMovie();
    // The panel's test of each item it lists (cacheable: the panel may
    // keep the answer).
    bool OpenPanel1_AcceptFSRef(const platform::OpenPanelItem& item, bool& cacheable);
    void AddCanvas_Open();
    void AddCanvas_Scrub();
    [[nodiscard]] bool add_menu_offers_playlist_from_selection() const;
    void UpdateLibraryCanvas_Action();
    void URLSocket1_Error(std::int32_t code);
    void URLSocket1_PageReceived(const std::string& url, std::int32_t httpStatus, const fw::InternetHeaders& headers, const std::string& content);
    void ThumbnailSocket_PageReceived(const std::string& url, std::int32_t httpStatus, const fw::InternetHeaders& headers, const std::string& content);
    void ThumbnailSocket_Error(std::int32_t code);
    bool OnlineField_KeyDown(const std::string& key);

    // Files dropped on the window, Update Library and the search for
    // missing files (adding/).
    // The drop area around the window takes files dropped from other
    // programs and hands them to DropItems, which answers true when it
    // handed files to the import.
    void take_file_drops();
    bool DropItems(const fw::DragItem& item);
    // True when a scan was started.
    bool MenuUpdateLibrary();
    // With true the library update (import source 3), with false the
    // search for the videos of Variables.finding_movies (source 5).
    void find_files(bool update);
    // Whether a video of the library row came in with no import batch.
    [[nodiscard]] bool SomeMoviesMissingImportNum();

    // Info pane display.
    void InfoSwitchTimer_Action();
    void InfoCanvas_Action();
    bool InfoScrollBar_MouseDown(int x, int y);
    void InfoScrollBar_ValueChanged();
    bool InfoScrollBar_MouseWheel(int x, int y, int deltaX, int deltaY);
    // Shows the selection's details in the pane and the window's menus.
    void UpdateMoviesInfo();
    // The help tag of the pane's name for the current selection.
    void UpdateInfoPaneHelpTag();

    // Browser canvas input and painting.
    void HelpTagTimer_Action();
    void MainSlider_ValueChanged();
    bool MainSlider_MouseWheel(int x, int y, int deltaX, int deltaY);
    void MainSlider_Released();
    void MainSlider_Pushed();
    bool MainSlider_MouseDown(int x, int y);
    bool ScrollBar1_MouseDown(int x, int y);
    void ScrollBar1_ValueChanged();
    bool ScrollBar1_MouseWheel(int x, int y, int deltaX, int deltaY);
    void MainCanvas_LostFocus();
    void MainCanvas_MouseUp(int x, int y);
    bool MainCanvas_MouseDown(int x, int y);
    void MainCanvas_MouseDrag(int x, int y);
    void MainCanvas_GotFocus();
    bool MainCanvas_KeyDown(const std::string& key);
    bool MainCanvas_MouseWheel(int x, int y, int deltaX, int deltaY);
    void MainCanvas_Paint(fw::Graphics& g);
    void MainCanvas_Poll();
    void MainCanvas_MouseEnter();
    void MainCanvas_MouseExit();
    void LoadingTimer_Action();
    void ViewCanvas_MouseUp(int x, int y);
    void ViewCanvas_MouseDrag(int x, int y);
    void ViewCanvas_MouseMove(int x, int y);
    bool ViewCanvas_MouseDown(int x, int y);
    void ViewCanvas_Paint(fw::Graphics& g);
    void TypeFindTimer_Action();
    void ThumbnailResizeTimer_Action();
    // Puts the size slider to that size at once (held within its range),
    // ending any size animation with the thumbnails filling the row.
    void SetThumbnailSize(std::int32_t size);
    // The browser's paint pass into g: the background, the list's and the
    // gallery's bands and separators, the connecting state of a shared
    // playlist, then the view step and the finishing layers. singleColumn
    // paints the dragged list column alone. With no row selected in the
    // sidebar it paints the background only.
    void UpdateMainCanvas2(fw::Graphics& g, bool singleColumn);
    // The browser's layout pass: thumbnail size and columns, content height,
    // scroll range, the pending ScaleScroll action, the list's header and
    // the size slider when the view enters or leaves the list; it ends with
    // the canvas repainted.
    void DrawMovies();
    // The small icon beside the size slider in the window's active or
    // inactive grey: the music note while the player shows.
    void UpdateBigSmallCanvas();
    // The caption height under a thumbnail, the header height of a gallery
    // item, and the height of a gallery row for a thumbnail width (-1: the
    // current ThumbnailSize).
    [[nodiscard]] std::int32_t GetPicture_thumbnail_offset() const;
    [[nodiscard]] std::int32_t GetPicture_gallery_header_offset() const;
    [[nodiscard]] std::int32_t GetPicture_gallery_offset(std::int32_t width) const;
    // Thumbnail grid pictures (browser/pictures/). The cell picture of the
    // holding row's video number index at a thumbnail width, or at the
    // current ThumbnailSize kept in the video's drawPicture; the rating
    // strip of a selected cell, kept in selectedPicture (focused) or
    // disabledPicture; the shared placeholder for a video without a
    // thumbnail, built once at the first width asked for.
    void GetPicture_thumbnail(const std::string& kind, std::int32_t index);
    [[nodiscard]] fw::Picture GetPicture_thumbnail(const std::string& kind, std::int32_t index, std::int32_t width);
    void GetPicture_thumbnail_selected(const std::string& kind, std::int32_t index, bool focused);
    // Drops the cached pictures the current view type paints from, of every
    // video of the library, the Trash and other computers' playlists.
    void ClearDrawPictures();
    // Scrolls the browser until the last selected video shows.
    void TestScrollMovie(bool smooth);
    // A sideways movement over the browser (a horizontal wheel, or an arrow
    // key that cannot move the selection further): delta in wheel steps,
    // negative to the left.
    void HorizontalScrollTest(std::int32_t delta);

    // Gallery items (browser/gallery/). The width kept free for the rating
    // at the right end of a header line.
    [[nodiscard]] std::int32_t GetPicture_gallery_rating_offset() const;
    // Builds the item picture of the video at index of the shown row's
    // videos, at the canvas's width and the current thumbnail size, with
    // the even (stripe) or odd row background; kind says where a missing
    // thumbnail is read from (empty: it is not read). graphite is not read.
    void GetPicture_gallery(std::string_view kind, std::int32_t index, bool stripe, bool graphite);
    void GetPicture_gallery(std::string_view kind, std::int32_t index, bool stripe, bool graphite,
        model::MovieObject& movie, std::int32_t canvas_width, std::int32_t thumbnail_size, bool show_played);
    // The header strip of a selected gallery item, in the selection colour
    // (focused) or grey: into selectedPicture or disabledPicture.
    void GetPicture_gallery_selected(std::string_view kind, std::int32_t index, bool focused);
    // Gives the six pieces of the gallery's selection frame the colour.
    void update_gallery_selectors(fw::Color colour);
    // The placeholder thumbnail of a video without one, made once at the
    // first width asked for and kept until the cached pictures are dropped.
    [[nodiscard]] fw::Picture GetPicture_blank_thumbnail(std::int32_t width, bool white);

    // Thumbnail files (browser/thumbnails/). Reads the thumbnail file of the
    // video at index of the row the kind names ("normal" the library,
    // "trash" the Trash, else the shared playlist selected in the sidebar)
    // into its pic; a missing or undecodable file changes nothing.
    void LoadPreview(std::string_view kind, std::int32_t index);
    // Makes the video's thumbnail from the picture (nil removes it), keeps
    // the scaled copy in pic and writes it into the folder's file of the
    // video's name. A missing folder changes nothing. Answers false when the
    // folder is missing or the file could not be written (the old file then
    // stays); playlist only decides whether the cover scene is renewed.
    bool SavePreview(model::MovieObject& movie, const fw::Picture* picture, const std::optional<fw::FolderItem>& folder,
        const model::MovieDatabase* playlist);
    // The display name of a format code: the long form ("QuickTime") or the
    // short one ("MOV"); empty for a code without one.
    [[nodiscard]] static std::string GetFileTypeName(std::int32_t formatCode, bool longForm);

    // Browser press, click, drag and hover tag (browser/).
    // The selection rules of one click on a position (outside 1 ... number
    // of shown videos: empty space), with the modifier keys held now.
    void ClickMovie(std::int32_t position);
    // Whether the position is one of the selected videos.
    [[nodiscard]] bool MovieSelected(std::int32_t position) const;
    // Places the hover tag over the video under the mouse, with that
    // video's description, or hides it.
    void UpdateHelpTag();
    // The hover tag's timer runs exactly while the thumbnail grid or the
    // gallery shows with names hidden; otherwise it stops and the tag is
    // hidden out of view.
    void apply_help_tag_rule();
    // Lets go of one hold of the browser's redraws (MainCanvas_can_update);
    // the last one repaints once when a redraw was asked for meanwhile.
    void release_browser_redraw();

    // Menus and contextual menus.
    void MenuBar1_EnableMenuItems(bool keyMatching);
    void MenuBar1_Action(const std::shared_ptr<ui::CarbonMenuItem>& item);
    // The state the menus depend on, read for one enabling pass.
    [[nodiscard]] MenuWindowState read_menu_window_state() const;
    // The Library submenu, Select All and the browser's view options.
    void UpdateLibraryList();
    void MenuSelectAll();
    void MenuShowNames();
    void MenuShowExtensions();
    void MenuShowNotes();

    // Dragging videos and dropping on the sidebar.
    void DragAndDropTimer_Action();
    void DraggedTimer_Action();

    // Video player.
    void MovieTimer_Action();
    bool BackRect_MouseDown(int x, int y);
    void LoadNextTimer_Action();
    void MySocket_ReceiveProgress(std::int32_t bytesReceived, std::int32_t totalBytes, const std::string& newData);
    void WebMovieCalculator_Action();
    void MoviePlayer_timer_Action();

    // Library sharing.
    void MessageHandler1_IP_Connected(std::int32_t peer);
    void MessageHandler1_IP_Disconnected(std::int32_t peer);
    void MessageHandler1_HandleMessage(std::string& message, std::int32_t peer);
    void MessageHandler1_Poll(std::int32_t peer, std::int32_t kind, std::string& message);
    void MessageHandler1_HandleRawMessage(std::string& message, std::int32_t peer);
    void MessageHandler1_HandleMessage_Sync(std::string& message, std::int32_t peer);
    void MessageHandler1_HandleSharingUpdates();
    void SharingBar_SetVisibility(bool visible);
    void SharingBar_Resized();
    void SharingPopup_SetupCustomMenu(int row);
    void SharingPopup_HandleCustomMenu(int row, int item);
    void SharingPopup_Change();
    void SharingSizeText_Update();
    void SharingOptionsButton_Action();
    void MovieDownloader1_DownloadComplete(const fw::FolderItem& file);
    void MovieDownloader1_DownloadError();
    void MovieDownloader1_DownloadProgress(std::int32_t percent);
    void ShareSaveChangesTimer_Action();
    bool PasswordField_KeyDown(const std::string& key);
    void PasswordBox_Action();
    // The sharing settings changed in the window: they are applied shortly.
    void start_update_changes();

    // Search and sort.
    bool SearchCanvas_MouseDown(int x, int y);
    void SearchCanvas_MouseDrag(int x, int y);
    void SearchCanvas_MouseUp(int x, int y);
    void SearchCanvas_Paint(fw::Graphics& g);
    bool SearchField_KeyDown(const std::string& key);
    void SearchField_GotFocus();
    void SearchField_LostFocus();
    void SearchField_TextChange();
    void ToolbarSearchCanvas_Action();
    void ToolbarChaptersCanvas_Action();
    void SearchTimer_Action();
    void SearchFieldTimer_Action();
    // Empties the search field. Unless the field has the focus, the search
    // ends too: run_search runs it again, and an open tool bar search field
    // starts closing.
    void ClearSearch(bool run_search);

    // Smart rules (rules/): whether a video satisfies a smart row's rules.
    bool MovieGoodForSmartPlaylist(model::MovieObject& movie, std::int32_t row_index, std::int32_t movie_number,
        std::int32_t rule_count, std::span<const std::int32_t> row_for_id);
    bool MovieGoodForSmartPlaylist_R(model::MovieObject& movie, std::int32_t row_index, std::int32_t movie_number,
        std::int32_t& rule_cursor, std::int32_t rule_count, std::int32_t any_all, bool skip_only,
        std::span<const std::int32_t> row_for_id);

    // Sorting (sorting/): the merge sort by the key TempSortType and the sort
    // commands of the Arrange menu.
    using MovieList = std::vector<std::shared_ptr<model::MovieObject>>;
    void MergeSort(std::vector<std::int32_t>& list);
    void MergeSort(std::vector<std::int32_t>& list, const MovieList& videos);
    void MergeSort(std::vector<std::int32_t>& list, std::int32_t lo, std::int32_t hi, const MovieList& videos);
    void Merge(std::vector<std::int32_t>& list, std::int32_t& left_start, std::int32_t& left_end,
        std::int32_t& right_start, std::int32_t& right_end, const MovieList& videos);
    void SortMovieData(std::int32_t sort_type) override;
    void SortMovieData(std::int32_t sort_type, std::int32_t key);
    void UpdateSortMenus(std::int32_t sort_type);
    // Type-to-select (search/): selects the shown video whose name begins
    // with the typed text.
    void TypeFind();

    // Value formats (infopane/): lengths, sizes, spans and dates as text.
    [[nodiscard]] std::string GetTime(double seconds) const;
    [[nodiscard]] std::string GetSize(double megabytes) const;
    [[nodiscard]] std::string GetStringTime(double seconds) const;
    [[nodiscard]] std::string GetDateString(double date, bool with_time) const;
    [[nodiscard]] double GetDateAsNum(double date) const;
    // The status line (infopane/): composes its text and repaints it.
    void UpdateInfoText1();
    [[nodiscard]] bool CanUpdateInfoText1() const;

    // Playback controls and the action menu.
    void ToolbarContextualCanvas_Open();
    void ToolbarContextualCanvas_Scrub();
    void ToolbarComingUpCanvas_Open();
    void ToolbarComingUpCanvas_Scrub();
    bool WatchCanvas_MouseDown(int x, int y);
    void VolumeSlider_ValueChanged();
    bool VolumeSlider_MouseWheel(int x, int y, int deltaX, int deltaY);
    bool MovieCanvas_MouseDown(int x, int y);
    void MovieCanvas_GotFocus();
    void ToolbarRewindCanvas_Action();
    void ToolbarRewindCanvas_Open();
    void ToolbarRewindCanvas_Scrub();
    void ToolbarPlayCanvas_Action();
    void ToolbarFastForwardCanvas_Action();
    void ToolbarFastForwardCanvas_Open();
    void ToolbarFastForwardCanvas_Scrub();
    void MovieTimeText_Paint(fw::Graphics& g);
    bool MovieTimeText_MouseDown(int x, int y);
    void MoviePlayer1_Stop();
    void MoviePlayer1_Play();
    bool SliderBackground_MouseDown(int x, int y);
    void SliderBackground_MouseDrag(int x, int y);
    void SliderBackground_MouseUp(int x, int y);
    bool SliderBackground_MouseWheel(int x, int y, int deltaX, int deltaY);
    void SliderBackground_Paint(fw::Graphics& g);
    void MovieOverlayCanvas_MouseEnter();
    bool MovieOverlayCanvas_MouseDown(int x, int y);
    bool MovieOverlayCanvas_MouseWheel(int x, int y, int deltaX, int deltaY);
    bool HorizontalScrollOverlay_MouseWheel(int x, int y, int deltaX, int deltaY);
    bool HorizontalScrollOverlay_MouseDown(int x, int y);
    void HorizontalScrollOverlay_Paint(fw::Graphics& g);
    void HorizontalScrollTimer_Action();

    // Trash, duplicates, missing and unsupported files.
    void RemoveCanvas_Action();
    void TrashBar_SetVisibility(bool visible);
    void TrashBar_Resized();
    void PutBackButton_Open();
    void PutBackButton_Action();
    void EmptyTrashButton_Open();
    void EmptyTrashButton_Action();
    void DuplicatesBar_SetVisibility(bool visible);
    void DuplicatesBar_Resized();
    void ShowInFinderButton_Open();
    void ShowInFinderButton_Action();
    void MissingBar_SetVisibility(bool visible);
    void MissingBar_Resized();
    void FindFilesButton_Open();
    void FindFilesButton_Action();
    void UnsupportedBar_SetVisibility(bool visible);
    void UnsupportedBar_Resized();
    void UnsupportedText2_MouseEnter();
    void UnsupportedText2_MouseExit();
    bool UnsupportedText2_MouseDown(int x, int y);
    void SetThumbnailButton_Open();
    void SetThumbnailButton_Action();
    void CleanUpButton_Open();
    void CleanUpButton_Action();
    void CleanUpThread_Run();
    void CleanUpTimer_Action();

    // Desktop integration and software update.
    void MyHTTPSocket_Error(std::int32_t code);
    void MyHTTPSocket_PageReceived(const std::string& url, std::int32_t httpStatus, const fw::InternetHeaders& headers, const std::string& content);

    // List view.
    void HeaderCanvas_MouseUp(int x, int y);
    void HeaderCanvas_MouseDrag(int x, int y);
    bool HeaderCanvas_MouseDown(int x, int y);
    bool HeaderCanvas_MouseWheel(int x, int y, int deltaX, int deltaY);
    void HeaderCanvas_Paint(fw::Graphics& g);
    void HeaderCanvas_MouseEnter();
    void HeaderCanvas_MouseExit();
    bool ScrollBar4_MouseDown(int x, int y);
    void ScrollBar4_ValueChanged();
    bool ScrollBar4_MouseWheel(int x, int y, int deltaX, int deltaY);
    void ResizeHeaderCanvas_MouseDrag(int x, int y);
    bool ResizeHeaderCanvas_MouseDown(int x, int y);
    void ResizeHeaderCanvas_MouseExit();
    void ResizeHeaderCanvas_MouseEnter();
    void ResizeHeaderCanvas_MouseUp(int x, int y);
    // The list's cells and header (listview/). GetPicture_list builds the
    // picture of one video's cell in one column (column: index in
    // ListBoxHeadings) for a selected row of the focused list (variant 0),
    // of the list without the focus (1) or an unselected row (2, shade: the
    // row's lighter band), into the record the caller put at the column's
    // type; the graphite flag changes nothing. The clearing drops the
    // cached cells of one video (column_type: 1 to 18) so the next paint
    // builds them again.
    void GetPicture_list(std::int32_t row, std::int32_t position, std::int32_t column, std::int32_t variant,
        bool shade, bool graphite);
    void ClearListViewImages(std::int32_t row, std::int32_t position);
    void ClearListViewImage(std::int32_t row, std::int32_t position, std::int32_t column_type);
    // Paints the list's column header into g: scrolled with the list and
    // cut at the header's width, or wholeHeader every column from x 0 (the
    // picture of the whole header for a column move).
    void UpdateHeaderCanvas2(fw::Graphics& g, bool wholeHeader);

    // Inline editors and the info pane fields.
    void SelectForEditingTimer_Action();
    void InfoRect_MouseUp(int x, int y);
    void InfoRect_MouseDrag(int x, int y);
    bool InfoRect_MouseDown(int x, int y);
    void InfoRect_MouseExit();
    bool InfoRect_MouseWheel(int x, int y, int deltaX, int deltaY);
    void InfoRect_MouseEnter();
    bool NameField_MouseDown(int x, int y);
    bool NameField_KeyDown(const std::string& key);
    void NameField_TextChange();
    void NameField_LostFocus();
    void NameField_GotFocus();
    void NameField_Open();
    bool DateField2_MouseDown(int x, int y);
    void DateField2_LostFocus();
    void DateField2_GotFocus();
    bool DateField2_KeyDown(const std::string& key);
    void DateField2_Open();
    void InfoOverlayCatch_MouseExit();
    void InfoOverlayCatch_MouseEnter();
    bool InfoOverlayCatch_MouseDown(int x, int y);
    void ResizeCanvas_MouseExit();
    void ResizeCanvas_MouseEnter();
    void ResizeCanvas_MouseUp(int x, int y);
    void ResizeCanvas_MouseDrag(int x, int y);
    bool ResizeCanvas_MouseDown(int x, int y);

    // Metadata fields, notes and ratings.
    bool MetaDataField_KeyDown(const std::string& key);
    int MetaDataField_DataCountProvider();
    void MetaDataField_DataItemProvider(int index, ui::FakeComboBox_MenuItem& item);
    void MetaDataField_GotFocus();
    void MetaDataField_LostFocus();
    void MetaDataField_Open();
    void MetaDataField_ShowingMenu();
    void MetaDataField_TextChange();
    void MetaDataField_HidingMenu();
    bool MetaDataField_MouseDown(int x, int y);
    bool MetaDataFieldButton_DrawActive(fw::Graphics& g, fw::Graphics& mask);
    bool MetaDataFieldButton_DrawInactive(fw::Graphics& g, fw::Graphics& mask);
    bool MetaDataFieldButton_DrawOpened(fw::Graphics& g, fw::Graphics& mask);
    void MetaDataFieldButton_Open();
    void NotesField_SelChange();
    bool NotesField_MouseDown(int x, int y);
    void NotesField_LostFocus();
    void NotesField_GotFocus();
    void NotesField_TextChange();
    bool NotesField_KeyDown(const std::string& key);
    bool NotesField_MouseWheel(int x, int y, int deltaX, int deltaY);
    void NotesField_Open();
    void NotesScrollBar_MouseDrag(int x, int y);
    bool NotesScrollBar_MouseDown(int x, int y);
    void NotesScrollBar_Paint(fw::Graphics& g);
    // One step of the tool bar search field's opening or closing.
    void ResizeSearchField();

    // Batch rename.
    void BatchButton_Action();
    bool BatchButton_MouseDown(int x, int y);
    void RenameRemove_Action();
    void RenameAdd_Action();
    void RenameField_Open();
    int RenameField_DataCountProvider();
    void RenameField_DataItemProvider(int index, ui::FakeComboBox_MenuItem& item);
    void RenameField_ShowingMenu();
    bool RenameField_KeyDown(const std::string& key);
    void RenameField_TextChange();
    // Lays the rename panel's rows out.
    void ResizeRenamer();
    // Renames the videos of the rename panel and closes it, or refuses.
    void BatchRenameVideos();

    // What the lower layers ask of the window.
    [[nodiscard]] std::int32_t MainSlider_Value() const override;
    [[nodiscard]] const std::vector<model::ListBoxHeading>& ListBoxHeadings() const override;
    [[nodiscard]] std::vector<std::int32_t>& SearchNames() override;
    void UpdateSidebar(std::span<const std::int32_t> changed_videos, std::span<const std::int32_t> changed_rule_codes,
        std::int32_t smart_row) override;
    [[nodiscard]] bool ChromeDefault() const override;

    [[nodiscard]] std::int32_t indexNum() const override;
    void SetindexNum(std::int32_t row) override;
    [[nodiscard]] bool WindowActivated() const override;
    void SetWindowActivated(bool active) override;
    [[nodiscard]] bool FullScreenMode() const override;
    void UpdateScrollBar() override;
    void QuitPart1() override;
    void LoadPart1() override;
    void LoadPart2() override;
    [[nodiscard]] bool hasFocus(store::MainControl control) const override;
    void SetFocus(store::MainControl control) override;
    [[nodiscard]] bool Visible(store::MainControl control) const override;
    void Invalidate(store::MainControl control) override;
    void SetShareMovies2(bool share) override;
    [[nodiscard]] std::int32_t ThumbnailSortType() const override;
    [[nodiscard]] std::int32_t ListSortType() const override;
    [[nodiscard]] std::int32_t GallerySortType() const override;

    bool startDragging(int mouse_x, int mouse_y) override;
    void WindowZoom(bool full_screen) override;

    [[nodiscard]] bool is_main_window(const fw::Window& window) const override;
    [[nodiscard]] fw::Canvas* ButtonTapCanvas() override;

    [[nodiscard]] fw::Window* window() override { return this; }
    [[nodiscard]] std::shared_ptr<CarbonMenuDelegate> MenuBar1() override;
    [[nodiscard]] bool CoverWindowCanvas_Visible() override;
    [[nodiscard]] bool WindowActivated() override;
    [[nodiscard]] bool FullScreenMode() override;
    [[nodiscard]] bool SearchField_Visible() override;
    void SearchField_SetFocus() override;
    void SearchField_SetText(const std::string& text) override;
    void SearchField_SelectAll() override;
    void ToolbarSearchCanvas_push() override;
    void MenuFullScreen() override;
    [[nodiscard]] bool MainCanvas_Visible() override;
    void MainCanvas_SetFocus() override;
    [[nodiscard]] int ListBox1_listIndex() override;
    [[nodiscard]] std::string CurrentSearch() override;
    void GetNewSearch() override;
    void SearchTimer_Off() override;
    [[nodiscard]] fw::Color BackRect_TopLeftColor() override;
    [[nodiscard]] std::string InfoText3Text() override;

    [[nodiscard]] fw::Color PLAYBACK_COLOR() override;

    [[nodiscard]] std::vector<std::shared_ptr<CarbonMenuItem>> library_items() override;

    // Closing (shell/MainWindow_closing.cpp): whether a close must be
    // refused now (busy, or peers use the shared videos), whether a new sheet
    // may open, and the one way every sheet opens.
    [[nodiscard]] bool MainWindow_cancel_close();
    [[nodiscard]] bool noDialogsOpen() const;
    void show_sheet(std::string_view name, bool force = false);
    // A close asked for as the desktop's close button asks: refused while
    // the window is busy, else the window closes (and the program quits).
    void request_close();
    [[nodiscard]] Role role() const { return m_role; }

    // Start-up and shutdown: the list of libraries, the preferences.
    void LoadLibraryData();
    [[nodiscard]] std::string GetUserFirstName() const;
    void LoadPreferences();
    void SavePreferences();

protected:
    void Event_Open() override;
    void Event_Close() override;
    bool Event_CancelClose(bool app_quitting) override;
    void Event_Activate() override;
    void Event_Deactivate() override;
    void Event_Resized() override;
    void Event_Resizing() override;
    void Event_StateChanged() override;
    bool Event_KeyDown(const std::string& key) override;

private:
    // The steps of making one control.
    template <class T, class... Args>
    ControlEntry& create_control(fw::ControlName name, std::string_view class_name, std::string_view parent, Args&&... args);
    template <class T>
    ControlEntry& create_member(std::string_view name, std::string_view class_name);
    template <class T>
    [[nodiscard]] T& find_as(const ControlEntry& entry) const;
    template <class T, class Settings>
    void apply_settings(const ControlEntry& entry, Settings&& settings);
    void add_edit_menu_handlers(ControlEntry& entry);
    template <class T, class Signature, class Owner, class Method>
    void bind(ControlEntry& entry, std::string_view event, fw::Event<Signature> Owner::*member, Method method,
        std::string_view method_name);

    // The stretches of BeginProgram.
    void make_rating_pictures();
    void set_toolbar_pictures();
    void make_window_pictures();
    void place_at_start();
    void start_values();
    void make_menu_icons();
    void make_gallery_pieces();

    void install_services();
    void leave_services();
    // Switches every timer off and ends the clean-up thread.
    void stop_members();
    [[nodiscard]] fw::Control* main_control(store::MainControl control) const;
    // A library item of the Library submenu was chosen (its position in
    // library_items).
    void choose_library_item(std::int32_t position);
    // Keeps the sort code and direction as the current view type's.
    void store_view_sort(std::int32_t sort_type);
    // The Arrange menu's items: an order by the item's code (the code in
    // force again reverses it), the manual order, a shuffle.
    void arrange_by(const CarbonMenuItem& item);
    void arrange_manually();
    void arrange_randomly();
    void redraw_visible_header();
    // Parts of the overlay panel's fade.
    void close_overlay();
    void focus_overlay_entry();
    // Parts of the overlay panel's buttons and layer.
    [[nodiscard]] bool clean_up_running() const;
    void toggle_preview();
    void refuse_overlay_entry();
    [[nodiscard]] Variables::FrontRowVideo overlay_scene_video() const;
    // Parts of the preferences at start: what the window's controls and
    // the menus show of them.
    void show_info_pane_setting();
    void show_loaded_preferences();
    // Parts of the activation and the deactivation.
    [[nodiscard]] fw::Color GetListColor() const;
    void drop_movie_still();
    void redraw_for_look();
    void redraw_info_pane();
    void set_panel_looks(bool active);
    void set_rename_row_looks(bool active);
    void poll_browser();
    // Parts of the zoom and full screen: the player parked for the change,
    // the window put at the target frame in the window manager's state, the
    // chrome switched, and the end of the change.
    void hold_player_for_zoom();
    void place_at_zoom_target();
    void switch_zoom_chrome();
    void end_zoom();
    // Parts of the browser's press, drag and release: the video under a
    // press (the rating stars of a selected one included), a rating change
    // made with the stars, the end of a rating press, the rubber band, and
    // what the release finishes of a plain click.
    std::int32_t press_hit(int x, int y, std::int32_t scroll_x, std::int32_t scroll_y);
    void press_stars(std::int32_t position, std::int32_t strip_left, std::int32_t star);
    void set_star_rating(std::int32_t movie, std::int32_t rating);
    void end_rating_press();
    void show_rating_in_info_pane(std::int32_t movie);
    void drag_rating(int x);
    void drag_selection_box(int x, int y);
    void release_rating();
    void start_click_to_edit(int x, int y);
    // Parts of the browser's paint and layout passes.
    void draw_connecting(fw::Graphics& g, int width, int height);
    void switch_browser_chrome();
    void poll_and_return_focus();
    // The keyboard focus back to the area in use: the player, the browser,
    // the sidebar, or else the window itself.
    void focus_area_in_use();
    // Parts of the browser's key handling: type-to-select's step for every
    // key, the page keys, the arrow keys.
    void type_to_select_step(std::string_view key);
    void scroll_by_page_key(std::string_view key);
    void move_with_arrow_key(std::string_view key);
    // The view switch's press picture over the pressed segment.
    void place_view_switch_tap();
    // The thumbnails drawn again at the slider's size (while the window is
    // open; only the cached pictures go while the browser may not redraw).
    void redraw_for_thumbnail_size();
    // The list header's resize handles: on their column edges, their tops
    // within reach or parked, the cursor for a column's edge.
    void place_resize_handles();
    void set_resize_handles_top(int top);
    void show_resize_cursor(int index);
    // Starts a slide of the sidebar toward the target offset: a layout slide
    // moves the browser with it, an overlay slide does not.
    void start_sidebar_slide(bool layout, double target);
    // Redraws the status strip while a group opens or closes in it.
    void redraw_popup_strip(bool at_once);
    // Parts of the sidebar-width pass.
    void take_player_still(fw::MoviePlayer& player);
    void place_playback_row(int browser_left);
    void place_info_pane_fields(int sidebar_width, bool classic);
    void range_list_scroller(int browser_width, bool list, bool classic);

    // Parts of the opening and the library load.
    void open_window_services();
    void set_sidebar_icons();
    void restore_kept_shared_rows();
    void show_sharing_setting();
    // Hides the window unless it is in the system's own full screen.
    void hide_for_closing();
    void quit_sequence();

    const Role m_role;
    const ControlEntry* m_event_source { nullptr };
    // What an import run asks of the window, installed while it exists.
    std::shared_ptr<MainWindowResults> m_results;
    // The list view's step of the browser's paint pass, installed while the
    // window exists.
    std::shared_ptr<ListViewStep> m_list_view_step;
    // The browser's gallery step, installed while the window exists.
    std::shared_ptr<GalleryStep> m_gallery;
    // The browser's thumbnail grid, its finishing layers and what the
    // layout passes ask of the browser, installed while the window exists.
    std::shared_ptr<ThumbnailGridStep> m_thumbnail_grid;
    std::shared_ptr<FinishingLayers> m_finishing_layers;
    std::shared_ptr<MainLayoutServices> m_layout_services;
    // What the message window's buttons ask of the window, installed while it exists.
    std::shared_ptr<MainWindowDialogs> m_dialogs;
    // Last, so that the non-visual controls go first, before the state
    // their handlers use.
    std::deque<ControlEntry> m_controls;
};

}

#include "ui/main/creation/ControlCreation.h"
