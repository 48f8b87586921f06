#pragma once

#include "framework/gui/Color.h"
#include "framework/gui/Picture.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fw {
class Graphics;
class Menu;
}

namespace movarn::ui {

class HCMenu;

// One item of an HCMenu: its properties are plain values that the caller
// sets before the menu opens and reads after a choice (above all UserData
// and Text). The menu asks each visible item to make its item of the shown
// menu (Setup); an item can also paint itself (DrawInto).
class ConItem {
public:
    // The mark character the original's system font drew as a check mark.
    static inline const std::string check_mark { "\x12" };

    ConItem();
    explicit ConItem(std::string text);
    virtual ~ConItem() = default;

    // Shown as " " when empty; "-" makes a separator line.
    std::string Text;
    bool Checked { false };
    // Any mark shows as the check mark in the menu; DrawInto draws it.
    std::string Mark { check_mark };
    bool Enabled { true };
    // Together with HierMenu, the item opens that submenu.
    bool Hierarchical { false };
    std::shared_ptr<HCMenu> HierMenu;
    // With IconType 1 the item shows Icon (this system has no icon
    // resources: IconType 0 shows none). IconID 257 and up names an icon
    // resource for DrawInto, which finds none here.
    std::int32_t IconID { 0 };
    std::int32_t IconType { 0 };
    fw::Picture Icon;
    // Empty or "system" (any case): the menu's own font.
    std::string Font;
    bool Visible { true };
    // "bold", "italic" and "underline" anywhere in the text (any case) turn
    // those styles on; "outline" and "shadow" have no look here.
    std::string Style;
    // For DrawInto only; the desktop's text colour when made.
    fw::Color FontColor;
    std::any UserData;
    bool IconEnabled { true };
    // Levels of 12 pixels; the text stays as it is.
    std::int32_t IndentLevel { 0 };
    // Kept for the callers; on this system an item that opens a submenu
    // cannot itself be chosen.
    bool HierSelectable { false };
    // One-shot: the next set-up updates the item already at its position
    // instead of adding one.
    bool InhibitNewItem { false };

    // Called by the owning menu for each visible item, in order: makes (or
    // updates) the item at position (from 1, among the visible items) of
    // the shown menu. counter numbers the submenus, menus collects the
    // menus of the tree; the help flag and the owner's id are not used.
    void Setup(fw::Menu& menu, int position, int& counter, std::vector<HCMenu*>& menus, bool help, int owner_menu_id);
    void SetupCarbon(fw::Menu& menu, int position, int& counter, std::vector<HCMenu*>& menus, bool help);

    // Paints the item into g (one item high) from x, y: the mark in its
    // column when mark_column, then the text in Font and Style, dimmed when
    // not enabled.
    void DrawInto(fw::Graphics& g, int x, int y, int text_size, bool mark_column, bool enabled) const;
};

}
