#include "MainWindowTest.h"

#include "support/gui/GuiDriver.h"

#include "framework/base/Exceptions.h"
#include "framework/gui/Picture.h"
#include "util/HelperState.h"
#include "framework/runtime/Timer.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "store/Settings.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/layout/MainLayoutServices.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/main/sidebar/PreviewPanelServices.h"
#include "ui/main/sidebar/SidebarValues.h"
#include "ui/toolkit/controls/AquaButton.h"
#include "ui/toolkit/controls/GraySlider.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "ui/toolkit/fields/InfoTexts.h"
#include "ui/toolkit/fields/SearchBarClass.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "util/ApplicationHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace movarn::test {
namespace {

using model::ListBoxHeading;
using model::MovieDatabase;
using Numbers = std::vector<std::int32_t>;

// The browser's areas as the switch sees them: the width of the list
// columns, the cached pictures dropped, and a failure on request.
class BrowserAreas final : public ui::MainLayoutServices {
public:
    int header_width { 0 };
    int cleared_pictures { 0 };
    bool fail { false };

    int CalculateListBoxHeaderWidth() override
    {
        if (fail)
            throw fw::RuntimeException(1, "the list columns cannot be measured");
        return header_width;
    }
    void ClearDrawPictures() override { ++cleared_pictures; }
};

class BusyApplication final : public Variables::ApplicationHost {
public:
    bool noDialogsOpen() override { return false; }
};

class RecordedPreviewPanel final : public ui::PreviewPanelServices {
public:
    std::vector<std::string> calls;
    void setToFade() override { calls.emplace_back("fade"); }
    void setToZoomWithRect(int left, int top, int width, int height) override
    {
        calls.push_back("zoom " + std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(width) + " "
            + std::to_string(height));
    }
};

// A loaded library's rows:
//   0 All Videos (videos 0, 1, 2)   5 own shared playlist
//   1 Updates                       6 Remote (shared by another computer)
//   2 Duplicates                    7 Playlist A (videos 2, 0)
//   3 Missing                       8 Playlist B (video 1)
//   4 Other                         9 Trash (video 0 of its own)
// and a main window that can redraw, as after loading.
class SidebarSwitchTest : public MainWindowTest {
protected:
    static constexpr std::int32_t kLibrary = 0, kUpdates = 1, kDuplicates = 2, kMissing = 3, kOther = 4, kOwnShared = 5,
                                  kRemote = 6, kPlaylistA = 7, kPlaylistB = 8, kTrash = 9;

    SidebarSwitchTest()
    {
        Variables::State& globals = Variables::state();
        add_row("All Videos", true)->itemNums = { 0, 1, 2 };
        for (int i = 0; i < 3; ++i)
            globals.MovieData[0]->itemMovs.push_back(std::make_shared<model::MovieObject>());
        globals.ImportsFolder = add_row("Updates");
        globals.DuplicatesFolder = add_row("Duplicates");
        globals.MissingFolder = add_row("Missing");
        globals.UnsupportedFolder = add_row("Other");
        add_row("Shared Videos");
        add_row("Remote")->rendezvous = std::make_shared<model::RendezvousItem>();
        add_row("Playlist A")->itemNums = { 2, 0 };
        add_row("Playlist B")->itemNums = { 1 };
        auto trash = add_row("Trash", true);
        trash->IsTrash = true;
        trash->itemNums = { 0 };
        trash->itemMovs.push_back(std::make_shared<model::MovieObject>());

        ui::carbon_menu_bar().initialize();
        made();
        // After the window, which may install areas of its own.
        fw::ProgramContext& services = fw::program_context();
        services.install<ui::MainLayoutServices>(areas_installed);
        services.install<ui::PreviewPanelServices>(panel_installed);
        window->state.browser.CanUpdate = true;
        slider().setMaximum(300);
    }

    static std::shared_ptr<MovieDatabase> add_row(const std::string& name, bool holder = false)
    {
        auto row = std::make_shared<MovieDatabase>(holder);
        row->name = name;
        row->type = 1;
        Variables::state().MovieData.push_back(row);
        return row;
    }

    static MovieDatabase& row(std::int32_t position)
    {
        return *Variables::state().MovieData.at(static_cast<std::size_t>(position));
    }

