#include "ui/toolkit/fields/UnifiedTitle.h"

#include "framework/base/Saturate.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Window.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "ui/artwork/Artwork.h"
#include "ui/toolkit/Colors.h"
#include "ui/toolkit/fields/FieldsMainWindow.h"
#include "ui/toolkit/fields/FieldsOtherWindows.h"
#include "ui/toolkit/fields/FieldsPrefsWindow.h"
#include "ui/toolkit/menus/HCMenu.h"
#include "util/HelperState.h"
#include "util/TextFitting.h"

#include <charconv>

namespace movarn::ui {

namespace {

constexpr int libraries_pane = 4;

fw::Color shown(fw::Color colour, bool active)
{
    return active ? colour : Colors::disabled(colour);
}

}

void UnifiedTitle::setText(const std::string& s)
{
    text = s;
    fw::Picture scratch(1, 1);
    fw::Graphics& g = scratch.Graphics();
    g.SetTextSize(text_size);
    g.SetTextFont("System");
    text_width = fw::saturating_cast<int>(g.StringWidth(s));
}

std::string UnifiedTitle::shown_text() const
{
    return Variables::TruncateCenterOfString(text, text_size, Width() - right_padding() - 18, false);
}

void UnifiedTitle::Event_Paint(fw::Graphics& g)
{
    eventPaint(g, 0, 0);
}

void UnifiedTitle::eventPaint(fw::Graphics& g, int x, int y)
{
    const int width = Width();
    const int height = Height();
    const bool active = fields_main_window().WindowActivated();
    if (isLibraryChooser) {
        if (pushed) {
            g.SetForeColor(fw::Color { 175, 175, 175 });
            g.FillRoundRect(x, y, width, height, height, height);
        } else if (hover && active) {
            g.SetForeColor(fw::Color { 185, 185, 185 });
            g.FillRoundRect(x, y, width, height, height, height);
        }
    }
    g.SetTextSize(text_size);
    g.SetTextFont("System");
    g.SetBold(false);
    const std::string fitted = shown_text();
    if (isLibraryChooser) {
        text_left = 10;
        if (!arrow_pic) {
            if (const fw::Picture shape = artwork::SortArrowMaskReversed()) {
                arrow_pic = fw::NewPicture(shape.Width(), shape.Height(), 32);
                arrow_pic.Graphics().SetForeColor(fw::Color { 0, 0, 0 });
                arrow_pic.Graphics().FillRect(0, 0, shape.Width(), shape.Height());
                arrow_pic.Mask().Graphics().DrawPicture(shape, 0, 0);
            }
        }
        if (arrow_pic)
            g.DrawPicture(arrow_pic, x + width - 16, y + 9);
    } else {
        text_left = fw::saturating_cast<int>(width / 2.0 - g.StringWidth(fitted) / 2);
    }
    const double baseline = y + height / 2.0 + g.TextHeight() / 3.0;
    g.SetForeColor(shown(fw::Color { 227, 227, 227 }, active));
    g.DrawString(fitted, x + text_left, fw::saturating_cast<int>(baseline + 1));
    g.SetForeColor(shown(fw::Color { 54, 54, 54 }, active));
    g.DrawString(fitted, x + text_left, fw::saturating_cast<int>(baseline));
}

void UnifiedTitle::Event_MouseEnter()
{
    if (isLibraryChooser) {
        hover = true;
        Refresh();
    }
    FixedCanvas::Event_MouseEnter();
}

void UnifiedTitle::Event_MouseExit()
{
    if (isLibraryChooser) {
        hover = false;
        Refresh();
    }
    FixedCanvas::Event_MouseExit();
}

void UnifiedTitle::open_libraries_pane()
{
    FieldsPrefsWindow& prefs = fields_prefs_window();
    if (Variables::helpers().PrefsWinOpen) {
        prefs.Show();
        if (prefs.Toolbar_index() != libraries_pane) {
            prefs.Toolbar_setIndex(libraries_pane);
            prefs.switch_to_pane(libraries_pane);
        }
    } else {
        prefs.SetPrefPaneOpen(libraries_pane);
        prefs.Show();
    }
}

bool UnifiedTitle::Event_MouseDown(int /*x*/, int /*y*/)
{
    if (note_contextual_click() || !isLibraryChooser)
        return false;
    if (fw::Keyboard::AsyncOptionKey()) {
        open_libraries_pane();
        return true;
    }
    pushed = true;
    Refresh();
    const auto& state = Variables::state();
    HCMenu menu;
    menu.FontSize = text_size;
    for (std::size_t i = 0; i < state.LibraryData.size(); ++i) {
        menu.AddItem(state.LibraryData[i] ? state.LibraryData[i]->name : std::string());
        menu.Items.back()->UserData = std::to_string(i);
        if (state.LibraryData[i] && state.LibraryData[i] == state.LibraryCurrent) {
            menu.Items.back()->Checked = true;
            menu.SelectedItem = static_cast<int>(i);
        }
    }
    menu.AddItem("-");
    menu.AddItem("Rename...");
    menu.Items.back()->UserData = std::string("-1");
    const fw::Window* window = Window();
    const int left = (window ? window->Left() : 0) + Left() + text_left - 21;
    const int top = (window ? window->Top() : 0) + Top();
    if (HCMenu* chosen = menu.Open(left, top, Window())) {
        const ConItem& item = *chosen->Items[static_cast<std::size_t>(chosen->SelectedItem)];
        if (!item.Checked) {
            const auto* number = std::any_cast<std::string>(&item.UserData);
            int value = 0;
            if (number && std::from_chars(number->data(), number->data() + number->size(), value).ec == std::errc()) {
                if (value == -1) {
                    open_libraries_pane();
                    fields_prefs_window().LibraryNameField_edit();
                } else {
                    fields_other_windows().test_switch_to_library(value);
                }
            }
        }
    }
    pushed = false;
    Refresh();
    return true;
}

}
