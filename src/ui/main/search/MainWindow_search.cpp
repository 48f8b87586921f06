#include "ui/main/MainWindow.h"

#include "framework/gui/Graphics.h"
#include "framework/runtime/Timer.h"
#include "ui/toolkit/fields/FocusEditField.h"

namespace movarn::ui {

// Search and sort: the handlers of the controls that belong to it.

bool MainWindow::SearchCanvas_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::SearchCanvas_MouseDrag(int /*x*/, int /*y*/)
{
    // FIXME: later
}

void MainWindow::SearchCanvas_MouseUp(int /*x*/, int /*y*/)
{
    // FIXME: later
}

void MainWindow::SearchCanvas_Paint(fw::Graphics& /*g*/)
{
    // FIXME: later
}

bool MainWindow::SearchField_KeyDown(const std::string& /*key*/)
{
    // FIXME: later
    return false;
}

void MainWindow::SearchField_GotFocus()
{
    // FIXME: later
}

void MainWindow::SearchField_LostFocus()
{
    // FIXME: later
}

void MainWindow::SearchField_TextChange()
{
    // FIXME: later
}

void MainWindow::ToolbarSearchCanvas_Action()
{
    // FIXME: later
}

void MainWindow::ToolbarChaptersCanvas_Action()
{
    // FIXME: later
}

void MainWindow::SearchTimer_Action()
{
    // FIXME: later
}

void MainWindow::SearchFieldTimer_Action()
{
    // FIXME: later
}

void MainWindow::ClearSearch(bool run_search)
{
    auto& field = control_as<FocusEditField>("SearchField");
    field.SetText("");
    // While the user types in the field the search stays theirs.
    if (field.hasFocus)
        return;
    state.search.CurrentSearch.clear();
    if (run_search)
        GetNewSearch();
    if (field.Visible()) {
        state.search.SearchFieldExpand = false;
        state.search.SearchFieldStartTime = now_seconds();
        member_as<fw::Timer>("SearchFieldTimer").SetMode(fw::TimerMode::Multiple);
    }
}

void MainWindow::ResizeSearchField()
{
    // FIXME: later
}

}
