#include "framework/gui/Font.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Menu.h"
#include "framework/gui/Picture.h"
#include "support/gui/GuiDriver.h"
#include "ui/toolkit/menus/HCMenu.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using movarn::test::GuiDriver;
using movarn::test::NamedKey;
using movarn::test::OpenMenu;
using movarn::ui::ConItem;
using movarn::ui::HCMenu;

namespace {

std::shared_ptr<HCMenu> menu_of(const std::vector<std::string>& texts)
{
    auto menu = std::make_shared<HCMenu>();
    for (const auto& text : texts)
        menu->AddItem(text);
    return menu;
}

// Opens the menu at a point and lets the action work on it while it is open.
HCMenu* open(HCMenu& menu, const std::function<void(OpenMenu&)>& action, int& item, int x = 400, int y = 300)
{
    GuiDriver driver;
    driver.on_next_popup(action);
    return menu.Open(x, y, nullptr, item);
}

HCMenu* open(HCMenu& menu, const std::function<void(OpenMenu&)>& action)
{
    int item = 0;
    return open(menu, action, item);
}

// A root with the submenus A (which has A1) and B.
struct Tree {
    Tree()
    {
        root->Items[1]->Hierarchical = true;
        root->Items[1]->HierMenu = a;
        a->Items[0]->Hierarchical = true;
        a->Items[0]->HierMenu = a1;
        root->Items[2]->Hierarchical = true;
        root->Items[2]->HierMenu = b;
    }
    std::shared_ptr<HCMenu> root { menu_of({ "Open", "A", "B" }) };
    std::shared_ptr<HCMenu> a { menu_of({ "A1", "a" }) };
    std::shared_ptr<HCMenu> a1 { menu_of({ "a1" }) };
    std::shared_ptr<HCMenu> b { menu_of({ "b1", "b2" }) };
};

}

TEST(HCMenu, SubmenusAreNumberedDepthFirstWhileBuiltAndResetAfter)
{
    Tree tree;
    std::vector<int> numbers;
    std::vector<HCMenu*> built;
    bool all_have_a_handle = false;
    open(*tree.root, [&](OpenMenu&) {
        for (const HCMenu* menu : { tree.root.get(), tree.a.get(), tree.a1.get(), tree.b.get() })
            numbers.push_back(menu->LastMenu);
        built = tree.root->HArray;
        all_have_a_handle = tree.root->MenuNum != 0 && tree.a->MenuNum != 0 && tree.a1->MenuNum != 0 && tree.b->MenuNum != 0;
    });
    EXPECT_EQ(numbers, (std::vector<int> { 1000, 1001, 1002, 1004 }));
    EXPECT_EQ(built, (std::vector<HCMenu*> { tree.root.get(), tree.a.get(), tree.a1.get(), tree.b.get() }));
    EXPECT_TRUE(all_have_a_handle);
    for (const HCMenu* menu : { tree.root.get(), tree.a.get(), tree.a1.get(), tree.b.get() }) {
        EXPECT_EQ(menu->LastMenu, 1000);
        EXPECT_EQ(menu->MenuNum, 0);
        EXPECT_TRUE(menu->HArray.empty());
        EXPECT_EQ(menu->built_menu(), nullptr);
    }
}

TEST(HCMenu, TheChoiceIsTheIndexInItemsWithHiddenItemsCounted)
{
    struct ChoiceCase {
        const char* name;
        std::vector<bool> visible;
        int shown_position;
        int expected_index;
    };
    const std::vector<ChoiceCase> cases {
        { "all shown", { true, true, true, true }, 3, 2 },
        { "the first hidden, the first shown chosen", { false, true, true, true }, 1, 1 },
        { "two hidden before the choice", { false, true, false, true }, 2, 3 },
        { "hidden after the choice", { true, true, false, false }, 2, 1 },
    };
    for (const auto& test : cases) {
        auto menu = menu_of({ "zero", "one", "two", "three" });
        for (std::size_t i = 0; i < test.visible.size(); ++i)
            menu->Items[i]->Visible = test.visible[i];
        int item = 0;
        HCMenu* chosen = open(*menu, [&](OpenMenu& open) { open.choose(test.shown_position); }, item);
        ASSERT_EQ(chosen, menu.get()) << test.name;
        EXPECT_EQ(menu->SelectedItem, test.expected_index) << test.name;
        EXPECT_EQ(item, test.shown_position) << test.name;
    }
}

