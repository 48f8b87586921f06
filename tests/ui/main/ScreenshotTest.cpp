#include "ui/main/MainWindowTest.h"

#include "LibraryRows.h"

#include "drawing/PictureTextMeasure.h"
#include "framework/base/Replaceable.h"
#include "framework/gui/Graphics.h"
#include "framework/runtime/Timer.h"
#include "model/ListBoxHeading.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "support/EventLoop.h"
#include "support/InstallUnowned.h"
#include "support/gui/FakeDesktop.h"
#include "support/gui/GuiDriver.h"
#include "ui/artwork/CatalogueSidebarArtwork.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/toolkit/controls/GraySlider.h"
#include "ui/toolkit/windows/WindowManager.h"

#include <memory>
#include <string>

using movarn::test::MainWindowTest;

// The window as its controls stand at creation, before the start-up places
// them: the content area alone, 610 by 465.
TEST_F(MainWindowTest, SavesItsControlsAtTheirDesignBounds)
{
    auto& main = made();
    movarn::test::GuiDriver::run_pending();
    const fw::Picture whole = main.capture();
    const int content_top = whole.Height() - main.Height();
    fw::Picture content(main.Width(), main.Height());
    content.Graphics().DrawPicture(whole, 0, 0, main.Width(), main.Height(), 0, content_top, main.Width(), main.Height());
    EXPECT_EQ(content.Width(), 610);
    EXPECT_EQ(content.Height(), 465);
    EXPECT_FALSE(movarn::test::save_screenshot(content, "main_window_controls").empty());
}

namespace {

fw::Picture content_of(const movarn::ui::MainWindow& main)
{
    const fw::Picture whole = main.capture();
    const int content_top = whole.Height() - main.Height();
    fw::Picture content(main.Width(), main.Height());
    content.Graphics().DrawPicture(whole, 0, 0, main.Width(), main.Height(), 0, content_top, main.Width(), main.Height());
    return content;
}

// The window laid out at 1000 by 600 with the bars' fixed parts the
// start-up gives them.
movarn::ui::MainWindow& laid_out(movarn::ui::MainWindow& main)
{
    main.ControlNamed("UnifiedTopCanvas")->SetBounds(0, 0, 10, 33);
    main.ControlNamed("UnifiedTopOverlay")->SetBounds(0, 0, 10, 33);
    main.ControlNamed("UnifiedBottomCanvas")->SetBounds(0, 0, 10, 31);
    main.ControlNamed("UnifiedBottomOverlay")->SetBounds(0, 0, 10, 31);
    main.ControlNamed("UnifiedMiddleOverlay")->SetBounds(0, 34, 200, 100);
    // No search is active: the search code keeps its bar hidden then.
    main.ControlNamed("SearchBar")->SetVisible(false);
    main.SetWidth(1000);
    main.SetHeight(600);
    return main;
}

}

TEST_F(MainWindowTest, SavesTheLaidOutWindowActiveInactiveAndWithItsButtonsHovered)
{
    auto& main = laid_out(made());
    struct Shot {
        const char* name;
        bool active, hover;
    };
    for (const Shot shot : { Shot { "main_window_1000x600_active", true, false },
             Shot { "main_window_1000x600_inactive", false, false },
             Shot { "main_window_1000x600_buttons_hover", true, true } }) {
        main.state.activity.WindowActivated = shot.active;
        main.state.title_bar.WindowControlsHover = shot.hover;
        main.ControlNamed("WindowControls")->Invalidate();
        movarn::test::GuiDriver::run_pending();
        const fw::Picture content = content_of(main);
        EXPECT_EQ(content.Width(), 1000);
        EXPECT_FALSE(movarn::test::save_screenshot(content, shot.name).empty());
    }
}

// The overlay held at an opacity: the fade's timer is stopped so that the
// still clock cannot move it.
void hold_overlay_at(movarn::ui::MainWindow& main, int opacity)
{
    main.member_as<fw::Timer>("OverlayTimer").SetMode(fw::TimerMode::Off);
    main.SetOverlayOpacity(opacity);
    movarn::test::GuiDriver::run_pending();
}

