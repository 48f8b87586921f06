#pragma once

#include "ui/toolkit/menus/ConItem.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fw {
class Menu;
class Window;
}

namespace movarn::ui {

// The menu behind every popup and contextual menu the program builds in
// code. The caller fills Items (any item may carry a submenu, itself an
// HCMenu), sets a few options and calls Open with a point on the screen;
// the menu then builds a shown menu for itself and every submenu, tracks
// it until the user chooses or dismisses, removes it again and answers the
// (sub)menu whose item was chosen, with SelectedItem its index in Items.
//
// While the tree is built each menu carries a number (LastMenu): the root
// keeps its own (1000 unless changed), submenus are numbered depth first
// (the first submenu of a menu gets the menu's number + 1, a later one the
// largest number before it + 2), and every number goes back to 1000 when
// the tree is removed.
class HCMenu {
public:
    static constexpr std::int32_t first_menu_number = 1000;

    HCMenu();
    explicit HCMenu(std::string title);
    virtual ~HCMenu();

    std::vector<std::shared_ptr<ConItem>> Items;
    std::int32_t LastMenu { first_menu_number };
    // Non-zero while built.
    std::int32_t MenuNum { 0 };
    // Before Open: the position, from 0 among the visible items, of the
    // item to place at the point (-1: none, the top left corner is there).
    // After a choice, in the menu answered: the index in Items of the
    // chosen item.
    std::int32_t SelectedItem { 0 };
    // While built, in the root: the root and every submenu, depth first.
    std::vector<HCMenu*> HArray;
    // True opens the menu in the contextual form (its top left corner at
    // the point); this system's contextual menus have no help item, so
    // HelpString is never shown.
    bool UseHelp { false };
    std::string HelpString { "Help" };
    // 0: the desktop's size.
    std::int32_t FontSize { 0 };
    std::any UserData;
    // Kept for the callers; the desktop's menus keep their mark column.
    bool SpaceForMark { true };
    std::int32_t DefaultItem { -1 };
    std::string Title { "M" };
    // Where the menu opens relative to the point: 0 top left corner there,
    // 1 right edge, 2 bottom edge, 3 bottom right corner.
    std::int32_t MousePlacement { 0 };

    // Shows the tree at x, y (screen coordinates) for the window (the
    // active one when none) and answers the menu whose item was chosen, or
    // nullptr when nothing was or the item is disabled. item receives the
    // chosen item's position among the visible items, from 1, when one was
    // chosen.
    HCMenu* Open(int x, int y, fw::Window* window, int& item);
    HCMenu* Open(int x, int y, fw::Window* window);
    HCMenu* Open(int x, int y);

    void AddItem(const std::string& text);
    void AddItem(std::shared_ptr<ConItem> item);
    // At an index of Items from 0; the items from there move up by one.
    void InsertItem(const std::string& text, int index);
    void InsertItem(std::shared_ptr<ConItem> item, int index);
    // Every item of Items; the items of submenus are not touched.
    void SetAllEnabled(bool enabled);
    // One item per installed font, named after it; with own_font each is
    // shown in its own font.
    void MakeFontMenu(bool own_font);
    // Applies the items' properties again to the built menu in place (while
    // it is open); callers pass the menu itself. A set-up only adds marks
    // and dimming, so neither is taken away by it.
    void AssertMenuItemProperties(HCMenu& menu);

    // The steps of Open, for the items and submenus of the tree.
    void MakeMe();
    void BuildHierOrder(int& counter);
    HCMenu* ShowMenu(int x, int y, fw::Window* window, int& item);
    void Cleanup(int last_index);
    void OffsetToVisible(HCMenu& menu);

    // The shown menu while built, else nullptr.
    [[nodiscard]] std::shared_ptr<fw::Menu> built_menu() const { return m_built; }

    struct Corner {
        int left;
        int top;
    };
    // The top left corner for a menu of that size opened at x, y.
    [[nodiscard]] static Corner placed_corner(int placement, int x, int y, int width, int height);

private:
    std::shared_ptr<fw::Menu> m_built;
};

}