    ui::MainSidebar& list() const { return window->control_as<ui::MainSidebar>("ListBox1"); }
    ui::GraySlider& slider() const { return window->control_as<ui::GraySlider>("MainSlider"); }
    ui::NewScrollBar& bar(const char* name) const { return window->control_as<ui::NewScrollBar>(name); }
    bool shown(const char* control) const { return window->control_as<fw::Control>(control).Visible(); }

    // The sidebar selects the row as a click would.
    void choose(std::int32_t position) { list().setListIndex(position); }

    static std::string trash_item_text() { return ui::carbon_menu_bar().FileTrashOrPutBack->text(); }

    // Owned by the program context, which outlives the window.
    std::shared_ptr<BrowserAreas> areas_installed { std::make_shared<BrowserAreas>() };
    std::shared_ptr<RecordedPreviewPanel> panel_installed { std::make_shared<RecordedPreviewPanel>() };
    BrowserAreas& areas { *areas_installed };
    RecordedPreviewPanel& panel { *panel_installed };
};

// --- The view settings a row keeps ---

TEST_F(SidebarSwitchTest, AViewTypeOutOfRangeFallsBackToThePreviousRowsOrToThumbnails)
{
    struct Case {
        std::int32_t stored, previous, previous_view, expected;
    };
    const Case cases[] = {
        { 7, -1, 0, 0 },
        { 7, kPlaylistA, 2, 2 },
        { -1, kPlaylistA, 1, 1 },
        { 7, 42, 2, 0 },   // a previous row that no longer exists
        { 1, kPlaylistA, 2, 1 },   // a valid view type stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << " previous " << c.previous);
        row(kPlaylistA).view_type = c.previous_view;
        row(kPlaylistB).view_type = c.stored;
        EXPECT_EQ(window->ApplyViewSettings(kPlaylistB, c.previous), c.expected);
        EXPECT_EQ(row(kPlaylistB).view_type, c.expected);
    }
}

TEST_F(SidebarSwitchTest, InvalidSortCodesBecomeManualForThumbnailsAndGalleryAndFilePathForTheList)
{
    struct Case {
        std::int32_t thumbnails, list, gallery;
        std::int32_t expected_thumbnails, expected_list, expected_gallery;
    };
    const Case cases[] = {
        { 0, 15, 19, 6, 16, 6 },
        { 17, 21, -3, 6, 16, 6 },
        { 2, 5, 20, 2, 5, 20 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thumbnails);
        MovieDatabase& chosen = row(kPlaylistA);
        chosen.thumbnail_sort_type = c.thumbnails;
        chosen.list_sort_type = c.list;
        chosen.gallery_sort_type = c.gallery;
        chosen.thumbnail_sort_reversed = false;
        chosen.list_sort_reversed = true;
        chosen.gallery_sort_reversed = false;
        (void)window->ApplyViewSettings(kPlaylistA, -1);
        const auto& sort = window->state.sort;
        EXPECT_EQ(chosen.thumbnail_sort_type, c.expected_thumbnails);
        EXPECT_EQ(chosen.list_sort_type, c.expected_list);
        EXPECT_EQ(chosen.gallery_sort_type, c.expected_gallery);
        EXPECT_EQ(sort.ThumbnailSortType, c.expected_thumbnails);
        EXPECT_EQ(sort.ListSortType, c.expected_list);
        EXPECT_EQ(sort.GallerySortType, c.expected_gallery);
        EXPECT_FALSE(sort.ThumbnailSortReversed);
        EXPECT_TRUE(sort.ListSortReversed);
        EXPECT_FALSE(sort.GallerySortReversed);
    }
}

TEST_F(SidebarSwitchTest, FiveAcrossBecomesThePixelSizeThatFitsFiveInTheBrowser)
{
    struct Case {
        std::int32_t slider_maximum, slider;
    };
    for (const Case& c : { Case { 300, 136 }, Case { 100, 100 } }) {
        SCOPED_TRACE(c.slider_maximum);
        slider().setMaximum(c.slider_maximum);
        window->control_as<fw::Control>("MainCanvas").SetWidth(800);
        row(kPlaylistA).thumbnail_size = -2;
        (void)window->ApplyViewSettings(kPlaylistA, -1);
        EXPECT_EQ(row(kPlaylistA).thumbnail_size, 136) << "(800 - 20) / 5 - 20";
        EXPECT_EQ(slider().getValue(), c.slider);
    }
}

TEST_F(SidebarSwitchTest, TheRowsShowFlagsBecomeTheWindowsAndTheirMenuMarks)
{
    Variables::State& globals = Variables::state();
    const ui::CarbonMenuBar& menus = ui::carbon_menu_bar();
    MovieDatabase& chosen = row(kPlaylistA);
    chosen.show_names = false;
    chosen.show_formats = true;
    chosen.show_dimensions = true;
    chosen.list_headings = { ListBoxHeading(11, -1, false), ListBoxHeading(1, -1, true) };
    globals.ShowDimensions = true;

    (void)window->ApplyViewSettings(kPlaylistA, -1);
    EXPECT_FALSE(globals.ShowNames);
    EXPECT_FALSE(menus.ViewShowNames->checked());
    EXPECT_TRUE(globals.ShowFormats);
    EXPECT_TRUE(menus.ViewShowFormats->checked());
    EXPECT_FALSE(chosen.show_dimensions) << "the Dimensions column is hidden";
    EXPECT_FALSE(globals.ShowDimensions);
    EXPECT_FALSE(menus.ViewShowDimensions->checked());
    EXPECT_FALSE(menus.ViewShowExtensions->visible());
    EXPECT_EQ(areas.cleared_pictures, 1);
    EXPECT_TRUE(window->state.browser.CanUpdate) << "given back after the quiet phase";

    chosen.show_dimensions = true;
    chosen.list_headings[0].visible = true;
    (void)window->ApplyViewSettings(kPlaylistA, -1);
    EXPECT_TRUE(globals.ShowDimensions) << "the Dimensions column shows";
    EXPECT_EQ(areas.cleared_pictures, 2);

    (void)window->ApplyViewSettings(kPlaylistA, -1);
    EXPECT_EQ(areas.cleared_pictures, 2) << "no flag changed: the cached pictures stay";
}

TEST_F(SidebarSwitchTest, TheListColumnsLimitTheHorizontalScrollBar)
{
    struct Case {
        int header_width, value, maximum, kept_value;
    };
    auto& horizontal = bar("ScrollBar4");
    horizontal.SetWidth(300);
    const Case cases[] = {
        { 500, 150, 200, 150 },
        { 400, 150, 100, 100 },   // the value comes down to the new maximum
        { 200, 50, 0, 0 },   // columns narrower than the bar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header_width);
        // Placed while the browser is held, so the bar's own change
        // handler leaves the range to the switch.
        window->state.browser.CanUpdate = false;
        horizontal.set_maximum(1000);
        horizontal.set_value(c.value);
        window->state.browser.CanUpdate = true;
        areas.header_width = c.header_width;
        (void)window->ApplyViewSettings(kPlaylistA, -1);
        EXPECT_EQ(horizontal.Maximum(), c.maximum);
        EXPECT_EQ(horizontal.Value(), c.kept_value);
    }
}

TEST_F(SidebarSwitchTest, LeavingARowStoresTheWindowsSetAndShowingItAgainBringsItBack)
{
    Variables::State& globals = Variables::state();
    choose(kPlaylistA);
    globals.ViewType = 1;
    window->state.sort.ListSortType = 9;
    window->state.sort.ListSortReversed = true;
    slider().setValue(120);
    globals.ShowRating = true;
    globals.ShowNotes = false;
    window->state.list_view.ListBoxHeadings = { ListBoxHeading(1, 150, true) };

    choose(kPlaylistB);
    const MovieDatabase& left = row(kPlaylistA);
    EXPECT_EQ(left.view_type, 1);
    EXPECT_EQ(left.list_sort_type, 9);
    EXPECT_TRUE(left.list_sort_reversed);
    EXPECT_EQ(left.thumbnail_size, 120);
    EXPECT_TRUE(left.show_ratings);
    EXPECT_FALSE(left.show_notes);
    ASSERT_EQ(left.list_headings.size(), 1U);
    EXPECT_EQ(left.list_headings[0].width, 150);

    window->state.list_view.ListBoxHeadings[0].width = 90;
    globals.ShowNotes = true;
    choose(kPlaylistA);
    EXPECT_EQ(globals.ViewType, 1);
    EXPECT_EQ(globals.SortType, 9);
    EXPECT_TRUE(globals.SortReversed);
    EXPECT_TRUE(ui::carbon_menu_bar().ViewasList->checked());
    EXPECT_FALSE(ui::carbon_menu_bar().ViewasThumbnails->checked());
    EXPECT_TRUE(ui::carbon_menu_bar().ArrangeMoviesByAuthor->checked());
    EXPECT_EQ(slider().getValue(), 120);
    EXPECT_FALSE(globals.ShowNotes);
    ASSERT_EQ(window->state.list_view.ListBoxHeadings.size(), 1U);
    EXPECT_EQ(window->state.list_view.ListBoxHeadings[0].width, 150);
    EXPECT_EQ(row(kPlaylistB).list_headings[0].width, 90) << "row B kept the widths changed while it showed";
}

TEST_F(SidebarSwitchTest, EachViewTypeOffersItsOwnShowItemsAndMarksItsViewAsItem)
{
    using ui::CarbonMenuBar;
    struct Case {
        std::int32_t view;
        bool names, times, dates, keywords, notes, file_paths;
    };
    const CarbonMenuBar& bar = ui::carbon_menu_bar();
    for (const Case& c : {
             Case { 0, true, true, false, false, false, false },
             Case { 1, false, true, true, true, false, true },
             Case { 2, true, false, false, true, true, true },
         }) {
        SCOPED_TRACE(c.view);
        window->ChangeView(c.view, true);
        EXPECT_EQ(bar.ViewShowNames->visible(), c.names);
        EXPECT_EQ(bar.ViewShowTimes->visible(), c.times);
        EXPECT_EQ(bar.ViewShowDates->visible(), c.dates);
        EXPECT_EQ(bar.ViewShowKeywords->visible(), c.keywords);
        EXPECT_EQ(bar.ViewShowNotes->visible(), c.notes);
        EXPECT_EQ(bar.ViewShowFilePaths->visible(), c.file_paths);
        EXPECT_EQ(bar.ViewasThumbnails->checked(), c.view == 0);
        EXPECT_EQ(bar.ViewasList->checked(), c.view == 1);
        EXPECT_EQ(bar.ViewasGallery->checked(), c.view == 2);
    }
}

TEST_F(SidebarSwitchTest, TheChosenRowIsSearchedAgainAndCountedInTheStatusLine)
{
    auto& search_bar = window->control_as<ui::SearchBarClass>("SearchBar");
    search_bar.SetVisible(true);
    window->state.search.UpdateSearch = true;   // as the start-up leaves it
    window->state.info_pane.InfoText1Text.clear();
    row(kPlaylistA).thumbnail_sort_type = 6;   // its own order

    choose(kPlaylistA);

    EXPECT_FALSE(search_bar.Visible()) << "no search: no bar";
    EXPECT_EQ(window->state.search.SearchNames, (Numbers { 2, 0 }));
    EXPECT_EQ(window->state.info_pane.InfoText1Text.rfind("2 videos", 0), 0U) << window->state.info_pane.InfoText1Text;
}

TEST_F(SidebarSwitchTest, SharedModeKeepsTheWindowsSetAndCopiesThePreviousRowsColumns)
{
    Variables::State& globals = Variables::state();
    choose(kPlaylistA);
    Variables::settings().SaveUniqueViewSettings = false;
    globals.ViewType = 2;
    globals.ShowNotes = false;
    slider().setValue(150);
    window->state.list_view.ListBoxHeadings = { ListBoxHeading(6, 80, true), ListBoxHeading(7, 120, false) };
    MovieDatabase& next = row(kPlaylistB);
    next.view_type = 1;
    next.show_notes = true;
    next.thumbnail_size = 60;
    next.list_headings = { ListBoxHeading(1, 200, true) };

    choose(kPlaylistB);
    EXPECT_EQ(globals.ViewType, 2);
    EXPECT_FALSE(globals.ShowNotes);
    EXPECT_EQ(slider().getValue(), 150);
    ASSERT_EQ(next.list_headings.size(), 2U);
    EXPECT_EQ(next.list_headings[0].type, 6);
    EXPECT_EQ(next.list_headings[1].width, 120);
    EXPECT_EQ(window->state.list_view.ListBoxHeadings.size(), 2U);

    window->state.list_view.ListBoxHeadings = { ListBoxHeading(8, 70, true) };
    list().forceSetListIndex(kPlaylistB);
    ASSERT_EQ(window->state.list_view.ListBoxHeadings.size(), 1U) << "the same row again copies nothing";
    EXPECT_EQ(window->state.list_view.ListBoxHeadings[0].type, 8);

    row(kPlaylistA).list_headings = { ListBoxHeading(10, 300, true) };
    EXPECT_EQ(window->ApplyViewSettings(kPlaylistB, kPlaylistA), 2);
    ASSERT_EQ(window->state.list_view.ListBoxHeadings.size(), 1U) << "the window shows the copies";
    EXPECT_EQ(window->state.list_view.ListBoxHeadings[0].type, 10);
}

TEST_F(SidebarSwitchTest, AFirstSelectionAppliesTheRowsOwnSetEvenInSharedMode)
{
    Variables::settings().SaveUniqueViewSettings = false;
    Variables::state().WatchMovies = { 2 };
    slider().setValue(77);
    row(kTrash).view_type = 1;
    row(kTrash).thumbnail_size = 90;
    choose(kTrash);
    EXPECT_EQ(Variables::state().ViewType, 1);
    EXPECT_EQ(slider().getValue(), 90);
    EXPECT_EQ(Variables::state().WatchMovies, Numbers { 2 }) << "no row was shown before";
    for (const auto& stored : Variables::state().MovieData)
        EXPECT_NE(stored->thumbnail_size, 77) << "nothing stored in " << stored->name;
}

// --- Switching the window to the chosen row ---

TEST_F(SidebarSwitchTest, FromTheTrashToTheLibraryTheBrowserStartsAfresh)
{
    Variables::State& globals = Variables::state();
    choose(kTrash);
    EXPECT_TRUE(shown("TrashBar"));
    EXPECT_EQ(trash_item_text(), "Put Back");
    EXPECT_EQ(window->state.search.SearchNames, Numbers { 0 });

    globals.WatchMovies = { 0 };
    globals.SelectedMovies = { 1 };
    choose(kLibrary);
    EXPECT_TRUE(globals.WatchMovies.empty());
    EXPECT_TRUE(globals.SelectedMovies.empty());
    EXPECT_EQ(window->state.search.SearchNames, (Numbers { 0, 1, 2 })) << "the library's videos in stored order";
    EXPECT_FALSE(shown("TrashBar"));
    EXPECT_EQ(trash_item_text(), "Move to Trash");
}

TEST_F(SidebarSwitchTest, ThePlayQueueIsEmptiedOnlyOnTheWayIntoOrOutOfTheTrashOrAnotherComputersPlaylist)
{
    struct Case {
        std::int32_t from, to;
        bool emptied;
    };
    const Case cases[] = {
        { kPlaylistA, kPlaylistB, false },
        { kLibrary, kTrash, true },
        { kTrash, kPlaylistA, true },
        { kPlaylistA, kRemote, true },
        { kRemote, kLibrary, true },
        { kTrash, kTrash, true },   // forced onto the row already shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        choose(c.from);
        Variables::state().WatchMovies = { 1 };
        list().forceSetListIndex(c.to);
        EXPECT_EQ(Variables::state().WatchMovies.empty(), c.emptied);
    }
}

TEST_F(SidebarSwitchTest, EachKindOfRowGetsItsBarSaveButtonTrashItemAndLoadingAnimation)
{
    struct Case {
        std::int32_t row;
        const char* bar;   // nullptr: none
        bool save_button;
        const char* trash_item;
        bool loading;
    };
    const Case cases[] = {
        { kLibrary, nullptr, true, "Move to Trash", false },
        { kUpdates, nullptr, false, "Move to Trash", false },
        { kDuplicates, "DuplicatesBar", false, "Move to Trash", false },
        { kMissing, "MissingBar", false, "Move to Trash", false },
        { kOther, "UnsupportedBar", false, "Move to Trash", false },
        { kOwnShared, "SharingBar", false, "Move to Trash", false },
        { kPlaylistA, nullptr, true, "Move to Trash", false },
        { kTrash, "TrashBar", false, "Put Back", false },
        { kRemote, nullptr, false, "Move to Trash", true },
    };
    const char* bars[] = { "SharingBar", "TrashBar", "DuplicatesBar", "MissingBar", "UnsupportedBar" };
    auto& search_bar = window->control_as<ui::SearchBarClass>("SearchBar");
    auto& loading = window->member_as<fw::Timer>("LoadingTimer");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        window->state.browser.LoadAnim = 7;
        choose(c.row);
        for (const char* name : bars)
            EXPECT_EQ(shown(name), c.bar && std::string(name) == c.bar) << name;
        EXPECT_EQ(search_bar.save_button_visible, c.save_button);
        EXPECT_EQ(trash_item_text(), c.trash_item);
        EXPECT_EQ(loading.Mode() == fw::TimerMode::Multiple, c.loading);
        EXPECT_EQ(window->state.browser.LoadAnim, c.loading ? 0 : 7);
    }
    // Leaving the connecting row stops its animation.
    choose(kPlaylistA);
    EXPECT_EQ(loading.Mode(), fw::TimerMode::Off);
}