TEST(HCMenu, AChoiceInASubmenuAnswersTheSubmenu)
{
    Tree tree;
    tree.root->SelectedItem = 0;
    int item = 0;
    HCMenu* chosen = open(*tree.root, [](OpenMenu& root) { root.open_submenu(3).choose(2); }, item);
    EXPECT_EQ(chosen, tree.b.get());
    EXPECT_EQ(tree.b->SelectedItem, 1);
    EXPECT_EQ(item, 2);
    EXPECT_EQ(tree.root->SelectedItem, 0) << "the root's is left as it was";

    chosen = open(*tree.root, [](OpenMenu& root) { root.open_submenu(2).open_submenu(1).choose(1); });
    EXPECT_EQ(chosen, tree.a1.get());
}

TEST(HCMenu, NothingChosenOrADisabledItemAnswersNothing)
{
    auto menu = menu_of({ "On", "Off" });
    menu->Items[1]->Enabled = false;
    int item = 7;
    EXPECT_EQ(open(*menu, [](OpenMenu& open) { open.press_key(NamedKey::Escape); }, item), nullptr);
    EXPECT_EQ(item, 7) << "the caller's item is left as it was";
    EXPECT_EQ(open(*menu, [](OpenMenu& open) { open.choose(2); }), nullptr);
    EXPECT_EQ(open(*menu, [](OpenMenu& open) { open.choose(1); }), menu.get());
    const auto disable_then_choose = [&](OpenMenu& open) {
        menu->Items[0]->Enabled = false;
        open.choose(1);
    };
    EXPECT_EQ(open(*menu, disable_then_choose, item), nullptr) << "disabled while the menu was open";
    EXPECT_EQ(item, 1);
}

TEST(HCMenu, MousePlacementPutsACornerOrEdgeAtThePoint)
{
    struct PlacementCase {
        int placement;
        int left;
        int top;
    };
    for (const auto& test : std::vector<PlacementCase> { { 0, 500, 400 }, { 1, 300, 400 }, { 2, 500, 300 }, { 3, 300, 300 } }) {
        const auto corner = HCMenu::placed_corner(test.placement, 500, 400, 200, 100);
        EXPECT_EQ(corner.left, test.left) << test.placement;
        EXPECT_EQ(corner.top, test.top) << test.placement;
    }

    auto menu = menu_of({ "One", "Two", "Three" });
    menu->MousePlacement = 3;
    menu->SelectedItem = -1;
    int right = 0;
    int bottom = 0;
    open(*menu, [&](OpenMenu& open) {
        right = open.left() + open.width();
        bottom = open.top() + open.height();
    });
    EXPECT_EQ(right, 400);
    EXPECT_EQ(bottom, 300);
}

TEST(HCMenu, SelectedItemLiesAtThePointCountingVisibleItems)
{
    auto menu = menu_of({ "hidden", "One", "Two", "Three" });
    menu->Items[0]->Visible = false;
    int top = 0;
    int two_top = 0;
    int item_height = 0;
    const auto measure = [&](OpenMenu& open) {
        top = open.top();
        two_top = open.item_top(2);
        item_height = open.item_top(3) - open.item_top(2);
    };
    menu->SelectedItem = 1;   // "Two", the second visible item
    open(*menu, measure);
    EXPECT_LT(std::abs(two_top - 300), item_height);
    menu->SelectedItem = -1;
    open(*menu, measure);
    EXPECT_EQ(top, 300);
}

