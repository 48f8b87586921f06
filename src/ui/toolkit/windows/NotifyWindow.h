#pragma once

#include "framework/runtime/Timer.h"
#include "ui/toolkit/windows/AsyncDragWindow.h"

#include <memory>

namespace movarn::ui {

// Polls, while a notify window waits in the background, for the program to
// come to the front, and then takes the attention request back.
class NotifyTimer final : public fw::Timer {
public:
    NotifyTimer();

private:
    void Event_Action();
};

// The base of the message and question dialogs, which may open while the
// user works in another program: a dialog that opens while the program is
// not in front asks for the user's attention (after the subclass's Open
// has set it up) until the program comes to the front or the dialog
// closes. Once the program has been in front, going to the background
// again asks for nothing.
class NotifyWindow : public AsyncDragWindow {
public:
    // The polling timer of this opening; none before the window opened and
    // after it closed.
    std::unique_ptr<ui::NotifyTimer> NotifyTimer;

protected:
    void Event_Open() override;
    void Event_Close() override;
};

}