TEST_F(SidebarSwitchTest, FromDuplicatesToMissingTheBarsSwap)
{
    choose(kDuplicates);
    ASSERT_TRUE(shown("DuplicatesBar"));
    record_handlers();
    choose(kMissing);
    EXPECT_FALSE(shown("DuplicatesBar"));
    EXPECT_TRUE(shown("MissingBar"));
    EXPECT_EQ(std::count(handlers.begin(), handlers.end(), "DuplicatesBar_SetVisibility"), 1);
    EXPECT_EQ(std::count(handlers.begin(), handlers.end(), "MissingBar_SetVisibility"), 1);

    handlers.clear();
    choose(kPlaylistA);
    choose(kPlaylistB);
    EXPECT_EQ(std::count(handlers.begin(), handlers.end(), "MissingBar_SetVisibility"), 1)
        << "between two playlists no bar changes";
}

TEST_F(SidebarSwitchTest, TheSelectionStaysOnlyWhileThePlayerShowsAVideoOfTheList)
{
    struct Case {
        bool player, shared_video, kept;
    };
    const Case cases[] = { { false, false, false }, { true, false, true }, { true, true, false } };
    auto& back = window->control_as<ui::AquaButton>("BackButton");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.player << c.shared_video);
        // The selected video (0) is in both rows.
        choose(kLibrary);
        back.SetVisible(c.player);
        SharingStuff::state().SharedMovieObject = c.shared_video ? std::make_shared<model::MovieObject>() : nullptr;
        Variables::state().SelectedMovies = { 1 };
        choose(kPlaylistA);
        EXPECT_EQ(Variables::state().SelectedMovies.empty(), !c.kept);
    }
}