TEST(HCMenu, ItemsShowTheirPropertiesInTheMenu)
{
    auto menu = menu_of({ "", "-", "Marked", "Styled", "Off", "Indented" });
    menu->Items[2]->Checked = true;
    menu->Items[2]->Mark = "*";
    menu->Items[3]->Style = "Bold, ITALIC and shadow";
    menu->Items[3]->Font = "DejaVu Serif";
    menu->Items[4]->Enabled = false;
    menu->Items[5]->IndentLevel = 2;
    std::vector<std::string> shown;
    bool marked = false;
    fw::FontSpec font;
    bool off_enabled = true;
    int indent = 0;
    open(*menu, [&](OpenMenu& open) {
        shown = open.shown_texts();
        const auto& built = *menu->built_menu();
        marked = built.Checked(3);
        font = built.Font(4);
        off_enabled = built.Enabled(5);
        indent = built.Indent(6);
    });
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0], " ") << "an empty text shows as a blank";
    EXPECT_EQ(shown[1], "-");
    EXPECT_TRUE(marked) << "any mark shows as the check";
    EXPECT_EQ(font, (fw::FontSpec { .name = "DejaVu Serif", .bold = true, .italic = true }));
    EXPECT_FALSE(off_enabled);
    EXPECT_EQ(indent, 2);
    EXPECT_EQ(menu->Items[5]->Text, "Indented");
}

TEST(HCMenu, ReapplyingPropertiesWhileOpenReplacesASubmenuInsteadOfAddingOne)
{
    Tree tree;
    std::vector<std::string> root_texts;
    std::vector<std::string> b_texts;
    int built_menus = 0;
    HCMenu* chosen = open(*tree.root, [&](OpenMenu& root) {
        tree.root->Items[0]->Text = "Open Again";
        tree.b->Items[0]->Text = "b one";
        tree.root->AssertMenuItemProperties(*tree.root);
        built_menus = static_cast<int>(tree.root->HArray.size());
        root_texts = root.shown_texts();
        OpenMenu b = root.open_submenu(3);
        b_texts = b.shown_texts();
        b.choose(1);
    });
    EXPECT_EQ(root_texts, (std::vector<std::string> { "Open Again", "A", "B" }));
    EXPECT_EQ(b_texts, (std::vector<std::string> { "b one", "b2" }));
    EXPECT_EQ(built_menus, 4);
    EXPECT_EQ(chosen, tree.b.get());
    EXPECT_EQ(tree.b->LastMenu, 1000);
}

TEST(HCMenu, TheFontMenuHasOneItemPerInstalledFont)
{
    HCMenu menu;
    menu.AddItem("old");
    menu.MakeFontMenu(true);
    const auto families = fw::font_families();
    ASSERT_EQ(menu.Items.size(), families.size());
    for (std::size_t i = 0; i < families.size(); ++i) {
        EXPECT_EQ(menu.Items[i]->Text, families[i]);
        EXPECT_EQ(menu.Items[i]->Font, families[i]);
    }
    menu.MakeFontMenu(false);
    EXPECT_TRUE(menu.Items.front()->Font.empty());
}

namespace {

// The item drawn large, so that its text is solid in the middle.
fw::Picture drawn(const ConItem& item, bool enabled, bool mark_column)
{
    fw::Picture picture(160, 60);
    item.DrawInto(picture.Graphics(), 0, 0, 40, mark_column, enabled);
    return picture;
}

// The first column from the left where the middle row is dark.
int first_dark_column(const fw::Picture& picture)
{
    for (int x = 0; x < picture.Width(); ++x) {
        if (picture.Pixel(x, 30).red < 128)
            return x;
    }
    return -1;
}

}

TEST(HCMenu, DrawIntoDimsDisabledTextWithoutOverflowAndDrawsAMissingIconAsNone)
{
    ConItem item("\u2588\u2588\u2588");
    item.Font = "DejaVu Sans";
    struct DrawCase {
        const char* name;
        fw::Color color;
        bool enabled;
        fw::Color expected;
    };
    const std::vector<DrawCase> cases {
        { "enabled", fw::RGB(20, 40, 60), true, fw::RGB(20, 40, 60) },
        { "disabled black is grey 120", fw::RGB(0, 0, 0), false, fw::RGB(120, 120, 120) },
        { "disabled components stop at 255", fw::RGB(200, 100, 150), false, fw::RGB(255, 220, 255) },
    };
    for (const auto& test : cases) {
        item.FontColor = test.color;
        EXPECT_EQ(drawn(item, test.enabled, false).Pixel(30, 30), test.expected) << test.name;
    }

    item.FontColor = fw::RGB(0, 0, 0);
    const int text_left = first_dark_column(drawn(item, true, true));
    EXPECT_GT(text_left, 10) << "the mark column comes first";
    item.IconID = 300;
    EXPECT_EQ(first_dark_column(drawn(item, true, true)), text_left) << "an icon that cannot be found leaves no gap";
}
