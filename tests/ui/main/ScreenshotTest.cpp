#include "ui/main/MainWindowTest.h"

#include "drawing/PictureTextMeasure.h"
#include "framework/gui/Graphics.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "support/gui/GuiDriver.h"
#include "ui/artwork/CatalogueSidebarArtwork.h"
#include "ui/main/sidebar/MainSidebar.h"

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

TEST_F(MainWindowTest, SavesTheWindowWithItsOverlayFading)
{
    auto& main = laid_out(made());
    main.state.activity.WindowActivated = true;
    for (const int opacity : { 128, 255 }) {
        main.SetOverlayOpacity(opacity);
        movarn::test::GuiDriver::run_pending();
        EXPECT_FALSE(movarn::test::save_screenshot(content_of(main), "main_window_1000x600_overlay_" + std::to_string(opacity)).empty());
    }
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