TEST_F(SidebarSwitchTest, ARowMovedByTheReorderingDragChangesNothing)
{
    choose(kPlaylistA);
    Variables::state().WatchMovies = { 1 };
    slider().setValue(111);
    Variables::start_assets().DraggedPlaylist = true;
    choose(kTrash);
    EXPECT_FALSE(shown("TrashBar"));
    EXPECT_EQ(Variables::state().WatchMovies, Numbers { 1 });
    EXPECT_EQ(trash_item_text(), "Move to Trash");
    EXPECT_EQ(row(kPlaylistA).thumbnail_size, 0) << "nothing stored";
}

// The list may name a row the table no longer holds (rows went before the
// list was reloaded): the switch then changes nothing.
TEST_F(SidebarSwitchTest, AChosenRowPastTheTableChangesNothing)
{
    choose(kTrash);
    ASSERT_TRUE(shown("TrashBar"));
    auto& rows = Variables::state().MovieData;
    const auto trash = rows.back();
    rows.pop_back();
    slider().setValue(111);
    window->ListBox1_Change();
    EXPECT_TRUE(shown("TrashBar")) << "the bars stay as they were";
    EXPECT_EQ(slider().getValue(), 111);
    rows.push_back(trash);
}

TEST_F(SidebarSwitchTest, AFailingStepLeavesTheBrowserFreeToRedraw)
{
    choose(kPlaylistA);
    const std::int32_t holds = window->state.browser.MainCanvas_can_update;
    areas.fail = true;
    EXPECT_THROW(choose(kPlaylistB), fw::RuntimeException);
    EXPECT_TRUE(window->state.browser.CanUpdate);
    EXPECT_EQ(window->state.browser.MainCanvas_can_update, holds);

    areas.fail = false;
    choose(kLibrary);
    EXPECT_EQ(window->state.search.SearchNames, (Numbers { 0, 1, 2 }));
    EXPECT_EQ(window->state.browser.MainCanvas_can_update, holds);
}

