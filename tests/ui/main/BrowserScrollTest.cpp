#include "LibraryRows.h"
#include "MainWindowTest.h"

#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "support/InstallUnowned.h"
#include "ui/main/layout/MainLayoutServices.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/toolkit/controls/NewScrollBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace movarn::test {
namespace {

// The width of the shown list columns together, as the list view measures
// it.
class ListColumns final : public ui::MainLayoutServices {
public:
    int CalculateListBoxHeaderWidth() override { return width; }
    int width { 0 };
};

class BrowserScrollTest : public MainWindowTest {
protected:
    BrowserScrollTest()
    {
        install_unowned<ui::MainLayoutServices>(columns);
        made();
        install_unowned<ui::MainLayoutServices>(columns);
        Variables::state().ShowRating = false;
        window->state.browser.CanUpdate = true;
        window->state.browser.RowHeight = 18;
        window->state.browser.ThumbnailSize = 120;
        window->state.browser.NumMoviesX = 4;
        auto& vertical = bar("ScrollBar1");
        vertical.set_height(200);
        vertical.set_maximum(5000);
    }

    ui::NewScrollBar& bar(const char* name) const { return window->control_as<ui::NewScrollBar>(name); }

    ListColumns columns;
};

TEST_F(BrowserScrollTest, TheLastSelectedVideoIsScrolledWhollyIntoView)
{
    // Gallery items for thumbnails 240 wide are taller than the view.
    window->state.browser.ThumbnailSize = 240;
    const std::int32_t gallery_row = window->GetPicture_gallery_offset(-1);
    ASSERT_GT(gallery_row, 200);
    struct Case {
        const char* what;
        std::int32_t view_type;
        std::vector<std::int32_t> selection;
        std::int32_t from;
        std::int32_t to;
        std::int32_t columns { 4 };
        std::int32_t size { 120 };
    };
    const Case cases[] = {
        // List rows of 18 in a view 200 high.
        { "list below", 1, { 20 }, 0, 20 * 18 - 200 },
        { "list above", 1, { 10 }, 500, 9 * 18 },
        { "list shown", 1, { 10 }, 100, 100 },
        { "list first", 1, { 1 }, 300, 0 },
        { "list last added counts", 1, { 2, 30 }, 0, 30 * 18 - 200 },
        // Grid rows of 120 * 0.75 + 2 + 15 = 107, a border of 15 below.
        { "grid below", 0, { 9 }, 0, 2 * 107 + 107 + 15 - 200 },
        { "grid above", 0, { 9 }, 400, 214 },
        { "grid shown", 0, { 5 }, 50, 50 },
        { "grid first row", 0, { 4 }, 300, 0 },
        { "grid of no columns", 0, { 3 }, 0, 2 * 107 + 107 + 15 - 200, 0 },
        // Gallery rows taller than the view: top above, bottom below.
        { "gallery below", 2, { 3 }, 0, 3 * gallery_row - 200, 4, 240 },
        { "gallery above", 2, { 3 }, 5000, 2 * gallery_row, 4, 240 },
    };
    for (const Case& c : cases) {
        Variables::state().ViewType = c.view_type;
        Variables::state().SelectedMovies = c.selection;
        window->state.browser.NumMoviesX = c.columns;
        window->state.browser.ThumbnailSize = c.size;
        bar("ScrollBar1").set_value(c.from);
        window->TestScrollMovie(true);
        EXPECT_EQ(bar("ScrollBar1").Value(), c.to) << c.what;
        EXPECT_TRUE(window->state.browser.CanUpdate) << c.what;
    }
}

TEST_F(BrowserScrollTest, AnEmptySelectionScrollsNothing)
{
    Variables::state().ViewType = 1;
    bar("ScrollBar1").set_value(400);
    window->TestScrollMovie(false);
    EXPECT_EQ(bar("ScrollBar1").Value(), 400);
}

// Columns of 350, 65, 79 and 80 in a bar 400 wide: 174 to scroll; with the
// 65 hidden, 109.
TEST_F(BrowserScrollTest, AValueChangeLowersTheMaximumToTheColumnsLimit)
{
    auto& horizontal = bar("ScrollBar4");
    horizontal.set_width(400);
    horizontal.set_visible(true);
    horizontal.set_maximum(300);
    columns.width = 574;
    horizontal.set_value(200);
    EXPECT_EQ(horizontal.Maximum(), 174);
    EXPECT_EQ(horizontal.Value(), 174);

    columns.width = 509;
    horizontal.set_value(150);
    EXPECT_EQ(horizontal.Maximum(), 109);
    EXPECT_EQ(horizontal.Value(), 109);
    EXPECT_TRUE(horizontal.Visible());

    // Wider columns leave the maximum to whoever changes them.
    columns.width = 900;
    horizontal.set_value(20);
    EXPECT_EQ(horizontal.Maximum(), 109);
    // Narrower ones while the layout holds the browser change nothing.
    columns.width = 420;
    window->state.browser.CanUpdate = false;
    horizontal.set_value(100);
    EXPECT_EQ(horizontal.Maximum(), 109);
    EXPECT_EQ(horizontal.Value(), 100);
}

TEST_F(BrowserScrollTest, TheWheelOverTheListBarScrollsBothWays)
{
    auto& horizontal = bar("ScrollBar4");
    auto& vertical = bar("ScrollBar1");
    horizontal.SetLineStep(20);
    vertical.SetLineStep(10);
    horizontal.set_visible(true);
    horizontal.set_width(400);
    columns.width = 574;
    horizontal.set_maximum(174);
    struct Case {
        std::int32_t from;
        int delta_x;
        int delta_y;
        std::int32_t to;
        std::int32_t vertical_to;
    };
    const Case cases[] = {
        { 100, 2, 0, 140, 100 },
        { 160, 2, 0, 174, 100 },
        { 100, 0, -3, 100, 70 },
    };
    for (const Case& c : cases) {
        horizontal.set_value(c.from);
        vertical.set_value(100);
        EXPECT_TRUE(window->ScrollBar4_MouseWheel(5, 5, c.delta_x, c.delta_y));
        EXPECT_EQ(horizontal.Value(), c.to) << c.from << " " << c.delta_x;
        EXPECT_EQ(vertical.Value(), c.vertical_to) << c.from << " " << c.delta_y;
    }

    horizontal.set_visible(false);
    horizontal.set_value(100);
    vertical.set_value(100);
    EXPECT_TRUE(window->ScrollBar4_MouseWheel(5, 5, 2, 1));
    EXPECT_EQ(horizontal.Value(), 100);
    EXPECT_EQ(vertical.Value(), 110);

    // A sheet or the overlay panel is up: the wheel is taken, nothing moves.
    window->state.overlay.OverlayOpacity = 255;
    EXPECT_TRUE(window->ScrollBar4_MouseWheel(5, 5, 2, 1));
    EXPECT_TRUE(window->HeaderCanvas_MouseWheel(5, 5, 0, 1));
    EXPECT_EQ(vertical.Value(), 110);
    window->state.overlay.OverlayOpacity = 0;
    EXPECT_TRUE(window->HeaderCanvas_MouseWheel(5, 5, 0, 2));
    EXPECT_EQ(vertical.Value(), 130);
}

TEST_F(BrowserScrollTest, PressingTheListBarGivesTheBrowserTheKeys)
{
    window->SetVisible(true);
    window->control_as<fw::Control>("ListBox1").SetFocus();
    EXPECT_FALSE(window->ScrollBar4_MouseDown(3, 3)) << "the bar tracks the press itself";
    EXPECT_EQ(window->Focus(), window->ControlNamed("MainCanvas"));
}

// The sidebar's rows, 20 high, in MovieData order:
//   0 All Videos (the library row, expanded)   5 Remote (another computer's)
//   1   Updates                                  6 Playlist
//   2   Authors (expanded)                       7 Folder (expanded)
//   3     Jane                                   8   Child
//   4   Other (last fixed)                       9 Trash
// shown as 0 1 2 3 4 9 | SHARED 5 | PLAYLISTS 6 7 8; row tops 21, 41, 61, 81,
// 101, 121, 167, 213, 233, 253; the list is 100 high.
class SidebarScrollTest : public MainWindowTest {
protected:
    SidebarScrollTest()
    {
        add_row("All Videos", 0, 1)->expanded = true;
        add_row("Updates", 1);
        add_row("Authors", 1, 3)->expanded = true;
        add_row("Jane", 3);
        Variables::state().UnsupportedFolder = add_row("Other", 1);
        add_row("Remote")->rendezvous = std::make_shared<model::RendezvousItem>();
        add_row("Playlist");
        add_row("Folder", 0, 3)->expanded = true;
        add_row("Child", 8);
        add_row("Trash")->IsTrash = true;
        made();
        list().num_shared_playlists = 1;
        list().setDefaultRowHeight(20);
        list().SetHeight(100);
        scroller().set_visible(true);
        scroller().set_maximum(500);
    }

