#include "ui/main/MainWindow.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "store/Settings.h"
#include "ui/artwork/Artwork.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/main/sidebar/SidebarLaterServices.h"
#include "ui/toolkit/Colors.h"
#include "ui/toolkit/canvases/FixedCanvas.h"
#include "ui/toolkit/canvases/FocusCanvas.h"

namespace movarn::ui {

// The status strip under the browser and its popup, which stands for the
// sidebar: the selected row's icon and name, a menu of the rows, and the
// sidebar's keys while it has the focus.

namespace {

    [[nodiscard]] const model::MovieDatabase* row_at(std::int32_t row)
    {
        const auto& rows = Variables::state().MovieData;
        if (row < 0 || static_cast<std::size_t>(row) >= rows.size())
            return nullptr;
        return rows[static_cast<std::size_t>(row)].get();
    }

}

bool MainWindow::popup_shows_triangle() const
{
    const auto& list = control_as<MainSidebar>("ListBox1");
    return sidebar_collapsed() && control_as<FocusCanvas>("SidebarPopupFocus").hasFocus
        && list.shows_triangle(list.listIndex());
}

void MainWindow::redraw_popup_strip(bool at_once)
{
    if (!sidebar_collapsed() || !control_as<FocusCanvas>("SidebarPopupFocus").hasFocus)
        return;
    auto& strip = control_as<fw::Control>("InfoText1");
    if (at_once)
        strip.Refresh();
    else
        strip.Invalidate();
}

void MainWindow::InfoText1_Paint(fw::Graphics& g)
{
    const auto& list = control_as<MainSidebar>("ListBox1");
    const int popup_width = control_as<fw::Control>("SidebarPopupFocus").Width();
    const std::int32_t selected = list.listIndex();
    const model::MovieDatabase* row = row_at(selected);
    const bool active = state.activity.WindowActivated;

    g.SetUseOldRenderer(true);
    int x = 0;
    if (row && popup_shows_triangle()) {
        const Variables::StartAssets& assets = Variables::start_assets();
        const fw::Picture& triangle = selected == list.transitioning ? assets.Disclosure2
            : row->expanded                                         ? assets.Disclosure3
                                                                    : assets.Disclosure1;
        if (triangle)
            g.DrawPicture(triangle, 0, 5);
        x = 13;
    }
    if (row && row->pic) {
        const bool own_colours = sidebar_collapsed() && !Variables::settings().GrayIcons;
        g.DrawPicture(own_colours ? *row->pic : list.replaceRowPicture(*row->pic, selected), x - 1, 1);
    }

    const std::string name = row ? row->name : std::string();
    const std::string& status = state.info_pane.InfoText1Text;
    g.SetTextSize(11);
    g.SetUseOldRenderer(false);
    // A light copy one pixel lower engraves the text.
    for (const auto& [colour, baseline] : { std::pair { fw::RGB(227, 227, 227), 16 }, std::pair { fw::RGB(54, 54, 54), 15 } }) {
        g.SetForeColor(active ? colour : Colors::disabled(colour));
        g.DrawString(name, x + 21, baseline);
        g.DrawString(status, popup_width + 4, baseline);
    }

    g.SetUseOldRenderer(true);
    const fw::Picture& glyph = state.sidebar.SidebarPopupPic;
    const fw::Picture triangles = artwork::dark_popup_menu_triangles_mask();
    if (glyph && triangles)
        g.DrawPicture(glyph, popup_width - 13, 6, triangles.Width(), triangles.Height(), 3, 0, triangles.Width(),
            triangles.Height());
}

void MainWindow::SidebarPopupFocus_Open()
{
    fw::Picture glyph(10, 10);
    fw::Graphics& g = glyph.Graphics();
    g.SetUseOldRenderer(true);
    g.SetForeColor(fw::RGB(0, 0, 0));
    g.FillRect(0, 0, 3, 3);
    g.SetForeColor(fw::RGB(100, 100, 100));
    g.FillRect(3, 0, 7, 10);
    fw::Graphics& mask = glyph.Mask().Graphics();
    mask.SetUseOldRenderer(true);
    mask.SetForeColor(fw::grey(200));
    mask.FillRect(0, 0, 3, 3);
    if (const fw::Picture triangles = artwork::dark_popup_menu_triangles_mask())
        mask.DrawPicture(triangles, 3, 0);
    state.sidebar.SidebarPopupPic = glyph;
}

void MainWindow::SidebarPopupFocus_Paint(fw::Graphics& g)
{
    const fw::Picture& glyph = state.sidebar.SidebarPopupPic;
    if (!state.sidebar.SidebarPopupMouseOver || !glyph)
        return;
    const auto& popup = control_as<fw::Control>("SidebarPopupFocus");
    g.DrawPicture(glyph, 0, 0, popup.Width(), popup.Height(), 0, 0, 1, 1);
}

void MainWindow::SidebarPopupFocus_MouseEnter()
{
    state.sidebar.SidebarPopupMouseOver = true;
    control_as<fw::Control>("SidebarPopupFocus").Invalidate();
}

void MainWindow::SidebarPopupFocus_MouseExit()
{
    state.sidebar.SidebarPopupMouseOver = false;
    control_as<fw::Control>("SidebarPopupFocus").Invalidate();
}

bool MainWindow::SidebarPopupFocus_MouseDown(int /*x*/, int /*y*/)
{
    sidebar_later().ShowSidebarMenu();
    return true;
}

bool MainWindow::SidebarPopupFocus_KeyDown(const std::string& key)
{
    return control_as<MainSidebar>("ListBox1").handleKeyPress(key);
}

void MainWindow::SidebarPopupFocus_GotFocus()
{
    ListBox1_focused();
    control_as<MainSidebar>("ListBox1").hasFocus = true;
    UpdateInfoText1();
}

void MainWindow::SidebarPopupFocus_LostFocus()
{
    UpdateInfoText1();
}

}