// --- Scrolling the sidebar ---

TEST_F(SidebarSwitchTest, EachWheelNotchScrollsTheSidebarTwentyPixels)
{
    struct Case {
        int notches, expected;
    };
    auto& sidebar_bar = bar("ScrollBar2");
    sidebar_bar.set_maximum(400);
    for (const Case& c : { Case { 1, 120 }, Case { -3, 40 }, Case { 0, 100 } }) {
        SCOPED_TRACE(c.notches);
        sidebar_bar.set_value(100);
        EXPECT_TRUE(window->ListBox1_MouseWheel(10, 10, 0, c.notches));
        EXPECT_EQ(sidebar_bar.Value(), c.expected);
        EXPECT_EQ(list().scrollPosition(), c.expected);
        sidebar_bar.set_value(100);
        EXPECT_TRUE(window->ScrollBar2_MouseWheel(3, 10, 0, c.notches));
        EXPECT_EQ(list().scrollPosition(), c.expected);
    }
}

TEST_F(SidebarSwitchTest, TheWheelIsTakenWithoutScrollingWhileEditingOrADialogIsUp)
{
    auto& sidebar_bar = bar("ScrollBar2");
    sidebar_bar.set_maximum(400);
    sidebar_bar.set_value(100);
    window->NameField2().SetVisible(true);
    EXPECT_TRUE(window->ListBox1_MouseWheel(10, 10, 0, 2));
    EXPECT_TRUE(window->ScrollBar2_MouseWheel(3, 10, 0, 2));
    EXPECT_EQ(list().scrollPosition(), 100);

    window->NameField2().SetVisible(false);
    fw::program_context().install<Variables::ApplicationHost>(std::make_shared<BusyApplication>());
    EXPECT_TRUE(window->ListBox1_MouseWheel(10, 10, 0, 2));
    EXPECT_EQ(list().scrollPosition(), 100);
}

