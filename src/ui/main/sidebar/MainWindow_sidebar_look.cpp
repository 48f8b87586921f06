#include "ui/main/MainWindow.h"

#include "framework/gui/Graphics.h"
#include "model/ModelState.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/main/sidebar/SidebarRowLook.h"
#include "ui/toolkit/canvases/FocusCanvas.h"
#include "ui/toolkit/fields/FocusEditField.h"

namespace movarn::ui {

// The sidebar list's opening, focus, row backgrounds and name looks.

void MainWindow::ListBox1_Open()
{
    // The list's questions to the window that are no designed events:
    // where the inline editor stands and whether it has the keys, and when
    // a turning triangle must show in the status strip too.
    auto& list = control_as<MainSidebar>("ListBox1");
    list.InlineEditBox = [this, &list] {
        const FocusEditField& editor = NameField2();
        if (!editor.Visible() || state.editing.InlineEditMovie)
            return MainSidebar::EditBox {};
        return MainSidebar::EditBox { true, editor.Left() - list.Left(), editor.Top() - list.Top(), editor.Width(),
            editor.Height() };
    };
    list.InlineEditorFocused = [this] { return NameField2().hasFocus; };
    list.TriangleTurning = [this](bool at_once) { redraw_popup_strip(at_once); };
    list.update();
}

void MainWindow::ListBox1_GotFocus()
{
    ListBox1_focused();
    auto& list = control_as<MainSidebar>("ListBox1");
    if (list.Left() >= 0)
        return;
    // The list is slid out of the window: its stand-in takes the keys.
    if (Variables::state().MainWinOpen)
        control_as<FocusCanvas>("SidebarPopupFocus").SetFocus();
    else
        control_as<fw::Control>("MainCanvas").SetFocus();
}

void MainWindow::ListBox1_LostFocus()
{
    // A deactivated window keeps the list's look until it comes back.
    if (!state.activity.WindowActivated)
        return;
    auto& list = control_as<MainSidebar>("ListBox1");
    list.hasFocus = false;
    list.update();
}

bool MainWindow::ListBox1_CellTextPaint(fw::Graphics& g, int row, int /*x*/, int /*y*/)
{
    return set_row_text_look(g, control_as<MainSidebar>("ListBox1"), row);
}

bool MainWindow::ListBox1_CellBackgroundPaint(fw::Graphics& g, int row, int x, int y)
{
    const RowBackgroundWindow window { state.activity.WindowActivated,
        NameField2().hasFocus && !state.editing.InlineEditMovie, GetListColor() };
    return paint_row_background(g, control_as<MainSidebar>("ListBox1"), window, row, x, y);
}

}
