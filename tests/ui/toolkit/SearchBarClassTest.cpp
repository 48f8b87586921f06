#include "framework/gui/Graphics.h"
#include "model/ModelState.h"
#include "ui/toolkit/fakes/FieldTest.h"
#include "ui/toolkit/fields/SearchBarClass.h"

#include <memory>
#include <string>
#include <vector>

using movarn::test::FieldTest;
using movarn::test::PlainWindow;
using movarn::ui::SearchBarClass;
namespace Variables = movarn::Variables;

namespace {

const std::vector<std::string> normal_set { "All", "Name", "Author", "Album", "Genre", "Tags", "Notes", "Location" };
constexpr int bar_left = 10;
constexpr int bar_top = 20;

class SearchBarClassTest : public FieldTest {
protected:
    SearchBarClass& open_bar(int width = 600)
    {
        window = fw::make_window<PlainWindow>(
            [&](PlainWindow& w) {
                bar_control = w.add<SearchBarClass>("SearchBar");
                bar_control->SetBounds(bar_left, bar_top, 150, 26);
                bar_control->Open = [this, width] {
                    for (const auto& label : normal_set)
                        bar_control->addButton(label);
                    bar_control->set_ipod_mode(true);
                    for (const char* label : { "All", "Name", "Author", "Album", "Genre", "Notes" })
                        bar_control->addButton(label);
                    bar_control->set_ipod_mode(false);
                    bar_control->setwidth(width);
                };
            },
            640, 80);
        window->Show();
        movarn::test::run_pending();
        return *bar_control;
    }

    // The middle of button i's label, in window coordinates.
    [[nodiscard]] int label_x(int i) const
    {
        return bar_left + static_cast<int>(bar_control->label_position(i)) + bar_control->sizes[static_cast<std::size_t>(i)] / 2;
    }
    static constexpr int middle_y = bar_top + 13;

    ~SearchBarClassTest() override
    {
        if (window)
            window->Close();
    }

    std::shared_ptr<PlainWindow> window;
    SearchBarClass* bar_control { nullptr };
};

}

TEST_F(SearchBarClassTest, ChoosingAScopeRunsTheSearchOnceAndStopsItsTimer)
{
    SearchBarClass& b = open_bar();
    windows.current_search = "holiday";
    driver.click(*window, label_x(1), middle_y);
    EXPECT_EQ(b.selectedIndex, 1);
    EXPECT_EQ(b.norm_selected_index, 1);
    EXPECT_EQ(windows.calls, (std::vector<std::string> { "browser focus", "search", "search timer off" }));

    windows.calls.clear();
    driver.click(*window, label_x(1), middle_y);
    EXPECT_EQ(windows.calls, std::vector<std::string> { "browser focus" }) << "the chosen scope again runs nothing";

    windows.calls.clear();
    windows.current_search.clear();
    driver.click(*window, label_x(2), middle_y);
    EXPECT_EQ(b.norm_selected_index, 2) << "recorded";
    EXPECT_EQ(windows.calls, std::vector<std::string> { "browser focus" }) << "no search without a search text";
}

TEST_F(SearchBarClassTest, ThePressedFaceFollowsThePointerOffAndBack)
{
    SearchBarClass& b = open_bar();
    windows.current_search = "x";
    driver.mouse_down(*window, label_x(1), middle_y);
    EXPECT_EQ(b.mouseOverIndex, 1);
    driver.mouse_move(*window, label_x(2), middle_y);
    EXPECT_EQ(b.mouseOverIndex, -1) << "no other button lights up";
    driver.mouse_up(*window, label_x(2), middle_y);
    EXPECT_EQ(b.selectedIndex, 0) << "released over another button: nothing chosen";

    driver.mouse_down(*window, label_x(1), middle_y);
    driver.mouse_move(*window, label_x(2), middle_y);
    driver.mouse_move(*window, label_x(1), middle_y);
    EXPECT_EQ(b.mouseOverIndex, 1);
    driver.mouse_up(*window, label_x(1), middle_y);
    EXPECT_EQ(b.selectedIndex, 1);
}