TEST_F(SidebarSwitchTest, TheHiddenMirrorBarKeepsTheListInStep)
{
    auto& mirror = window->control_as<fw::ScrollBar>("ScrollBar3");
    mirror.SetMaximum(400);
    mirror.SetValue(60);
    EXPECT_EQ(list().scrollPosition(), 60);
}

TEST_F(SidebarSwitchTest, ThePreviewPanelZoomsFromTheSelectedRowsIconWhileTheSidebarHasTheKeys)
{
    struct Case {
        std::int32_t focus_on;
        bool active;
        int icon_top;
        std::vector<std::string> calls;
    };
    auto& sidebar = list();
    sidebar.SetBounds(0, 50, 180, 300);
    sidebar.selected_row_left = 20;
    sidebar.setDefaultRowHeight(20);
    const Case cases[] = {
        { 1, true, 40, {} },
        { 0, true, 40, { "fade", "zoom 20 90 50 50" } },
        { 0, false, 40, { "fade" } },
        { 0, true, 290, { "fade" } },   // partly below the list
        { 0, true, -10000, { "fade" } },   // the selected row was not painted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon_top);
        panel.calls.clear();
        window->state.activity.FocusOn = c.focus_on;
        window->state.activity.WindowActivated = c.active;
        sidebar.selected_row_top = c.icon_top;
        window->ListBox1_Updated();
        EXPECT_EQ(panel.calls, c.calls);
    }
}

