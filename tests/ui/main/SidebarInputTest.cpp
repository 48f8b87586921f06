#include "ui/main/MainWindowTest.h"

#include "framework/gui/Keys.h"
#include "framework/runtime/bzTimer.h"
#include "framework/runtime/Timer.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "framework/gui/Graphics.h"
#include "support/gui/FakeDesktop.h"
#include "support/gui/GuiDriver.h"
#include "ui/artwork/Artwork.h"
#include "ui/artwork/CatalogueSidebarArtwork.h"
#include "ui/main/assets/StartPictures.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/main/sidebar/SidebarLaterServices.h"
#include "ui/main/sidebar/SidebarValues.h"
#include "ui/toolkit/canvases/FocusCanvas.h"
#include "store/Settings.h"
#include "util/HelperState.h"

#include <string>
#include <vector>

namespace {

using movarn::ui::MainSidebar;
namespace keys = fw::keys;

// Records what the sidebar's handlers ask of the parts built later.
class LaterSeen final : public movarn::ui::SidebarLaterServices {
public:
    void eject_playlist(std::int32_t row) override { ejected.push_back(row); }
    void snap_back() override { ++snap_backs; }
    void MenuEditInfo() override { ++edit_information; }
    void ShowSidebarMenu() override { ++sidebar_menus; }
    void MenuQuickLook() override { ++quick_looks; }
    void ShowDragWindow() override { ++drag_windows; }
    bool CanShowNameField(bool /*show*/) override { return rename_allowed; }

    std::vector<std::int32_t> ejected;
    int snap_backs { 0 };
    int edit_information { 0 };
    int sidebar_menus { 0 };
    int quick_looks { 0 };
    int drag_windows { 0 };
    bool rename_allowed { true };
};

// A main window whose sidebar shows, rows 20 high, in MovieData order:
//   0 All Videos (the library row, expanded)   5 Remote (another computer's, arrived)
//   1   Updates                                  6 Playlist
//   2   Authors (expanded)                       7 Folder (expanded)
//   3     Jane                                   8   Child
//   4   Other (last fixed)                       9 Trash
// shown as 0 1 2 3 4 9 | SHARED 5 | PLAYLISTS 6 7 8; row tops 21, 41, 61, 81,
// 101, 121, 167, 213, 233, 253.
class SidebarInputTest : public movarn::test::MainWindowTest {
protected:
    SidebarInputTest()
    {
        movarn::test::install_unowned<movarn::ui::SidebarLaterServices>(later);
        add_row("All Videos", 0, 1)->expanded = true;
        add_row("Updates", 1);
        add_row("Authors", 1, 3)->expanded = true;
        add_row("Jane", 3);
        movarn::Variables::state().UnsupportedFolder = add_row("Other", 1);
        auto remote = add_row("Remote");
        remote->rendezvous = std::make_shared<movarn::model::RendezvousItem>();
        remote->rendezvous->loaded_movies = true;
        remote->extra_width = 19;
        remote->id = 55;
        add_row("Playlist");
        add_row("Folder", 0, 3)->expanded = true;
        add_row("Child", 8);
        add_row("Trash")->IsTrash = true;
        auto& main = made();
        main.SetTop(100);
        list().num_shared_playlists = 1;
        list().setDefaultRowHeight(20);
        list().transitioning = -1;
    }

    static std::shared_ptr<movarn::model::MovieDatabase> add_row(const std::string& name, std::int32_t parent = 0,
        std::int32_t type = 1)
    {
        auto row = std::make_shared<movarn::model::MovieDatabase>(false);
        row->name = name;
        row->parent = parent;
        row->type = type;
        movarn::Variables::state().MovieData.push_back(row);
        return row;
    }

    [[nodiscard]] static movarn::model::MovieDatabase& row(std::int32_t position)
    {
        return *movarn::Variables::state().MovieData.at(static_cast<std::size_t>(position));
    }

    [[nodiscard]] MainSidebar& list() const { return window->control_as<MainSidebar>("ListBox1"); }

    void click(int x, int y)
    {
        list().callMouseDown(x, y);
        list().callMouseUp(x, y);
    }

    bool key(std::string_view typed) { return list().handleKeyPress(std::string(typed)); }