TEST_F(SearchBarClassTest, HitTestingFindsFacesOnlyWithinTheirEdges)
{
    SearchBarClass& b = open_bar();
    const int first = static_cast<int>(b.label_position(0));
    const int second = static_cast<int>(b.label_position(1));
    struct Case {
        int x;
        int y;
        int hit;
    };
    const std::vector<Case> cases {
        { first + 1, 13, 0 },
        { first - 7, 13, 0 },
        { first - 8, 13, -1 },
        { second - 8 - 1, 13, -1 },
        { first + 2, 3, -1 },
        { first + 2, 4, 0 },
        { first + 2, 22, 0 },
        { first + 2, 23, -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(b.getChosenButton(c.x, c.y), c.hit) << c.x << "," << c.y;
    windows.calls.clear();
    driver.mouse_down(*window, bar_left + second - 9, middle_y);
    driver.mouse_up(*window, bar_left + second - 9, middle_y);
    EXPECT_EQ(windows.calls, std::vector<std::string> { "browser focus" }) << "a press between faces still focuses the browser";
    EXPECT_FALSE(b.buttonDown);
}

TEST_F(SearchBarClassTest, ANarrowBarSqueezesTheGaps)
{
    SearchBarClass& b = open_bar(600);
    EXPECT_DOUBLE_EQ(b.margin, 6);
    const int count = static_cast<int>(b.names.size());
    b.setwidth(b.totalsize + 12 + 6 * count + 53 - 1);
    EXPECT_LT(b.margin, 6);
    b.setwidth(b.totalsize);
    EXPECT_LT(b.margin, 0) << "faces overlap";
    b.set_ipod_mode(true);
    EXPECT_EQ(b.names.size(), 6U);
    b.set_ipod_mode(false);
    EXPECT_EQ(b.names, normal_set);
}

TEST_F(SearchBarClassTest, SaveMakesASmartPlaylistExceptOverTheTrash)
{
    SearchBarClass& b = open_bar();
    Variables::state().MovieData.resize(4);
    const int save_x = bar_left + b.Width() - 30;
    struct Case {
        const char* name;
        int selected_row;
        int release_x;
        std::vector<std::string> calls;
        int beeps;
    };
    const std::vector<Case> cases {
        { "a playlist", 1, save_x, { "browser focus", "smart playlist from search" }, 0 },
        { "the Trash", 3, save_x, { "browser focus" }, 1 },
        { "released outside", 1, bar_left + 100, { "browser focus" }, 0 },
    };
    for (const auto& c : cases) {
        windows.calls.clear();
        windows.sidebar_row = c.selected_row;
        const int before = beeps();
        driver.mouse_down(*window, save_x, middle_y);
        EXPECT_TRUE(b.saveDown) << c.name;
        driver.mouse_move(*window, c.release_x, middle_y);
        driver.mouse_up(*window, c.release_x, middle_y);
        EXPECT_EQ(windows.calls, c.calls) << c.name;
        EXPECT_EQ(beeps() - before, c.beeps) << c.name;
        EXPECT_FALSE(b.saveDown);
    }
    b.set_ipod_mode(true);
    EXPECT_FALSE(bar_control->savepushed);
    driver.mouse_down(*window, save_x, middle_y);
    EXPECT_FALSE(b.saveDown) << "no Save in iPod mode";
    driver.mouse_up(*window, save_x, middle_y);
}

TEST_F(SearchBarClassTest, Screenshot)
{
    SearchBarClass& b = open_bar(600);
    b.set_selected_index(0);
    b.mouseOverIndex = 2;
    b.RefreshMe();
    const fw::Picture rest = window->capture();
    b.buttonDown = true;
    b.mouseOverIndex = 4;
    b.saveDown = true;
    b.RefreshMe();
    const fw::Picture pushed = window->capture();
    b.buttonDown = false;
    b.saveDown = false;
    fw::Picture sheet = fw::NewPicture(rest.Width(), rest.Height() * 2, 32);
    sheet.Graphics().DrawPicture(rest, 0, 0);
    sheet.Graphics().DrawPicture(pushed, 0, rest.Height());
    movarn::test::save_screenshot(sheet, "fields-scope-bar");
    const int face_y = bar_top + 6;
    const int gap_x = bar_left + static_cast<int>(b.label_position(1)) - 11;
    EXPECT_NE(rest.Pixel(label_x(0) - 10, face_y), rest.Pixel(gap_x, face_y)) << "the selected face";
    EXPECT_NE(rest.Pixel(label_x(2) - 10, face_y), rest.Pixel(label_x(1) - 10, face_y)) << "the hover face";
}