    static std::shared_ptr<model::MovieDatabase> add_row(const std::string& name, std::int32_t parent = 0,
        std::int32_t type = 1)
    {
        auto row = std::make_shared<model::MovieDatabase>(false);
        row->name = name;
        row->parent = parent;
        row->type = type;
        Variables::state().MovieData.push_back(row);
        return row;
    }

    ui::MainSidebar& list() const { return window->control_as<ui::MainSidebar>("ListBox1"); }
    ui::NewScrollBar& scroller() const { return window->control_as<ui::NewScrollBar>("ScrollBar2"); }
};

TEST_F(SidebarScrollTest, ARowPartlyHiddenComesToTheNearerEdge)
{
    struct Case {
        const char* what;
        std::int32_t row;
        std::int32_t from;
        std::int32_t to;
    };
    const Case cases[] = {
        { "partly above", 2, 70, 61 },
        { "partly below", 9, 30, 121 + 20 - 100 },
        { "wholly below", 7, 0, 233 + 20 - 100 },
        { "wholly above", 4, 200, 101 },
        { "shown", 3, 50, 50 },
        { "the first row keeps its heading out of view", 0, 60, 21 },
    };
    for (const Case& c : cases) {
        list().setListIndex(c.row);
        scroller().set_value(c.from);
        ASSERT_EQ(list().scrollPosition(), c.from) << c.what;
        window->ListBox1_scroll_to_selection();
        EXPECT_EQ(scroller().Value(), c.to) << c.what;
        EXPECT_EQ(list().scrollPosition(), c.to) << c.what;
    }
}

TEST_F(SidebarScrollTest, NothingMovesWhenAllRowsFitOrNoRowIsSelected)
{
    list().setListIndex(7);
    scroller().set_value(0);
    scroller().set_visible(false);
    window->ListBox1_scroll_to_selection();
    EXPECT_EQ(scroller().Value(), 0);

    // Row -1 would stand below every section heading, above this.
    scroller().set_visible(true);
    scroller().set_value(200);
    auto kept = std::exchange(Variables::state().MovieData, {});
    list().setListIndex(-1);
    Variables::state().MovieData = std::move(kept);
    ASSERT_EQ(list().listIndex(), -1);
    window->ListBox1_scroll_to_selection();
    EXPECT_EQ(scroller().Value(), 200);
}

}
}