TEST_F(MainWindowTest, SavesTheWindowWithItsOverlayFading)
{
    auto& main = laid_out(made());
    main.state.activity.WindowActivated = true;
    movarn::WindowManager::state().RequirePasswordWindow_open = true;
    main.ShowOverlay("Cancel", "Lock Playlist", "Require Password", "(8+ characters recommended)", true);
    for (const int opacity : { 128, 255 }) {
        hold_overlay_at(main, opacity);
        EXPECT_FALSE(movarn::test::save_screenshot(content_of(main), "main_window_1000x600_overlay_" + std::to_string(opacity)).empty());
    }
}

TEST_F(MainWindowTest, AResizeByTheUserFrom620To1600KeepsEveryAreaPlaced)
{
    movarn::test::FakeDesktop desktop;
    fw::ScopedOverride<const fw::Desktop> use_desktop { fw::desktop_in_use, desktop };
    auto& main = laid_out(made());
    main.state.activity.WindowActivated = true;
    main.SetWidth(620);
    desktop.button_down = true;
    for (int width = 700; width <= 1600; width += 100)
        movarn::test::GuiDriver::desktop_resizes(main, width, 600);
    desktop.button_down = false;
    movarn::test::let_time_pass(clock, 20);
    movarn::test::GuiDriver::run_pending();
    // The areas that follow the width end at the new right edge.
    struct Edge {
        const char* name;
        int left, right;
    };
    const Edge edges[] = {
        { "UnifiedTopCanvas", 0, 1600 },
        { "UnifiedBottomCanvas", 0, 1600 },
        { "BackRect", 169, 1601 },
        { "MainCanvas", 170, 1600 },
        { "ScrollBar1", 1585, 1600 },
        { "WindowFullScreen", 1573, 1589 },
        { "MainSlider", 1454, 1584 },
        { "UnifiedTitle1", 785, 815 },
        { "InfoText1", 180, 1586 },
    };
    for (const Edge& edge : edges) {
        const auto& control = *main.ControlNamed(edge.name);
        EXPECT_EQ(control.Left(), edge.left) << edge.name;
        EXPECT_EQ(control.Left() + control.Width(), edge.right) << edge.name;
    }
    EXPECT_EQ(main.ControlNamed("UnifiedBottomCanvas")->Top(), 569);
    EXPECT_FALSE(movarn::test::save_screenshot(content_of(main), "main_window_1600x600_resized").empty());
}

TEST_F(MainWindowTest, SavesTheWindowWithAnImportsOverlay)
{
    auto& main = laid_out(made());
    main.state.activity.WindowActivated = true;
    movarn::WindowManager::state().ImportWindow_open = true;
    main.ShowOverlay("Stop", "Skip Video", "Adding to Video Library", "Adding 3 of 12 videos", false);
    main.state.overlay.OverlayMovie->name = "Holiday at the Sea";
    main.state.overlay.OverlayMovie->author_load_value = "Anna";
    hold_overlay_at(main, 255);
    EXPECT_FALSE(movarn::test::save_screenshot(content_of(main), "main_window_1000x600_overlay_import").empty());
}