    LaterSeen later;
};

TEST_F(SidebarInputTest, APressOnATriangleTurnsTheGroupWithoutChoosingIt)
{
    list().setListIndex(6);
    // Folder: shown index 8 under two headings, so its triangle zone is x 9
    // to 18, y 240 to 249.
    EXPECT_TRUE(list().callMouseDown(12, 244));
    EXPECT_TRUE(list().togglePressed);
    EXPECT_EQ(list().listIndex(), 6);
    list().callMouseUp(12, 244);
    EXPECT_FALSE(row(7).expanded);
    EXPECT_EQ(list().toggleLeft, -1);

    // Dragged out of the zone before the release: nothing turns.
    list().callMouseDown(12, 244);
    list().callMouseDrag(100, 244);
    EXPECT_FALSE(list().togglePressed);
    list().callMouseUp(100, 244);
    EXPECT_FALSE(row(7).expanded);

    // Closing the group that holds the selected row chooses the row above.
    row(7).expanded = true;
    list().setListIndex(8);
    click(12, 244);
    EXPECT_FALSE(row(7).expanded);
    EXPECT_EQ(list().listIndex(), 7);
}

TEST_F(SidebarInputTest, ThePressOnTheLibraryRowsBadgeChoosesTheRow)
{
    // A painted count badge of 7 pixels leaves 21 at the row's right end;
    // its left part is where an eject button would stand.
    row(0).itemNums = { 0, 1, 2 };
    for (int i = 0; i < 3; ++i)
        row(0).itemMovs.push_back(std::make_shared<movarn::model::MovieObject>());
    row(0).extra_width = 21;
    list().setListIndex(6);
    list().callMouseDown(169 - 21 + 8, 31);
    EXPECT_EQ(list().ejectPressedNum, -1);
    EXPECT_EQ(list().listIndex(), 0);
    list().callMouseUp(169 - 21 + 8, 31);
    EXPECT_TRUE(later.ejected.empty());
}

TEST_F(SidebarInputTest, TheEjectButtonDisconnectsOnlyWhenReleasedOverIt)
{
    list().setListIndex(6);
    // Remote's eject zone: x 151 to 164, y 172 to 184.
    EXPECT_TRUE(list().callMouseDown(158, 178));
    EXPECT_EQ(list().ejectPressedNum, 5);
    EXPECT_EQ(list().listIndex(), 6) << "the press chooses no row";
    list().callMouseUp(158, 178);
    EXPECT_EQ(later.ejected, (std::vector<std::int32_t> { 5 }));

    list().callMouseDown(158, 178);
    list().callMouseDrag(100, 178);
    EXPECT_FALSE(list().ejectPressed);
    list().callMouseUp(100, 178);

    // The rows changed under the held button: the press ends.
    list().callMouseDown(158, 178);
    row(5).id = 56;
    list().callMouseDrag(158, 178);
    EXPECT_EQ(list().ejectPressedNum, -1);
    list().callMouseUp(158, 178);
    EXPECT_EQ(later.ejected, (std::vector<std::int32_t> { 5 }));
}

TEST_F(SidebarInputTest, ADoubleClickTurnsTheLibraryRowLikeAFolder)
{
    // On the icon (x below indentation + 25), 0.3 s apart.
    click(30, 31);
    EXPECT_EQ(list().listIndex(), 0);
    clock.advance_microseconds(300'000);
    click(30, 31);
    EXPECT_FALSE(row(0).expanded);
    EXPECT_TRUE(window->state.sidebar.DoubleClickedList);

    // 0.6 s apart is two single presses.
    clock.advance_microseconds(600'000);
    click(30, 31);
    clock.advance_microseconds(600'000);
    click(30, 31);
    EXPECT_FALSE(row(0).expanded);
}

TEST_F(SidebarInputTest, TypedLettersWithinASecondNarrowTheChoice)
{
    struct Step {
        std::int64_t pause_microseconds;
        std::string_view letter;
        std::int32_t selected;
    };
    const Step steps[] = {
        { 0, "a", 0 },   // All Videos
        { 500'000, "U", 2 },   // "au": Authors
        { 900'000, "x", 2 },   // "aux": nothing begins so, the choice stays
        { 1'100'000, "p", 6 },   // a new prefix: Playlist
        { 200'000, "l", 6 },
        { 1'100'000, "c", 8 },   // Child
    };
    for (const Step& step : steps) {
        clock.advance_microseconds(step.pause_microseconds);
        key(step.letter);
        EXPECT_EQ(list().listIndex(), step.selected) << step.letter;
    }

    // A row inside a closed group is never chosen.
    row(7).expanded = false;
    list().setListIndex(0);
    clock.advance_microseconds(1'100'000);
    key("c");
    EXPECT_EQ(list().listIndex(), 0);

    // A key that types nothing ends the prefix at once: "o" alone is Other,
    // where "fo" would have stayed on Folder.
    clock.advance_microseconds(1'100'000);
    key("f");
    EXPECT_EQ(list().listIndex(), 7);
    key(keys::DownArrow);
    key("o");
    EXPECT_EQ(list().listIndex(), 4);
}

TEST_F(SidebarInputTest, LeftArrowChoosesTheParentAndEscapeCancelsADrag)
{
    list().setListIndex(3);
    EXPECT_TRUE(key(keys::LeftArrow));
    EXPECT_EQ(list().listIndex(), 2);
    // An open group closes instead (the list's own answer).
    EXPECT_TRUE(key(keys::LeftArrow));
    EXPECT_FALSE(row(2).expanded);
    EXPECT_EQ(list().listIndex(), 2);

    movarn::Variables::helpers().DragWinOpen = true;
    EXPECT_TRUE(key(keys::Escape));
    EXPECT_EQ(movarn::Variables::start_assets().DragInsertListIndex, -2);
    EXPECT_EQ(later.snap_backs, 1);
    EXPECT_TRUE(key("p")) << "swallowed while rows are dragged";
    EXPECT_EQ(list().listIndex(), 2);
    movarn::Variables::helpers().DragWinOpen = false;
}

TEST_F(SidebarInputTest, ASpaceTogglesQuickLookOrOpensTheMenuFromThePopup)
{
    key(" ");
    EXPECT_EQ(later.quick_looks, 1);
    EXPECT_EQ(later.sidebar_menus, 0);
    clock.advance_microseconds(1'100'000);
    window->control_as<movarn::ui::FocusCanvas>("SidebarPopupFocus").hasFocus = true;
    EXPECT_TRUE(key(" "));
    EXPECT_EQ(later.sidebar_menus, 1);
    EXPECT_EQ(window->state.selection.FastSearch, "");
}

TEST_F(SidebarInputTest, MoveSidebarPlacesThePanelForItsSlide)
{
    auto& main = *window;
    main.ControlNamed("Rectangle1")->SetWidth(180);
    main.ControlNamed("BackRect")->SetLeft(-1);
    struct Case {
        double offset;
        bool layout_slide;
        int left;
        bool shadow, splitter;
    };
    const Case cases[] = {
        { 0, false, -1, true, true },
        { 1, false, -181, false, false },
        { 0.5, false, -91, true, false },
        { 0.5, true, -91, false, false },
    };
    for (const Case& c : cases) {
        main.state.sidebar.SidebarOffset = c.offset;
        main.state.sidebar.SidebarTransitioning = c.layout_slide;
        main.MoveSidebar();
        EXPECT_EQ(main.ControlNamed("Rectangle1")->Left(), c.left) << c.offset;
        EXPECT_EQ(main.ControlNamed("InfoRect")->Left(), c.left) << c.offset;
        EXPECT_EQ(main.ControlNamed("SidebarShadow")->Visible(), c.shadow) << c.offset << c.layout_slide;
        EXPECT_EQ(main.ControlNamed("ResizeCanvas2")->Visible(), c.splitter) << c.offset;
        EXPECT_EQ(main.ControlNamed("ScrollBar2")->Left(), c.left + 180 - 12) << c.offset;
    }
}

TEST_F(SidebarInputTest, ShowHideAimsAtTheOtherEndAndOneStepReachesIt)
{
    auto& main = *window;
    auto& timer = main.member_as<fw::bzTimer>("SidebarTimer");
    const std::pair<double, double> targets[] = { { 0, 1 }, { 0.5, 1 }, { 1, 0 } };
    for (const auto& [offset, target] : targets) {
        main.state.sidebar.SidebarOffset = offset;
        main.MenuShowSidebar();
        EXPECT_EQ(main.state.sidebar.SidebarTarget, target) << offset;
        EXPECT_TRUE(main.state.sidebar.SidebarTransitioning);
        EXPECT_EQ(timer.mode(), 2);
    }

    // Hidden to shown with Edit Information waiting for the info pane.
    main.state.info_pane.InfoView = 2;
    main.state.info_pane.EditInformation_after_timer = true;
    main.SidebarTimer_Action();
    EXPECT_EQ(main.state.sidebar.SidebarOffset, 0);
    EXPECT_FALSE(main.state.sidebar.SidebarTransitioning);
    EXPECT_EQ(timer.mode(), 0);
    EXPECT_FALSE(main.ControlNamed("CoverWindowCanvas")->Visible());
    EXPECT_EQ(later.edit_information, 1);
    EXPECT_FALSE(main.state.info_pane.EditInformation_after_timer);

    // A slide that ends hidden drops the request without running it.
    main.MenuShowSidebar();
    main.state.info_pane.EditInformation_after_timer = true;
    main.SidebarTimer_Action();
    EXPECT_EQ(main.state.sidebar.SidebarOffset, 1);
    EXPECT_EQ(later.edit_information, 1);
    EXPECT_FALSE(main.state.info_pane.EditInformation_after_timer);
}

TEST_F(SidebarInputTest, TheCloseTimerHidesAShowingOnItsSecondIdleTick)
{
    auto& main = *window;
    auto& close = main.member_as<fw::Timer>("SidebarCloseTimer");
    auto& slide = main.member_as<fw::bzTimer>("SidebarTimer");
    auto& desktop = movarn::test::gui_test_desktop();
    main.ControlNamed("BackRect")->SetLeft(-1);
    main.state.sidebar.SidebarOffset = 0;
    main.state.sidebar.SidebarCloseCounter = 0;
    close.SetMode(fw::TimerMode::Multiple);

    desktop.button_down = true;
    main.SidebarCloseTimer_Action();
    main.SidebarCloseTimer_Action();
    desktop.button_down = false;
    EXPECT_EQ(close.Period(), 33);
    EXPECT_EQ(slide.mode(), 0) << "no tick counts while the button is held";

    main.SidebarCloseTimer_Action();
    EXPECT_EQ(close.Period(), 1);
    EXPECT_EQ(slide.mode(), 0);
    main.SidebarCloseTimer_Action();
    EXPECT_EQ(close.Mode(), fw::TimerMode::Off);
    EXPECT_EQ(slide.mode(), 2);
    EXPECT_FALSE(main.state.sidebar.SidebarTransitioning);
    EXPECT_EQ(main.state.sidebar.SidebarTarget, 1);

    // With the sidebar in the layout the timer stops without a slide.
    slide.set_mode(0);
    main.ControlNamed("BackRect")->SetLeft(169);
    main.state.sidebar.SidebarCloseCounter = 1;
    main.SidebarCloseTimer_Action();
    EXPECT_EQ(slide.mode(), 0);
}


TEST_F(SidebarInputTest, TheCollapsedSidebarsPopupStandsForTheList)
{
    auto& main = *window;
    auto& popup = main.control_as<movarn::ui::FocusCanvas>("SidebarPopupFocus");
    main.ControlNamed("BackRect")->SetLeft(-1);
    list().setListIndex(2);
    EXPECT_FALSE(main.popup_shows_triangle()) << "the popup has no focus";
    popup.hasFocus = true;
    EXPECT_TRUE(main.popup_shows_triangle());
    main.UpdateInfoText1();
    const int with_triangle = popup.Width();
    popup.hasFocus = false;
    main.UpdateInfoText1();
    EXPECT_EQ(popup.Width(), with_triangle - 13);

    // A hidden first child: a later shown one still makes the triangle.
    popup.hasFocus = true;
    row(1).visible = false;
    list().setListIndex(0);
    EXPECT_TRUE(main.popup_shows_triangle());
    list().setListIndex(6);
    EXPECT_FALSE(main.popup_shows_triangle()) << "a playlist holds no rows";
    main.ControlNamed("BackRect")->SetLeft(169);
    list().setListIndex(0);
    EXPECT_FALSE(main.popup_shows_triangle()) << "the sidebar has its place";

    // Keys typed in the popup act on the list.
    EXPECT_TRUE(main.SidebarPopupFocus_KeyDown(std::string(keys::DownArrow)));
    EXPECT_EQ(list().listIndex(), 2);
    EXPECT_FALSE(main.SidebarPopupFocus_KeyDown("\x05"));
}

TEST_F(SidebarInputTest, SavesTheCollapsedSidebarsStrip)
{
    auto& main = *window;
    namespace sp = movarn::ui::start_pictures;
    auto& assets = movarn::Variables::start_assets();
    assets.Disclosure1 = sp::flat_shape(movarn::artwork::Disclosure1mask(), fw::grey(40));
    assets.Disclosure3 = sp::flat_shape(movarn::artwork::Disclosure3mask(), fw::grey(40));
    movarn::artwork::CatalogueSidebarArtwork art;
    row(2).pic = art.AuthorsIcon();
    row(2).name = "Authors";
    main.state.activity.WindowActivated = true;
    main.ControlNamed("BackRect")->SetLeft(-1);
    main.control_as<movarn::ui::FocusCanvas>("SidebarPopupFocus").hasFocus = true;
    movarn::Variables::settings().GrayIcons = false;
    list().setListIndex(2);
    main.UpdateInfoText1();

    auto& strip = *main.ControlNamed("InfoText1");
    strip.SetWidth(360);
    movarn::test::GuiDriver::run_pending();
    main.state.info_pane.InfoText1Text = "3 videos (12 minutes)";
    const fw::Picture whole = main.capture();
    const int content_top = whole.Height() - main.Height();
    fw::Picture shot(strip.Width() + 8, strip.Height() + 8);
    shot.Graphics().DrawPicture(whole, 0, 0, shot.Width(), shot.Height(), strip.Left() - 4, content_top + strip.Top() - 4,
        shot.Width(), shot.Height());
    EXPECT_FALSE(movarn::test::save_screenshot(shot, "sidebar_collapsed_popup").empty());
}


TEST_F(SidebarInputTest, AUserRowDragsOnceTheMouseLeavesTenPixels)
{
    auto& main = *window;
    auto& desktop = movarn::test::gui_test_desktop();
    main.state.activity.WindowActivated = true;
    desktop.button_down = true;
    // From Folder to Playlist's name: Playlist may be dragged.
    list().setListIndex(7);
    list().callMouseDown(60, 220);
    EXPECT_EQ(list().listIndex(), 6);
    list().callMouseDrag(70, 230);
    EXPECT_EQ(later.drag_windows, 0);
    list().callMouseDrag(71, 220);
    EXPECT_EQ(later.drag_windows, 1);
    EXPECT_EQ(movarn::Variables::sidebar_values().DragPlaylistNum, 6);
    list().callMouseUp(71, 220);

    // A first press that takes the selection away from the library row
    // chooses the playlist without dragging it.
    list().setListIndex(0);
    list().callMouseDown(60, 220);
    list().callMouseDrag(90, 220);
    EXPECT_EQ(later.drag_windows, 1);
    list().callMouseUp(90, 220);
    desktop.button_down = false;
}

TEST_F(SidebarInputTest, APressOnTheSelectedRowsNameArmsTheRename)
{
    auto& main = *window;
    auto& rename = main.member_as<fw::Timer>("SelectForEditingTimer");
    movarn::Variables::state().ImportsFolder = movarn::Variables::state().MovieData[1];
    list().setListIndex(6);
    click(60, 220);
    EXPECT_EQ(rename.Mode(), fw::TimerMode::Single);
    EXPECT_EQ(rename.Period(), 200);
    rename.SetMode(fw::TimerMode::Off);

    struct Case {
        const char* what;
        std::int32_t selected;
        int x, y;
    };
    const Case cases[] = {
        { "on the icon", 6, 30, 220 },
        { "right of the name", 6, 160, 220 },
        { "on the Updates row", 1, 60, 50 },
        { "on another row", 7, 60, 220 },
    };
    for (const Case& c : cases) {
        clock.advance_microseconds(1'000'000);
        list().setListIndex(c.selected);
        click(c.x, c.y);
        EXPECT_EQ(rename.Mode(), fw::TimerMode::Off) << c.what;
    }
}

TEST_F(SidebarInputTest, TheListPassesTheFocusOnWhileSlidOut)
{
    auto& main = *window;
    movarn::Variables::state().MainWinOpen = true;
    main.ControlNamed("Rectangle1")->SetLeft(-400);
    ASSERT_LT(list().Left(), 0);
    list().SetFocus();
    movarn::test::GuiDriver::run_pending();
    const fw::Control* focused = main.Focus();
    EXPECT_EQ(focused, main.ControlNamed("SidebarPopupFocus")) << (focused ? focused->Name() : "none");
}

}
