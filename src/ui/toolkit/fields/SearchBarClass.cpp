#include "ui/toolkit/fields/SearchBarClass.h"

#include "framework/base/Saturate.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/Graphics.h"
#include "model/ModelState.h"
#include "ui/artwork/Artwork.h"
#include "ui/toolkit/fields/FieldsMainWindow.h"
#include "ui/toolkit/fields/FieldsSmartWindow.h"

namespace movarn::ui {

namespace {

constexpr int face_padding = 8;
constexpr int button_gap = 16;
constexpr int first_label = 12;
constexpr int save_reserve = 53;
constexpr int face_top = 5;
constexpr int label_baseline = 17;
constexpr int text_size = 11;

int label_width(const std::string& label)
{
    fw::Picture scratch(1, 1);
    fw::Graphics& g = scratch.Graphics();
    g.SetTextSize(text_size);
    g.SetBold(true);
    return fw::saturating_cast<int>(g.StringWidth(label));
}

struct Face {
    fw::Picture left;
    fw::Picture middle;
    fw::Picture right;
    fw::Picture classic_middle;
};

Face pushed_face()
{
    return { artwork::DarkSearchBarPushedLeft(), artwork::DarkSearchBarPushedMiddle(), artwork::DarkSearchBarPushedRight(),
        artwork::SearchBarPushedMiddle() };
}

Face selected_face()
{
    return { artwork::DarkSearchBarSelectedLeft(), artwork::DarkSearchBarSelectedMiddle(),
        artwork::DarkSearchBarSelectedRight(), artwork::SearchBarSelectedMiddle() };
}

Face hover_face()
{
    return { artwork::DarkSearchBarHighlightLeft(), artwork::DarkSearchBarHighlightMiddle(),
        artwork::DarkSearchBarHighlightRight(), artwork::SearchBarHighlightMiddle() };
}

void draw_face(fw::Graphics& g, const Face& face, int left, int width)
{
    if (face.left)
        g.DrawPicture(face.left, left - face_padding, face_top);
    if (face.right)
        g.DrawPicture(face.right, left + width, face_top);
    if (face.middle && face.classic_middle)
        g.DrawPicture(face.middle, left, face_top, width, face.classic_middle.Height(), 0, 0, face.classic_middle.Width(),
            face.classic_middle.Height());
}

}

void SearchBarClass::Event_Open()
{
    margin = first_margin;
    mouseOverIndex = -1;
    activated2 = true;
    height_alloc = 0;
    UpdateCanvas::Event_Open();
}

void SearchBarClass::addButton(const std::string& label)
{
    const int width = label_width(label);
    names.push_back(label);
    sizes.push_back(width);
    totalsize += width + button_gap;
    (ipod_mode ? ipod_names : norm_names).push_back(label);
    (ipod_mode ? ipod_sizes : norm_sizes).push_back(width);
    RefreshMe();
}

double SearchBarClass::label_position(int index) const
{
    double position = margin + first_label;
    for (int i = 0; i < index && i < static_cast<int>(sizes.size()); ++i)
        position += sizes[static_cast<std::size_t>(i)] + button_gap + margin;
    return position;
}

int SearchBarClass::getChosenButton(int x, int y) const
{
    if (y < 4 || y > Height() - 4)
        return -1;
    for (int i = 0; i < static_cast<int>(sizes.size()); ++i) {
        const double position = label_position(i);
        if (position - face_padding < x && x < position + sizes[static_cast<std::size_t>(i)] + face_padding)
            return i;
    }
    return -1;
}

bool SearchBarClass::in_save_button(int x, int y) const
{
    const int width = Width();
    return x >= width - 56 && x <= width - 10 && y >= 4 && y <= Height() - 4;
}

void SearchBarClass::setwidth(int width)
{
    if (width != Width())
        SetWidth(width);
    margin = first_margin;
    const int reserve = save_button_visible ? save_reserve : 0;
    const auto count = static_cast<int>(names.size());
    if (count > 0 && width < totalsize + first_label + 6 * count + reserve)
        margin = static_cast<double>(width - reserve - totalsize - first_label) / count;
    RefreshMe();
}

void SearchBarClass::set_ipod_mode(bool on)
{
    if (on == ipod_mode)
        return;
    ipod_mode = on;
    names.clear();
    sizes.clear();
    totalsize = 0;
    selectedIndex = on ? ipod_selected_index : norm_selected_index;
    const auto& set_names = on ? ipod_names : norm_names;
    const auto& set_sizes = on ? ipod_sizes : norm_sizes;
    for (std::size_t i = 0; i < set_names.size(); ++i) {
        names.push_back(set_names[i]);
        sizes.push_back(set_sizes[i]);
        totalsize += set_sizes[i] + button_gap;
    }
    setwidth(Width());
    RefreshMe();
}

void SearchBarClass::set_selected_index(int index)
{
    selectedIndex = index;
    (ipod_mode ? ipod_selected_index : norm_selected_index) = index;
}

void SearchBarClass::set_save_button_visibility(bool visible)
{
    if (visible == save_button_visible)
        return;
    save_button_visible = visible;
    RefreshMe();
}

void SearchBarClass::deactivate()
{
    activated2 = false;
    RefreshMe();
}

void SearchBarClass::activate()
{
    activated2 = true;
    RefreshMe();
}

void SearchBarClass::Event_PaintContent(fw::Graphics& g)
{
    update(g);
}

void SearchBarClass::update(fw::Graphics& g)
{
    if (!Visible())
        return;
    const int width = Width();
    const int height = Height();
    g.SetUseOldRenderer(true);
    if (const fw::Picture background = artwork::DarkSearchBarBackground())
        g.DrawPicture(background, 0, 1, width, background.Height(), 0, 0, 1, background.Height());
    g.SetForeColor(fields_main_window().BackRect_TopLeftColor());
    g.DrawRect(0, 0, width, height);
    if (Variables::state().ViewType == 1) {
        g.SetForeColor(fw::Color { 50, 50, 50 });
        g.DrawLine(0, height - 1, width, height - 1);
    }
    g.SetTextFont("System");
    g.SetTextSize(text_size);
    g.SetBold(true);
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        const int left = fw::saturating_cast<int>(label_position(i));
        const int label = sizes[static_cast<std::size_t>(i)];
        if (buttonDown && i == mouseOverIndex)
            draw_face(g, pushed_face(), left, label);
        else if (i == selectedIndex)
            draw_face(g, selected_face(), left, label);
        else if (i == mouseOverIndex)
            draw_face(g, hover_face(), left, label);
        g.SetUseOldRenderer(false);
        g.SetForeColor(fw::Color { 255, 255, 255 });
        g.DrawString(names[static_cast<std::size_t>(i)], left, label_baseline);
        g.SetUseOldRenderer(true);
    }
    if (!ipod_mode && save_button_visible) {
        const fw::Picture save = saveDown ? artwork::savebuttondarkpushed() : artwork::savebuttondark();
        if (save)
            g.DrawPicture(save, width - 58, face_top);
        g.SetBold(false);
        g.SetUseOldRenderer(false);
        g.SetForeColor(activated2 ? fw::Color { 255, 255, 255 } : fw::Color { 180, 180, 180 });
        const double label = g.StringWidth("Save");
        g.DrawString("Save", fw::saturating_cast<int>(width - 33 - label / 2), label_baseline);
        g.SetUseOldRenderer(true);
    }
}

