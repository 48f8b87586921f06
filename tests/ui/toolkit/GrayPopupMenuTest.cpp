#include "framework/gui/Graphics.h"
#include "ui/toolkit/controls/GrayPopupMenu.h"
#include "ui/toolkit/fakes/FieldTest.h"
#include "ui/toolkit/menus/HCMenu.h"

#include <memory>
#include <string>
#include <vector>

using movarn::test::FieldTest;
using movarn::test::MouseButton;
using movarn::test::OpenMenu;
using movarn::test::PlainWindow;
using movarn::ui::GrayPopupMenu;

namespace {

class GrayPopupMenuTest : public FieldTest {
protected:
    GrayPopupMenu& open_popup(const std::function<void(GrayPopupMenu&)>& fill, int width = 235)
    {
        window = fw::make_window<PlainWindow>([&](PlainWindow& w) {
            popup = w.add<GrayPopupMenu>("Popup");
            popup->SetBounds(40, 30, width, GrayPopupMenu::face_height);
            popup->Open = [this, fill] { fill(*popup); };
            popup->Change = [this] { events.push_back("change " + std::to_string(popup->parent_index) + "," + std::to_string(popup->child_index)); };
            popup->SelectDefaultItem = [this](int row) {
                events.push_back("default " + std::to_string(row));
                return 1;
            };
            popup->SetupCustomMenu = [this](int row) { events.push_back("setup " + std::to_string(row)); };
            popup->HandleCustomMenu = [this](int row, int item) {
                events.push_back("custom " + std::to_string(row) + "," + std::to_string(item));
            };
        });
        window->Show();
        movarn::test::run_pending();
        return *popup;
    }

    // Presses the popup and runs the action on its menu.
    void press(const std::function<void(OpenMenu&)>& action)
    {
        driver.on_next_popup(action);
        driver.click(*window, 50, 38);
    }

    ~GrayPopupMenuTest() override
    {
        if (window)
            window->Close();
    }

    std::shared_ptr<PlainWindow> window;
    GrayPopupMenu* popup { nullptr };
    std::vector<std::string> events;
};

void three_sharing_rows(GrayPopupMenu& p)
{
    p.addRow("Share my entire video library", "Share video library");
    p.addRow("Share these selected playlists", "Share these playlists");
    p.addRow("Share videos I add to this playlist");
    p.addRow("Small", 0);
    p.addRow("Medium", 0);
    p.addRow("Large", "L", 0);
}

}

TEST_F(GrayPopupMenuTest, TheFaceShowsTheRowOrItsTagAndTheCurrentChild)
{
    struct Case {
        int row;
        int child;
        bool tags;
        std::string face;
    };
    const std::vector<Case> cases {
        { 0, 2, false, "Share my entire video library (Large)" },
        { 0, 0, false, "Share my entire video library (Small)" },
        { 0, -1, false, "Share my entire video library" },
        { 0, 3, false, "Share my entire video library" },
        { 0, 1, true, "Share video library (Medium)" },
        { 1, 0, false, "Share these selected playlists" },
        { 1, 0, true, "Share these playlists" },
        { 2, 0, true, "" },
        { -1, 0, false, "" },
        { 3, 0, false, "" },
        { 99, 0, true, "" },
    };
    GrayPopupMenu& p = open_popup(three_sharing_rows);
    for (const auto& c : cases) {
        p.showing_tags = c.tags;
        p.setListIndex(c.row, c.child);
        EXPECT_EQ(p.face_text(), c.face) << c.row << "," << c.child << (c.tags ? " tags" : "");
    }
}

TEST_F(GrayPopupMenuTest, ACustomRowShowsNoSuffixAndIsFilledBeforeEachShowing)
{
    GrayPopupMenu& p = open_popup([](GrayPopupMenu& g) {
        three_sharing_rows(g);
        auto custom = std::make_shared<movarn::ui::HCMenu>();
        custom->AddItem("Movies");
        custom->AddItem("Shows");
        custom->UserData = std::string("1");
        auto& row = *g.pop_menu->Items[1];
        row.Hierarchical = true;
        row.HierMenu = custom;
        g.custom_menu[1] = true;
    });
    p.setListIndex(1, 0);
    EXPECT_EQ(p.face_text(), "Share these selected playlists");
    events.clear();
    press([](OpenMenu& menu) {
        OpenMenu sub = menu.open_submenu(2);
        sub.choose(2);
    });
    EXPECT_EQ(events, (std::vector<std::string> { "setup 1", "custom 1,1", "change 1,-1" }));
}

TEST_F(GrayPopupMenuTest, ChoicesSetTheRowAndChild)
{
    GrayPopupMenu& p = open_popup(three_sharing_rows);
    p.setListIndex(1, 0);
    events.clear();
    press([](OpenMenu& menu) { menu.choose(2); });
    EXPECT_EQ(events, std::vector<std::string> { "change 1,0" }) << "the same row again keeps its child";
    events.clear();
    press([](OpenMenu& menu) { menu.choose(3); });
    EXPECT_EQ(events, (std::vector<std::string> { "default 2", "change 2,1" }));
    events.clear();
    press([](OpenMenu& menu) { menu.open_submenu(1).choose(3); });
    EXPECT_EQ(events, std::vector<std::string> { "change 0,2" });
    EXPECT_EQ(p.face_text(), "Share my entire video library (Large)");
    events.clear();
    press([](OpenMenu& menu) { menu.dismiss(); });
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(p.pushed);
}

