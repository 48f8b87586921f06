#include "ui/toolkit/windows/AsyncDragWindow.h"

#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "ui/toolkit/windows/CarbonDeclaresServices.h"

namespace movarn::ui {

namespace {

// How long a drag stays quiet before it counts as ended.
constexpr int drag_quiet_milliseconds = 300;

}

AsyncDragWindow::AsyncDragWindow()
{
    for (fw::Timer* quiet : { &m_move_quiet, &m_resize_quiet })
        quiet->SetPeriod(drag_quiet_milliseconds);
    m_move_quiet.Action = [this] { move_quiet(); };
    m_resize_quiet.Action = [this] { resize_quiet(); };
}

void AsyncDragWindow::SetLeft(int left)
{
    fw::Window::SetLeft(left);
    lastLeft = left;
}

void AsyncDragWindow::SetTop(int top)
{
    fw::Window::SetTop(top);
    lastTop = top;
}

bool AsyncDragWindow::_WindowBringAlltoFront_Action()
{
    carbon_declares().BringAllWindowsToFront();
    return false;
}

void AsyncDragWindow::Event_Open()
{
    lastLeft = Left();
    lastTop = Top();
    WarpWindow::Event_Open();
}

void AsyncDragWindow::Event_Close()
{
    m_move_quiet.SetMode(fw::TimerMode::Off);
    m_resize_quiet.SetMode(fw::TimerMode::Off);
    WarpWindow::Event_Close();
}

void AsyncDragWindow::Event_Moved()
{
    if (!changed_by_desktop())
        return;
    if (m_move_quiet.Mode() == fw::TimerMode::Off) {
        m_move_quiet.SetMode(fw::TimerMode::Single);
        Event_MoveStarted();
    } else {
        m_move_quiet.Reset();
    }
}

void AsyncDragWindow::Event_Resized()
{
    if (changed_by_desktop()) {
        if (m_resize_quiet.Mode() == fw::TimerMode::Off) {
            m_resize_quiet.SetMode(fw::TimerMode::Single);
            Event_ResizeStarted();
        } else {
            m_resize_quiet.Reset();
        }
    }
    WarpWindow::Event_Resized();
}

void AsyncDragWindow::Event_EnableMenuItems()
{
    CarbonMenuBar& bar = carbon_menu_bar();
    if (bar.WindowBringAllToFront) {
        bar.WindowBringAllToFront->enable();
        bar.EditCopy->Settext("Copy");
        bar.EditPaste->Settext("Paste");
    }
    WarpWindow::Event_EnableMenuItems();
}

void AsyncDragWindow::move_quiet()
{
    Event_MoveCompleted();
    if (Left() != lastLeft || Top() != lastTop) {
        lastLeft = Left();
        lastTop = Top();
        WarpWindow::Event_Moved();
    }
}

void AsyncDragWindow::resize_quiet()
{
    Event_ResizeCompleted();
}

void AsyncDragWindow::Event_MoveStarted() { MoveStarted(); }
void AsyncDragWindow::Event_MoveCompleted() { MoveCompleted(); }
void AsyncDragWindow::Event_ResizeStarted() { ResizeStarted(); }
void AsyncDragWindow::Event_ResizeCompleted() { ResizeCompleted(); }

}
