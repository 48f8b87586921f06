#include "ui/toolkit/windows/NotifyWindow.h"

#include "ui/toolkit/windows/CarbonDeclaresServices.h"

namespace movarn::ui {

namespace {

constexpr int poll_milliseconds = 200;

}

NotifyTimer::NotifyTimer()
{
    Action = [this] { Event_Action(); };
    SetMode(fw::TimerMode::Off);
    SetPeriod(poll_milliseconds);
}

void NotifyTimer::Event_Action()
{
    if (carbon_declares().GetIsAppFrontmost()) {
        carbon_declares().NotifyStop();
        SetMode(fw::TimerMode::Off);
    }
}

void NotifyWindow::Event_Open()
{
    // The subclass's Open first, so the dialog is set up before anyone is
    // called to it.
    AsyncDragWindow::Event_Open();
    if (is_closed())
        return;
    NotifyTimer = std::make_unique<ui::NotifyTimer>();
    if (!carbon_declares().GetIsAppFrontmost()) {
        carbon_declares().NotifyStart("");
        NotifyTimer->SetMode(fw::TimerMode::Multiple);
    }
}

void NotifyWindow::Event_Close()
{
    carbon_declares().NotifyStop();
    if (NotifyTimer) {
        NotifyTimer->SetMode(fw::TimerMode::Off);
        NotifyTimer.reset();
    }
    AsyncDragWindow::Event_Close();
}

}
