#pragma once

#include "framework/gui/Picture.h"
#include "ui/toolkit/canvases/FixedCanvas.h"

#include <memory>
#include <string>
#include <vector>

namespace movarn::ui {

class HCMenu;

// A popup menu the program paints itself, 17 pixels high: one line with
// the current row's text (or its tag) and the current child of its
// submenu in parentheses, on a dark or gray framed face, or flat (text and
// two arrows only) until the pointer is over it when must_mouse_over is set.
// A press shows the rows through an HCMenu with the current row over the
// control; the choice becomes the current row and child and raises Change.
//
// Rows are the items of pop_menu, one each, with parent_items and
// custom_menu at the same index. A row's submenu is built from addRow with
// a parent row, or hung there by the owner (a custom submenu: the owner
// sets the item's Hierarchical and HierMenu, the submenu's UserData to the
// row number as text, and custom_menu of the row; it fills it in
// SetupCustomMenu before each showing and answers HandleCustomMenu).
//
// Row indexes outside the rows read as none: an empty face, no check mark,
// no change. The face is painted only on demand (update, activate,
// deactivate, setListIndex, a press) and not while hidden.
class GrayPopupMenu : public FixedCanvas {
public:
    static constexpr int face_height = 17;

    fw::Picture back_pic;
    bool activated2 { true };
    std::shared_ptr<HCMenu> pop_menu;
    bool pushed { false };
    int parent_index { 0 };
    int child_index { 0 };
    // Measures the padding of the menu's width at size 11.
    fw::Picture p;
    std::vector<std::string> parent_items;
    bool showing_tags { false };
    int initial_width { 0 };
    std::vector<bool> custom_menu;
    // True: dark look; false: gray look.
    bool inverted { true };
    bool must_mouse_over { false };
    bool moused_over { false };
    bool gray_text { false };

    fw::Event<void()> Change;
    // A different top-level row was chosen; the answer becomes child_index.
    fw::Event<int(int row)> SelectDefaultItem;
    fw::Event<void(int row)> SetupCustomMenu;
    fw::Event<void(int row, int item)> HandleCustomMenu;

    void update();
    void activate();
    void deactivate();
    // parent -1 appends a row; otherwise a row of row parent's submenu.
    void addRow(const std::string& text, const std::string& tag, int parent);
    void addRow(const std::string& text) { addRow(text, std::string(), -1); }
    void addRow(const std::string& text, const std::string& tag) { addRow(text, tag, -1); }
    void addRow(const std::string& text, int parent) { addRow(text, std::string(), parent); }
    void setListIndex(int row, int child);
    [[nodiscard]] int listIndex() const { return parent_index; }
    [[nodiscard]] int listCount() const;
    // The row's menu text (row 0 carries the width padding after a press);
    // empty outside the rows.
    [[nodiscard]] std::string list(int row) const;
    void swap_text_and_tags();
    [[nodiscard]] bool rowVisible(int row) const;
    void SetrowVisible(int row, bool visible);

    // What the face shows now.
    [[nodiscard]] std::string face_text() const;

protected:
    void Event_Open() override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseEnter() override;
    void Event_MouseExit() override;

private:
    [[nodiscard]] bool is_row(int row) const { return row >= 0 && row < listCount(); }
    void pad_first_row();
    void set_check_marks();
    void apply_choice(HCMenu& chosen, int shown_position);
};

}
