#include "ui/toolkit/fields/FakeComboBox.h"

#include "framework/gui/Clipboard.h"
#include "framework/text/Text.h"
#include "ui/toolkit/fields/FakeComboBoxButton.h"
#include "ui/toolkit/fields/FakeComboBox_Menu.h"
#include "ui/toolkit/fields/FakeFocusRing.h"
#include "util/TextFitting.h"

#include <algorithm>

namespace movarn::ui {

namespace {

constexpr fw::Color black { 0, 0, 0 };
// Rows a Page Up or Page Down scrolls the drop-down by.
constexpr int page_rows = 4;

}

FakeComboBox::FakeComboBox()
    : FocusEditField(false)
{
}

std::string FakeComboBox::text() const
{
    return hasFocus ? Text() : m_text;
}

void FakeComboBox::Settext(const std::string& value)
{
    m_text = value;
    if (hasFocus) {
        SetText(value);
    } else if (value.empty() && !m_placeholder.empty()) {
        show_placeholder();
    } else {
        SetTextColor(black);
        using_placeholder = false;
        SetText(value);
    }
}

void FakeComboBox::Setplaceholder(const std::string& value)
{
    m_placeholder = value;
    if (!hasFocus && using_placeholder)
        show_shortened_placeholder();
}

void FakeComboBox::SetplaceholderTextColor(fw::Color color)
{
    m_placeholderTextColor = color;
    if (!hasFocus && using_placeholder)
        SetTextColor(color);
}

std::string FakeComboBox::shortened_placeholder() const
{
    const int size = TextSize() > 0 ? static_cast<int>(TextSize()) : fw::default_text_size;
    return Variables::TruncateCenterOfString(m_placeholder, size, control_width, Bold());
}

void FakeComboBox::show_placeholder()
{
    SetTextColor(m_placeholderTextColor);
    using_placeholder = true;
    show_shortened_placeholder();
}

// From its beginning, as an unfocused field shows its text.
void FakeComboBox::show_shortened_placeholder()
{
    SetText(shortened_placeholder());
    SetSelStart(0);
}

int FakeComboBox::call_data_count_provider()
{
    return DataCountProvider ? DataCountProvider() : 0;
}

void FakeComboBox::call_data_item_provider(int index, FakeComboBox_MenuItem& item)
{
    DataItemProvider(index, item);
}

void FakeComboBox::call_data_header_provider(std::vector<std::string>& header)
{
    DataHeaderProvider(header);
}

void FakeComboBox::call_menu_handler(int index, const std::string& text)
{
    MenuHandler(index, text);
}

void FakeComboBox::call_HidingMenu()
{
    if (button_ref)
        button_ref->update();
    HidingMenu();
}

void FakeComboBox::show_menu()
{
    auto& globals = FakeComboBox_MenuGlobals::state();
    globals.combobox_ref = this;
    globals.cover_canvas = cover_canvas;
    globals.larger = false;
    globals.min_visible_items = 3;
    globals.max_visible_items = 6;
    globals.menu_padding_left = 1;
    globals.menu_padding_width = -1;
    globals.menu_spacing = 0;
    ShowingMenu();
    FakeComboBox_Menu().Show();
    if (button_ref)
        button_ref->update();
}

void FakeComboBox::select_all()
{
    SetSelStart(0);
    SetSelLength(static_cast<int>(fw::text::character_count(text())));
}

void FakeComboBox::menu_cut()
{
    if (SelText().empty())
        return;
    fw::Clipboard().SetText(SelText());
    added_text = false;
    replace_selection({});
}

void FakeComboBox::menu_clear()
{
    if (SelText().empty())
        return;
    added_text = false;
    replace_selection({});
}

void FakeComboBox::EditCut_Action() { menu_cut(); }
void FakeComboBox::EditClear_Action() { menu_clear(); }

void FakeComboBox::EditUndo_Action()
{
    close_open_drop_down();
    FocusEditField::EditUndo_Action();
}

void FakeComboBox::EditRedo_Action()
{
    close_open_drop_down();
    FocusEditField::EditRedo_Action();
}

void FakeComboBox::close_open_drop_down()
{
    if (FakeComboBox_MenuGlobals::state().opened)
        FakeComboBox_Menu().Close();
}

void FakeComboBox::bind_button(FakeComboBoxButton* button, bool from_button)
{
    button_ref = button;
    if (!from_button && button)
        button->bind_combobox(this, true);
}

void FakeComboBox::Setwidth(int width)
{
    control_width = width;
    update_field();
}

void FakeComboBox::update_field()
{
    FakeComboBoxButton* button = button_ref;
    const bool button_shown = !MenuButtonOnFocus || hasFocus;
    if (button_shown && button) {
        SetWidth(control_width - button->Width() + button->button_spacing + button->button_padding);
        button->SetLeft(Left() + control_width - button->Width() + button->button_padding);
        button->SetTop(Top() + button->button_padding_top);
        button->SetVisible(true);
        button->SetEnabled(Enabled());
    } else {
        SetWidth(control_width);
        if (button)
            button->SetVisible(false);
    }
    if (button && !Visible())
        button->SetVisible(false);
    if (!hasFocus && using_placeholder)
        show_shortened_placeholder();
    if (button && button->Visible())
        button->update();
}

void FakeComboBox::activate()
{
    if (button_ref)
        button_ref->activate();
}

void FakeComboBox::deactivate()
{
    if (button_ref)
        button_ref->deactivate();
}

void FakeComboBox::Setleft(int left)
{
    SetLeft(left);
    update_field();
}

void FakeComboBox::Settop(int top)
{
    SetTop(top);
    update_field();
}

void FakeComboBox::Setenabled(bool enabled)
{
    SetEnabled(enabled);
    update_field();
}

void FakeComboBox::Setvisible(bool visible)
{
    SetVisible(visible);
    update_field();
}

void FakeComboBox::Raise_Open()
{
    control_width = field_width();
    m_placeholderTextColor = fw::Color { 150, 150, 150 };
    FocusEditField::Raise_Open();
    update_field();
}

void FakeComboBox::Raise_Close()
{
    auto& globals = FakeComboBox_MenuGlobals::state();
    close_open_drop_down();
    if (globals.combobox_ref == this) {
        globals.combobox_ref = nullptr;
        globals.cover_canvas = nullptr;
    }
    cover_canvas = nullptr;
    focus_ring_ref = nullptr;
    button_ref = nullptr;
    FocusEditField::Raise_Close();
}

void FakeComboBox::Raise_GotFocus()
{
    if (focus_ring_ref) {
        focus_ring_ref->SetBounds(Left() - 3, Top() - 3, control_width + 6, Height() + 6);
        focus_ring_ref->update();
    }
    if (using_placeholder) {
        SetText({});
        SetTextColor(black);
    }
    FocusEditField::Raise_GotFocus();
    update_field();
}

void FakeComboBox::Raise_LostFocus()
{
    close_open_drop_down();
    if (focus_ring_ref)
        focus_ring_ref->SetTop(-10000);
    m_text = Text();
    using_placeholder = false;
    if (m_text.empty() && !m_placeholder.empty())
        show_placeholder();
    FocusEditField::Raise_LostFocus();
    update_field();
}

bool FakeComboBox::Raise_KeyDown(const std::string& key)
{
    const int code = key.empty() ? 0 : static_cast<unsigned char>(key[0]);
    if (FakeComboBox_MenuGlobals::state().opened || code == 31) {
        if (drop_down_key(code))
            return true;
    }
    if (FocusEditField::Raise_KeyDown(key))
        return true;
    if (code == 8 && !text().empty())
        added_text = false;
    if (code == 127 && SelStart() < static_cast<int>(fw::text::character_count(text())))
        added_text = false;
    return false;
}

// The keys that act on the drop-down; answers whether the key was used.
bool FakeComboBox::drop_down_key(int code)
{
    FakeComboBox_MenuWindow& drop_down = FakeComboBox_Menu();
    if (!FakeComboBox_MenuGlobals::state().opened) {
        show_menu();
        return true;
    }
    const int page = page_rows * drop_down.row_height();
    switch (code) {
    case 27:
        drop_down.cancel();
        return true;
    case 30:
        drop_down.select_previous_item();
        return true;
    case 31:
        drop_down.select_next_item();
        return true;
    case 11:
        drop_down.ScrollBar1_smoothValue(std::max(0, drop_down.ScrollBar1_Value() - page));
        return true;
    case 12:
        drop_down.ScrollBar1_smoothValue(std::min(drop_down.ScrollBar1_Maximum(), drop_down.ScrollBar1_Value() + page));
        return true;
    case 5:
        return false;
    case 1:
        drop_down.ScrollBar1_smoothValue(0);
        return true;
    case 4:
        drop_down.ScrollBar1_smoothValue(drop_down.ScrollBar1_Maximum());
        return true;
    default:
        break;
    }
    if (return_key_pressed(code)) {
        const int index = drop_down.selected_index();
        const std::vector<std::string> header = drop_down.header();
        if (index >= 0 && index < static_cast<int>(header.size()))
            call_menu_handler(index, header[static_cast<std::size_t>(index)]);
        drop_down.Close();
        return true;
    }
    drop_down.Close();
    return false;
}

void FakeComboBox::Raise_TextChange()
{
    FocusEditField::Raise_TextChange();
    added_text = true;
}

}