TEST_F(GrayPopupMenuTest, HiddenRowsAreLeftOutAndMappedBack)
{
    GrayPopupMenu& p = open_popup([](GrayPopupMenu& g) {
        for (const char* row : { "zero", "one", "two", "three", "four" })
            g.addRow(row);
        g.SetrowVisible(0, false);
        g.SetrowVisible(2, false);
    });
    p.setListIndex(1, 0);
    std::vector<std::string> shown;
    press([&](OpenMenu& menu) {
        shown = menu.shown_texts();
        menu.choose(2);
    });
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(shown[1], "three");
    EXPECT_EQ(p.parent_index, 3);
    int placed_top = 0;
    press([&](OpenMenu& menu) {
        placed_top = menu.item_top(2);
        menu.dismiss();
    });
    EXPECT_EQ(placed_top, window->Top() + 30) << "the current row's item lies over the control";
}

TEST_F(GrayPopupMenuTest, RowZeroIsPaddedToTheMenuWidth)
{
    struct Case {
        bool submenu;
        int width;
    };
    for (const Case c : { Case { false, 190 }, Case { true, 153 } }) {
        GrayPopupMenu& p = open_popup([&](GrayPopupMenu& g) {
            g.addRow("Copy");
            g.addRow("Move");
            if (c.submenu)
                g.addRow("Now", 0);
        });
        press([](OpenMenu& menu) { menu.dismiss(); });
        const std::string padded = p.list(0);
        const fw::Graphics& g = p.p.Graphics();
        EXPECT_GE(g.StringWidth(padded), c.width) << c.submenu;
        EXPECT_LT(g.StringWidth(padded.substr(0, padded.size() - 1)), c.width) << "no space more than needed";
        EXPECT_EQ(p.list(1), "Move");
        press([](OpenMenu& menu) { menu.dismiss(); });
        EXPECT_EQ(p.list(0), padded) << "padded anew, never twice";
        window->Close();
        window.reset();
    }
}

TEST_F(GrayPopupMenuTest, IndexesOutsideTheRowsReadAsNone)
{
    GrayPopupMenu& p = open_popup(three_sharing_rows);
    p.setListIndex(7, 0);
    EXPECT_EQ(p.face_text(), "");
    press([](OpenMenu& menu) { menu.dismiss(); });
    for (const auto& item : p.pop_menu->Items)
        EXPECT_FALSE(item->Checked);
    EXPECT_EQ(p.parent_index, 7) << "a dismissed menu changes nothing";
    EXPECT_EQ(p.list(5), "");
    EXPECT_FALSE(p.rowVisible(-1));
    p.SetrowVisible(9, false);
    p.addRow("orphan", 12);
    EXPECT_EQ(p.listCount(), 3);
}

TEST_F(GrayPopupMenuTest, APressWithoutRowsOrAContextualClickDoesNothing)
{
    GrayPopupMenu& empty = open_popup([](GrayPopupMenu&) {});
    bool opened = false;
    driver.on_next_popup([&](OpenMenu& menu) {
        opened = true;
        menu.dismiss();
    });
    driver.click(*window, 50, 38);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(empty.pushed);
    window->Close();
    window.reset();

    open_popup(three_sharing_rows);
    driver.click(*window, 50, 38, MouseButton::Right);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(events.empty());
}

TEST_F(GrayPopupMenuTest, TheFlatLookTurnsFramedWhileThePointerIsOver)
{
    GrayPopupMenu& p = open_popup([](GrayPopupMenu& g) {
        g.must_mouse_over = true;
        g.addRow("Copy the files to the library folder");
    });
    p.update();
    const auto frame_shows = [&] { return p.back_pic.Opacity(4, 8) > 0; };
    EXPECT_FALSE(frame_shows()) << "flat: only text and arrows";
    driver.mouse_move(*window, 5, 5);
    driver.mouse_move(*window, 100, 38);
    EXPECT_TRUE(p.moused_over);
    EXPECT_TRUE(frame_shows());
    driver.mouse_move(*window, 100, 120);
    EXPECT_FALSE(frame_shows());

    p.must_mouse_over = false;
    p.update();
    driver.mouse_move(*window, 100, 38);
    driver.mouse_move(*window, 100, 120);
    EXPECT_TRUE(frame_shows()) << "without must_mouse_over it stays framed";
}

TEST_F(GrayPopupMenuTest, AWidenedControlGetsAFaceOfItsNewWidth)
{
    GrayPopupMenu& p = open_popup(three_sharing_rows, 160);
    p.update();
    p.SetWidth(235);
    p.update();
    EXPECT_EQ(p.back_pic.Width(), 235);
    EXPECT_GT(p.back_pic.Opacity(230, 8), 0) << "the right cap at the new right edge";
}

TEST_F(GrayPopupMenuTest, Screenshot)
{
    window = fw::make_window<PlainWindow>(
        [&](PlainWindow& w) {
            struct Look {
                const char* name;
                bool inverted;
                bool flat;
            };
            int top = 12;
            for (const Look look : { Look { "Dark", true, false }, Look { "Gray", false, false }, Look { "Flat", true, true } }) {
                auto* control = w.add<GrayPopupMenu>(look.name);
                control->SetBounds(12, top, 235, GrayPopupMenu::face_height);
                control->Open = [control, look] {
                    control->inverted = look.inverted;
                    control->must_mouse_over = look.flat;
                    three_sharing_rows(*control);
                    control->setListIndex(0, 1);
                };
                top += 28;
            }
        },
        260, 96);
    window->Show();
    movarn::test::run_pending();
    const fw::Picture shot = window->capture();
    movarn::test::save_screenshot(shot, "fields-gray-popup");
    const fw::Color background = shot.Pixel(255, 5);
    EXPECT_NE(shot.Pixel(14, 20), background) << "the dark face";
    EXPECT_NE(shot.Pixel(14, 48), background) << "the gray face";
    EXPECT_EQ(shot.Pixel(14, 76), background) << "the flat look shows no face";
}