// --- The row backgrounds the window paints ---

class SidebarRowBackgroundTest : public SidebarSwitchTest {
protected:
    SidebarRowBackgroundTest()
    {
        Variables::StartAssets& assets = Variables::start_assets();
        assets.DragListIndex = -1;
        assets.DragInsertListIndex = -1;
        list().setDefaultRowHeight(20);
        list().SetWidth(180);
        choose(kPlaylistA);
    }

    // Row painted as the first shown row under the first heading: rows 21 to 40.
    fw::Picture painted(std::int32_t painted_row, bool* answer = nullptr)
    {
        fw::Picture picture(180, 60);
        const bool answered = window->ListBox1_CellBackgroundPaint(picture.Graphics(), painted_row, 0, 21);
        if (answer)
            *answer = answered;
        return picture;
    }

    static constexpr int kTop = 21;
    static constexpr int kBottom = 41;
};

TEST_F(SidebarRowBackgroundTest, TheSelectionIsAGradientInTheInactiveOrTheHighlightColour)
{
    struct Case {
        bool active;
        fw::Color base, top_line, second_line, bottom_line;
    };
    const Case cases[] = {
        { false, { 160, 176, 196 }, { 155, 171, 191 }, { 182, 198, 218 }, { 115, 131, 151 } },
        { true, { 181, 213, 255 }, { 176, 208, 250 }, { 203, 235, 255 }, { 136, 168, 210 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.active);
        window->state.activity.WindowActivated = c.active;
        list().hasFocus = true;
        const fw::Picture picture = painted(kPlaylistA);
        EXPECT_EQ(Variables::sidebar_values().MainListBoxSelectedColor, c.base);
        EXPECT_EQ(picture.Pixel(90, kTop), c.top_line);
        EXPECT_EQ(picture.Pixel(90, kTop + 1), c.second_line);
        EXPECT_EQ(picture.Pixel(0, kBottom - 1), c.bottom_line);
        EXPECT_EQ(picture.Pixel(90, kBottom), fw::RGB(255, 255, 255)) << "the next row is left alone";
    }
}

TEST_F(SidebarRowBackgroundTest, TheChosenRowShowsSelectedInTheSidebar)
{
    window->state.activity.WindowActivated = true;
    list().hasFocus = true;
    list().SetHeight(260);
    choose(kPlaylistB);
    const fw::Picture picture = list().capture();
    EXPECT_EQ(picture.Pixel(2, list().selected_row_top + 8), fw::RGB(181 + 25 - 3 * 8, 213 + 25 - 3 * 8, 255));
    EXPECT_FALSE(save_screenshot(picture, "sidebar_switch_selection").empty());
}

TEST_F(SidebarRowBackgroundTest, WithoutASelectionNothingIsPainted)
{
    Variables::state().MovieData.clear();
    Variables::start_assets().DragListIndex = 0;
    bool answer = true;
    const fw::Picture picture = painted(0, &answer);
    EXPECT_FALSE(answer);
    EXPECT_EQ(picture.Pixel(90, kTop + 10), fw::RGB(255, 255, 255));
}

TEST_F(SidebarRowBackgroundTest, TheDropTargetShowsSteadilyThenBlinks)
{
    Variables::start_assets().DragListIndex = kPlaylistB;
    for (std::int32_t ticks = 0; ticks <= 39; ++ticks) {
        SCOPED_TRACE(ticks);
        Variables::sidebar_values().SpringLoadedTime = ticks;
        const bool hidden = (ticks >= 25 && ticks <= 28) || (ticks >= 33 && ticks <= 36);
        EXPECT_EQ(painted(kPlaylistB).Pixel(90, kTop + 10),
            hidden ? fw::RGB(255, 255, 255) : fw::RGB(188, 203, 245));
    }
}

TEST_F(SidebarRowBackgroundTest, TheInsertionMarkerStandsWhereDraggedItemsWouldGo)
{
    struct Case {
        std::int32_t insert, painted_row;
        bool videos;
        int marker_y;   // 0: no marker
    };
    const Case cases[] = {
        { kPlaylistB, kPlaylistB, false, kTop },
        { kPlaylistB, kPlaylistA, false, kBottom },
        { kDuplicates, kDuplicates, false, 0 },   // the fixed rows, while a playlist is selected
        { kTrash, kTrash, false, 0 },
        { kPlaylistB, kPlaylistB, true, kTop },
        { kMissing, kMissing, true, 0 },   // videos never go among the fixed rows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.insert << " " << c.painted_row << " " << c.videos);
        Variables::start_assets().DragInsertListIndex = c.insert;
        Variables::sidebar_values().DragType = c.videos ? "thumbnails" : "";
        Variables::helpers().DragWinOpen = c.videos;
        const fw::Picture picture = painted(c.painted_row);
        for (int y = 0; y < 60; ++y) {
            const bool black = picture.Pixel(120, y) == fw::RGB(0, 0, 0);
            EXPECT_EQ(black, c.marker_y != 0 && (y == c.marker_y - 1 || y == c.marker_y)) << y;
        }
    }
}

TEST_F(SidebarRowBackgroundTest, AfterAClosedFolderTheMarkerStandsUnderTheFolder)
{
    row(kPlaylistA).type = 3;
    row(kPlaylistB).parent = kPlaylistA + 1;
    list().reload();
    Variables::start_assets().DragInsertListIndex = kTrash;
    for (const bool expanded : { false, true }) {
        SCOPED_TRACE(expanded);
        row(kPlaylistA).expanded = expanded;
        EXPECT_EQ(painted(kPlaylistA).Pixel(120, kBottom) == fw::RGB(0, 0, 0), !expanded);
    }
}

}
}
