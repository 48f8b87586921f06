#include "ui/toolkit/controls/GrayPopupMenu.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/Window.h"
#include "ui/artwork/Artwork.h"
#include "ui/toolkit/CurrentPage.h"
#include "ui/toolkit/menus/HCMenu.h"
#include "util/TextFitting.h"

#include <charconv>

namespace movarn::ui {

namespace {

constexpr int cap = 20;
constexpr int text_size = 11;
// Room the menu keeps right of row 0's text, and more with a submenu arrow.
constexpr int menu_width_less = 45;
constexpr int submenu_arrow_room = 37;

std::string text_of(const std::any& value)
{
    const auto* text = std::any_cast<std::string>(&value);
    return text ? *text : std::string();
}

bool has_submenu(const ConItem& item)
{
    return item.Hierarchical && item.HierMenu;
}

// Three slices: the left cap, the one column at x = 20 stretched, the right cap.
void draw_three_slices(fw::Graphics& g, const fw::Picture& picture, int width)
{
    if (!picture)
        return;
    g.DrawPicture(picture, 0, 0, cap, GrayPopupMenu::face_height, 0, 0, cap, GrayPopupMenu::face_height);
    g.DrawPicture(picture, cap, 0, width - 2 * cap, GrayPopupMenu::face_height, cap, 0, 1, GrayPopupMenu::face_height);
    g.DrawPicture(picture, width - cap, 0, cap, GrayPopupMenu::face_height, picture.Width() - cap, 0, cap,
        GrayPopupMenu::face_height);
}

}

void GrayPopupMenu::Event_Open()
{
    pop_menu = std::make_shared<HCMenu>();
    pop_menu->FontSize = text_size;
    pop_menu->UserData = std::string();
    parent_index = 0;
    child_index = 0;
    p = fw::Picture(1, 1);
    p.Graphics().SetTextSize(text_size);
    initial_width = Width();
    FixedCanvas::Event_Open();
}

int GrayPopupMenu::listCount() const
{
    return pop_menu ? static_cast<int>(pop_menu->Items.size()) : 0;
}

void GrayPopupMenu::addRow(const std::string& text, const std::string& tag, int parent)
{
    if (!pop_menu)
        return;
    if (parent == -1) {
        auto item = std::make_shared<ConItem>(text);
        item->UserData = tag;
        pop_menu->Items.push_back(item);
        parent_items.push_back(text);
        custom_menu.push_back(false);
        return;
    }
    if (!is_row(parent))
        return;
    ConItem& row = *pop_menu->Items[static_cast<std::size_t>(parent)];
    row.Hierarchical = true;
    if (!row.HierMenu) {
        row.HierMenu = std::make_shared<HCMenu>();
        row.HierMenu->FontSize = pop_menu->FontSize;
        row.HierMenu->UserData = std::to_string(parent);
        row.HierSelectable = true;
    }
    auto item = std::make_shared<ConItem>(text);
    item->UserData = tag;
    row.HierMenu->Items.push_back(item);
}

void GrayPopupMenu::setListIndex(int row, int child)
{
    parent_index = row;
    child_index = child;
    Change();
    update();
}

std::string GrayPopupMenu::list(int row) const
{
    return is_row(row) ? pop_menu->Items[static_cast<std::size_t>(row)]->Text : std::string();
}

void GrayPopupMenu::swap_text_and_tags()
{
    showing_tags = !showing_tags;
    update();
}

bool GrayPopupMenu::rowVisible(int row) const
{
    return is_row(row) && pop_menu->Items[static_cast<std::size_t>(row)]->Visible;
}

void GrayPopupMenu::SetrowVisible(int row, bool visible)
{
    if (is_row(row))
        pop_menu->Items[static_cast<std::size_t>(row)]->Visible = visible;
}

void GrayPopupMenu::activate()
{
    activated2 = true;
    update();
}

void GrayPopupMenu::deactivate()
{
    activated2 = false;
    update();
}

std::string GrayPopupMenu::face_text() const
{
    if (!is_row(parent_index))
        return {};
    const auto row = static_cast<std::size_t>(parent_index);
    const ConItem& item = *pop_menu->Items[row];
    std::string text = showing_tags ? text_of(item.UserData) : parent_items[row];
    if (has_submenu(item) && !custom_menu[row] && child_index >= 0
        && child_index < static_cast<int>(item.HierMenu->Items.size()))
        text += " (" + item.HierMenu->Items[static_cast<std::size_t>(child_index)]->Text + ")";
    return text;
}

void GrayPopupMenu::update()
{
    if (!Visible() || !on_current_page(*this))
        return;
    const int width = Width();
    const int height = Height();
    // Made anew when the control's size changed, so a widened control keeps
    // its right cap.
    if (!back_pic || back_pic.Width() != width || back_pic.Height() != height)
        back_pic = fw::NewPicture(width, height, 32);
    fw::Graphics& g = back_pic.Graphics();
    fw::Graphics& mask = back_pic.Mask().Graphics();
    g.SetUseOldRenderer(true);
    mask.SetUseOldRenderer(true);
    const bool active = activated2 && Enabled();
    const bool flat = must_mouse_over && !moused_over;
    fw::Graphics* text_target = &g;
    if (flat) {
        fw::Color colour;
        if (active)
            colour = inverted ? (gray_text ? fw::Color { 113, 113, 113 } : fw::Color { 0, 0, 0 }) : fw::Color { 90, 90, 90 };
        else
            colour = inverted ? fw::Color { 120, 120, 120 } : fw::Color { 160, 160, 160 };
        g.SetForeColor(colour);
        g.FillRect(0, 0, width, height);
        mask.SetForeColor(fw::Color { 255, 255, 255 });
        mask.FillRect(0, 0, width, height);
        mask.SetForeColor(fw::Color { 0, 0, 0 });
        text_target = &mask;
    } else {
        const fw::Picture face = inverted ? (pushed ? artwork::dark_popup_menu_pushed() : artwork::dark_popup_menu())
                                          : (pushed ? artwork::gray_popup_menu_pushed() : artwork::gray_popup_menu());
        draw_three_slices(g, face, width);
        draw_three_slices(mask, inverted ? artwork::dark_popup_menu_mask() : artwork::gray_popup_menu_mask(), width);
        if (active)
            g.SetForeColor(inverted ? fw::Color { 255, 255, 255 } : fw::Color { 90, 90, 90 });
        else
            g.SetForeColor(inverted ? fw::Color { 180, 180, 180 } : fw::Color { 160, 160, 160 });
    }
    fw::Graphics& t = *text_target;
    t.SetUseOldRenderer(false);
    t.SetTextFont("System");
    t.SetTextSize(text_size);
    t.SetBold(false);
    t.DrawString(Variables::TruncateString(face_text(), width - 22, text_size, false), 8, 12);
    t.SetUseOldRenderer(true);
    if (flat) {
        if (const fw::Picture arrows = artwork::dark_popup_menu_triangles_mask())
            mask.DrawPicture(arrows, width - 12, 3);
    }
    SetBackdrop(back_pic);
}

void GrayPopupMenu::Event_MouseEnter()
{
    if (must_mouse_over) {
        moused_over = true;
        update();
    }
    FixedCanvas::Event_MouseEnter();
}

void GrayPopupMenu::Event_MouseExit()
{
    if (must_mouse_over) {
        moused_over = false;
        update();
    }
    FixedCanvas::Event_MouseExit();
}

void GrayPopupMenu::pad_first_row()
{
    ConItem& first = *pop_menu->Items.front();
    const int target = Width() - menu_width_less - (has_submenu(first) ? submenu_arrow_room : 0);
    std::string padded = parent_items.front();
    const fw::Graphics& g = p.Graphics();
    while (g.StringWidth(padded) < target)
        padded += ' ';
    first.Text = padded;
}

void GrayPopupMenu::set_check_marks()
{
    for (int row = listCount() - 1; row >= 0; --row) {
        const auto index = static_cast<std::size_t>(row);
        ConItem& item = *pop_menu->Items[index];
        const bool current = row == parent_index;
        item.Checked = current;
        if (has_submenu(item) && !custom_menu[index]) {
            const auto& children = item.HierMenu->Items;
            for (std::size_t child = 0; child < children.size(); ++child)
                children[child]->Checked = current && static_cast<int>(child) == child_index;
        }
        if (custom_menu[index])
            SetupCustomMenu(row);
    }
}

bool GrayPopupMenu::Event_MouseDown(int /*x*/, int /*y*/)
{
    if (note_contextual_click())
        return false;
    if (listCount() == 0)
        return false;
    pushed = true;
    update();
    Refresh();
    pad_first_row();
    set_check_marks();
    int selected = -1;
    if (is_row(parent_index)) {
        selected = parent_index;
        for (int row = 0; row < parent_index; ++row) {
            if (!pop_menu->Items[static_cast<std::size_t>(row)]->Visible)
                --selected;
        }
    }
    pop_menu->SelectedItem = selected;
    const fw::Window* window = Window();
    const int x = (window ? window->Left() : 0) + Left() - 13;
    const int y = (window ? window->Top() : 0) + Top();
    int shown_position = 0;
    if (HCMenu* chosen = pop_menu->Open(x, y, Window(), shown_position))
        apply_choice(*chosen, shown_position);
    pushed = false;
    update();
    return false;
}

void GrayPopupMenu::apply_choice(HCMenu& chosen, int shown_position)
{
    const std::string owner_row = text_of(chosen.UserData);
    if (!owner_row.empty()) {
        int row = -1;
        std::from_chars(owner_row.data(), owner_row.data() + owner_row.size(), row);
        if (!is_row(row))
            return;
        parent_index = row;
        if (custom_menu[static_cast<std::size_t>(row)]) {
            child_index = -1;
            HandleCustomMenu(parent_index, chosen.SelectedItem);
        } else {
            child_index = chosen.SelectedItem;
        }
        Change();
        return;
    }
    int visible = 0;
    int row = -1;
    for (int at = 0; at < listCount(); ++at) {
        if (pop_menu->Items[static_cast<std::size_t>(at)]->Visible && ++visible == shown_position) {
            row = at;
            break;
        }
    }
    if (row < 0)
        return;
    if (row != parent_index) {
        parent_index = row;
        if (custom_menu[static_cast<std::size_t>(row)])
            child_index = -1;
        else
            child_index = SelectDefaultItem ? SelectDefaultItem(parent_index) : 0;
    }
    Change();
}

}
