#pragma once

#include <memory>
#include <string>
#include <vector>

namespace fw {
class Canvas;
}

namespace movarn::ui {

class FakeComboBox;

// The one drop-down suggestion window that all combo fields share, as the
// fields and their buttons use it. The window installs itself in the
// program context; until then nothing opens and every answer is "none".
//
// Show opens it under FakeComboBox_MenuGlobals::state().combobox_ref, marks
// it opened and shows the globals' cover canvas when there is one (a field
// without a cover canvas opens it without a cover); Close closes it, calls
// the field's call_HidingMenu and clears the globals' field, original text
// and cover canvas.
class FakeComboBox_MenuWindow {
public:
    virtual ~FakeComboBox_MenuWindow() = default;

    virtual void Show() { }
    virtual void Close() { }
    // Puts the text of the opening back, selects it all and closes.
    virtual void cancel() { }
    virtual void select_next_item() { }
    virtual void select_previous_item() { }
    // A point in the window's own coordinates during a button drag.
    virtual void select_menu_item(int /*x*/, int /*y*/) { }
    // Acts on the selected row and closes.
    virtual void mouse_up_action(int /*x*/, int /*y*/) { }

    // Header rows first, then suggestion rows; -1 for none.
    [[nodiscard]] virtual int selected_index() { return -1; }
    [[nodiscard]] virtual std::vector<std::string> header() { return {}; }
    [[nodiscard]] virtual int row_height() { return 16; }
    // The pointer has been inside the list during the current button drag.
    [[nodiscard]] virtual bool menu_selected() { return false; }
    // The window's top on the screen.
    [[nodiscard]] virtual int Top() { return 0; }

    // Its scroll bar ("ScrollBar1").
    [[nodiscard]] virtual int ScrollBar1_Value() { return 0; }
    [[nodiscard]] virtual int ScrollBar1_Maximum() { return 0; }
    virtual void ScrollBar1_smoothValue(int /*value*/) { }
};

// The window in the program context.
[[nodiscard]] FakeComboBox_MenuWindow& FakeComboBox_Menu();

}

namespace movarn::FakeComboBox_MenuGlobals {

// The settings and state the combo fields share with their drop-down, one
// instance in the program context.
struct State {
    bool opened { false };
    ui::FakeComboBox* combobox_ref { nullptr };
    // May be nil: the drop-down then opens without a cover.
    fw::Canvas* cover_canvas { nullptr };
    std::string original_text;
    // Reset by every opening before the field's ShowingMenu.
    bool larger { false };
    int min_visible_items { 3 };
    int max_visible_items { 6 };
    int menu_padding_left { 1 };
    int menu_padding_width { -1 };
    int menu_spacing { 0 };
    // Set by a caller before an opening, reset to 0 by the drop-down after it.
    int menu_initial_width { 0 };
    int menu_content_width { 0 };
};

[[nodiscard]] State& state();

}
