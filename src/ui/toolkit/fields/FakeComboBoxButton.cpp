#include "ui/toolkit/fields/FakeComboBoxButton.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/Window.h"
#include "ui/artwork/Artwork.h"
#include "ui/toolkit/fields/FakeComboBox.h"
#include "ui/toolkit/fields/FakeComboBox_Menu.h"
#include "util/HelperState.h"

namespace movarn::ui {

void FakeComboBoxButton::bind_combobox(FakeComboBox* box, bool from_field)
{
    box_ref = box;
    if (!from_field && box)
        box->bind_button(this, true);
}

void FakeComboBoxButton::activate()
{
    activated2 = true;
    update();
}

void FakeComboBoxButton::deactivate()
{
    activated2 = false;
    update();
}

bool FakeComboBoxButton::Event_MouseDown(int /*x*/, int /*y*/)
{
    if (note_contextual_click())
        return false;
    if (!box_ref)
        return true;
    box_ref->SetFocus();
    opened_menu = false;
    auto& globals = FakeComboBox_MenuGlobals::state();
    if (globals.opened) {
        const bool own = globals.combobox_ref == box_ref;
        FakeComboBox_Menu().Close();
        if (own)
            return true;
    }
    box_ref->show_menu();
    opened_menu = true;
    opened_menu_start_time = now_seconds();
    return true;
}

void FakeComboBoxButton::Event_MouseDrag(int x, int y)
{
    if (!box_ref || !opened_menu)
        return;
    FakeComboBox_MenuWindow& drop_down = FakeComboBox_Menu();
    const int window_top = Window() ? Window()->Top() : 0;
    drop_down.select_menu_item(x + Left() - box_ref->Left(), y + Top() + window_top - drop_down.Top());
}

void FakeComboBoxButton::Event_MouseUp(int x, int y)
{
    if (!box_ref || !opened_menu || !FakeComboBox_MenuGlobals::state().opened)
        return;
    FakeComboBox_MenuWindow& drop_down = FakeComboBox_Menu();
    if (drop_down.menu_selected() || now_seconds() - opened_menu_start_time > quick_click_seconds)
        drop_down.mouse_up_action(x, y);
}

void FakeComboBoxButton::Event_Close()
{
    box_ref = nullptr;
    Canvas_updater::Event_Close();
}

void FakeComboBoxButton::Event_Update(fw::Picture& picture)
{
    fw::Graphics& g = picture.Graphics();
    fw::Graphics& m = picture.Mask().Graphics();
    g.SetUseOldRenderer(false);
    m.SetUseOldRenderer(false);
    const auto& globals = FakeComboBox_MenuGlobals::state();
    const bool active = activated2 && Enabled();
    const bool opened = active && box_ref && globals.opened && globals.combobox_ref == box_ref;
    const bool graphite = Variables::helpers().AppleGraphite;
    fw::Picture look;
    fw::Picture mask;
    if (opened) {
        if (DrawOpened && DrawOpened(g, m))
            return;
        look = graphite ? artwork::ComboBoxOpenedGraphiteYosemite() : artwork::ComboBoxOpenedBlueYosemite();
        mask = artwork::ComboBoxOpenedMaskYosemite();
    } else if (active) {
        if (DrawActive && DrawActive(g, m))
            return;
        look = graphite ? artwork::ComboBoxActiveGraphiteYosemite() : artwork::ComboBoxActiveBlueYosemite();
        mask = artwork::ComboBoxActiveMaskYosemite();
    } else {
        if (DrawInactive && DrawInactive(g, m))
            return;
        look = artwork::ComboBoxInactivePicYosemite();
        mask = artwork::ComboBoxInactiveMaskYosemite();
    }
    g.SetUseOldRenderer(true);
    m.SetUseOldRenderer(true);
    if (look)
        g.DrawPicture(look, 0, 0);
    if (mask)
        m.DrawPicture(mask, 0, 0);
}

}
