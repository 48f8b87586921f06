#pragma once

#include "framework/gui/Color.h"
#include "ui/toolkit/fields/FocusEditField.h"

#include <string>
#include <vector>

namespace fw {
class Canvas;
}

namespace movarn::ui {

class FakeComboBoxButton;
class FakeFocusRing;

// One suggestion row of the drop-down, filled in by the field's owner.
struct FakeComboBox_MenuItem {
    std::string text;
    bool bold { false };
    bool selectable { true };
    fw::Color text_color;
    int padding { 0 };
    int text_size { 11 };
    int padding_y { 0 };
};

// A one-line field that works as a combo box: a drop-down button beside it
// (FakeComboBoxButton), an optional focus ring around it (FakeFocusRing),
// and the program's one drop-down suggestion window below it, which asks
// the field's owner for its rows through the field's events. While empty
// and unfocused it shows a grey placeholder shortened in the middle to the
// width of the whole control.
//
// The owner reads the field's value with text() (never the placeholder)
// and, while TextChange is raised, whether the edit added text in
// added_text. Undo, Redo and typing close an open drop-down; the Down
// arrow opens it, and with it open the arrows, Page Up and Down, Home, End,
// Return and Escape act on it instead of the field.
class FakeComboBox : public FocusEditField {
public:
    FakeComboBox();

    bool MenuButtonOnFocus { false };
    // Shown over the owner's window while the drop-down is open; may be nil.
    fw::Canvas* cover_canvas { nullptr };
    bool added_text { true };
    FakeFocusRing* focus_ring_ref { nullptr };
    FakeComboBoxButton* button_ref { nullptr };
    // The width of field and button together.
    int control_width { 0 };
    std::string m_placeholder;
    std::string m_text;
    bool using_placeholder { false };
    fw::Color m_placeholderTextColor { 150, 150, 150 };

    fw::Event<int()> DataCountProvider;
    fw::Event<void(int index, FakeComboBox_MenuItem& item)> DataItemProvider;
    fw::Event<void(std::vector<std::string>& header)> DataHeaderProvider;
    fw::Event<void(int index, const std::string& text)> MenuHandler;
    fw::Event<void()> ShowingMenu;
    fw::Event<void()> HidingMenu;

    [[nodiscard]] std::string text() const;
    void Settext(const std::string& value);
    [[nodiscard]] const std::string& placeholder() const { return m_placeholder; }
    void Setplaceholder(const std::string& value);
    [[nodiscard]] fw::Color placeholderTextColor() const { return m_placeholderTextColor; }
    void SetplaceholderTextColor(fw::Color color);

    // For the drop-down window.
    [[nodiscard]] int call_data_count_provider();
    void call_data_item_provider(int index, FakeComboBox_MenuItem& item);
    void call_data_header_provider(std::vector<std::string>& header);
    void call_menu_handler(int index, const std::string& text);
    void call_HidingMenu();

    void show_menu();
    [[nodiscard]] static bool return_key_pressed(int code) { return code == 13 || code == 3 || code == 10; }
    void select_all();
    void menu_cut();
    void menu_clear();
    void bind_focus_ring(FakeFocusRing* ring) { focus_ring_ref = ring; }
    // from_button: the button's own binding calls back.
    void bind_button(FakeComboBoxButton* button, bool from_button);
    void Setwidth(int width);
    [[nodiscard]] int width() const { return control_width; }
    // The edit field's own width, narrowed for the button.
    [[nodiscard]] int field_width() const { return Width(); }
    // Lays out the button beside the field and shortens a shown placeholder.
    void update_field();
    void activate();
    void deactivate();
    void Setleft(int left);
    void Settop(int top);
    void Setenabled(bool enabled);
    void Setvisible(bool visible);

    void EditCut_Action() override;
    void EditClear_Action() override;
    void EditUndo_Action() override;
    void EditRedo_Action() override;

protected:
    void Raise_Open() override;
    void Raise_Close() override;
    void Raise_GotFocus() override;
    void Raise_LostFocus() override;
    bool Raise_KeyDown(const std::string& key) override;
    void Raise_TextChange() override;

private:
    void show_placeholder();
    void show_shortened_placeholder();
    [[nodiscard]] std::string shortened_placeholder() const;
    [[nodiscard]] bool drop_down_key(int code);
    void close_open_drop_down();
};

}