// The browser of an empty library in each view: clean from edge to edge,
// the list and the gallery with their bands, the list with its columns'
// separators.
TEST_F(MainWindowTest, SavesTheEmptyBrowserInEachView)
{
    movarn::test::LibraryRows rows;
    movarn::test::LibraryRows::add_row(1);   // the Trash
    auto& main = laid_out(made());
    movarn::test::ShownRow sidebar;
    movarn::test::install_unowned<movarn::model::SidebarServices>(sidebar);
    auto& slider = main.control_as<movarn::ui::GraySlider>("MainSlider");
    slider.setMinimum(100);
    slider.setMaximum(240);
    slider.setValue(126);
    main.state.browser.RowHeight = 18;
    main.state.list_view.ListBoxHeadings
        = { movarn::model::ListBoxHeading(2, 250, true), movarn::model::ListBoxHeading(3, 120, true),
              movarn::model::ListBoxHeading(4, 90, true) };
    main.state.activity.WindowActivated = true;
    main.ResizeWindow(false);

    std::int32_t previous = -1;
    for (const auto& [view, name] : { std::pair { 0, "browser_empty_thumbnails" }, { 1, "browser_empty_list" },
             { 2, "browser_empty_gallery" } }) {
        movarn::Variables::state().ViewType = view;
        main.state.browser.OldViewType = previous;
        main.state.browser.ScaleScroll = "switch views!";
        main.DrawMovies();
        previous = view;
        movarn::test::GuiDriver::run_pending();
        EXPECT_FALSE(movarn::test::save_screenshot(content_of(main), name).empty());
    }
    // The browser holds the focus; closing hands it on while the test's
    // sidebar still answers.
    main.Close();
}

namespace {

// A small library: three videos of half an hour, Updates with one recent
// import, Duplicates, Missing and Other, and the Trash.
void make_small_library()
{
    auto& model = movarn::Variables::state();
    movarn::artwork::CatalogueSidebarArtwork art;
    const auto add_row = [&](const std::string& name, std::int32_t parent, std::int32_t type,
                             const std::shared_ptr<fw::Picture>& picture) {
        auto row = std::make_shared<movarn::model::MovieDatabase>(model.MovieData.empty());
        row->name = name;
        row->parent = parent;
        row->type = type;
        row->pic = picture;
        model.MovieData.push_back(row);
        return row;
    };
    auto library = add_row("All Videos", 0, 3, art.MovieLibrary());
    library->expanded = true;
    model.ImportsFolder = add_row("Updates", 0, 3, art.RecentImportsIcon());
    model.ImportsFolder->expanded = true;
    auto recent = add_row("Today", 1, 1, art.AddedIcon());
    model.DuplicatesFolder = add_row("Duplicates", 0, 1, art.DuplicatesIcon());
    model.MissingFolder = add_row("Missing", 0, 1, art.MissingIcon());
    model.UnsupportedFolder = add_row("Other", 0, 1, art.UnsupportedIcon());
    add_row("Trash", 0, 1, art.TrashIcon())->IsTrash = true;
    for (const char* name : { "Beach Day", "City Lights", "Harbour at Dawn" }) {
        auto movie = std::make_shared<movarn::model::MovieObject>();
        movie->display_name = name;
        movie->name = std::string(name) + ".mp4";
        movie->time = 1800;
        library->itemNums.push_back(static_cast<std::int32_t>(library->itemMovs.size()));
        library->itemMovs.push_back(movie);
    }
    recent->itemNums = { 0, 2 };
}

}

TEST_F(MainWindowTest, SavesTheStatusLineOfASmallLibrary)
{
    fw::program_context().install<movarn::core::TextWidthMeasure>(std::make_shared<movarn::drawing::PictureTextMeasure>());
    auto& main = laid_out(made());
    make_small_library();
    // No row dragged, as the start-up leaves it: no insertion marker.
    movarn::Variables::start_assets().DragInsertListIndex = -1;
    movarn::Variables::start_assets().DragListIndex = -1;
    auto& sidebar = main.control_as<movarn::ui::MainSidebar>("ListBox1");
    sidebar.setTextSize(11);
    sidebar.reload();
    sidebar.setListIndex(0);
    main.state.search.UpdateSearch = true;   // as the start-up leaves it
    main.SortMovieData(2);
    EXPECT_EQ(main.state.info_pane.InfoText1Text, "3 videos (1.5 hours)");
    main.state.activity.WindowActivated = true;
    main.Invalidate();
    movarn::test::GuiDriver::run_pending();
    EXPECT_FALSE(movarn::test::save_screenshot(content_of(main), "status_line_small_library").empty());
}
