#include "ui/main/MainWindow.h"

#include "framework/gui/Graphics.h"
#include "model/CellRecords.h"
#include "ui/toolkit/fields/FocusEditField.h"

#include <algorithm>

namespace movarn::ui {

// The info pane's name field and the inline editors, and the framed look
// drawn around a field being edited.

FocusEditField& MainWindow::NameField() const
{
    return control_as<FocusEditField>("NameField", 0);
}

FocusEditField& MainWindow::NameField2() const
{
    const auto& edited = state.editing.InlineEditProperty;
    const bool wraps = edited && edited->max_height > 0;
    return control_as<FocusEditField>("NameField", wraps ? 2 : 1);
}

void MainWindow::DrawShadowField(fw::Graphics& g, int left, int top, int width, int height)
{
    DrawShadow(g, fw::grey(255), 5, 20, left - 2, top - 2, width + 4, height + 2);
    g.SetForeColor(fw::grey(255));
    g.FillRect(left - 2, top - 2, width + 4, height + 3);
    g.SetForeColor(fw::grey(170));
    g.DrawRect(left - 2, top - 2, width + 4, height + 3);
}

void MainWindow::DrawShadow(fw::Graphics& g, fw::Color colour, int start, int step, int x, int y, int width,
    int height)
{
    for (int ring = 1; ring <= 6; ++ring) {
        const int darker = std::max(start + (ring - 1) * step, 0);
        g.SetForeColor(fw::RGB(colour.red - darker, colour.green - darker, colour.blue - darker));
        g.FillRoundRect(x + ring - 4, y + ring - 1, width - 2 * ring + 8, height - 2 * ring + 6, 7, 7);
    }
}

}