void SearchBarClass::Event_MouseMove(int x, int y)
{
    const auto count = static_cast<double>(names.size());
    if (x >= margin + first_label && x <= totalsize + first_label + margin * count) {
        const int hovered = getChosenButton(x, y);
        if (hovered != mouseOverIndex) {
            mouseOverIndex = hovered;
            RefreshMe();
        }
    } else if (mouseOverIndex >= 0) {
        mouseOverIndex = -1;
        RefreshMe();
    }
    UpdateCanvas::Event_MouseMove(x, y);
}

void SearchBarClass::Event_MouseExit()
{
    if (mouseOverIndex >= 0) {
        mouseOverIndex = -1;
        RefreshMe();
    }
    UpdateCanvas::Event_MouseExit();
}

bool SearchBarClass::Event_MouseDown(int x, int y)
{
    if (note_contextual_click())
        return false;
    FieldsMainWindow& main = fields_main_window();
    if (main.MainCanvas_Visible())
        main.MainCanvas_SetFocus();
    savepushed = false;
    if (save_button_visible && in_save_button(x, y)) {
        if (ipod_mode)
            return false;
        savepushed = true;
        saveDown = true;
        RefreshMe();
        return true;
    }
    mouseOverIndex = getChosenButton(x, y);
    if (mouseOverIndex < 0)
        return false;
    buttonDown = true;
    buttonDownIndex = mouseOverIndex;
    RefreshMe();
    return true;
}

void SearchBarClass::Event_MouseDrag(int x, int y)
{
    if (savepushed) {
        const bool inside = in_save_button(x, y);
        if (inside != saveDown) {
            saveDown = inside;
            RefreshMe();
        }
        return;
    }
    if (!buttonDown)
        return;
    const int under = getChosenButton(x, y);
    if (under != buttonDownIndex || (mouseOverIndex == -1 && under >= 0)) {
        const int shown = under == buttonDownIndex ? under : -1;
        if (shown != mouseOverIndex) {
            mouseOverIndex = shown;
            RefreshMe();
        }
    }
}

void SearchBarClass::Event_MouseUp(int x, int y)
{
    FieldsMainWindow& main = fields_main_window();
    if (savepushed && saveDown) {
        const auto& rows = Variables::state().MovieData;
        if (!rows.empty() && main.ListBox1_listIndex() == static_cast<int>(rows.size()) - 1)
            fw::Beep();
        else
            fields_smart_window().new_from_search();
    } else if (buttonDown && mouseOverIndex >= 0 && mouseOverIndex != selectedIndex) {
        set_selected_index(mouseOverIndex);
        if (!main.CurrentSearch().empty()) {
            main.GetNewSearch();
            main.SearchTimer_Off();
        }
    }
    saveDown = false;
    savepushed = false;
    buttonDown = false;
    mouseOverIndex = getChosenButton(x, y);
    RefreshMe();
}

}
