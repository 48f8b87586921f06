#pragma once

#include "framework/runtime/Event.h"
#include "framework/runtime/Timer.h"
#include "ui/toolkit/windows/WarpWindow.h"

#include <string>

namespace movarn::ui {

// The base of the program's dialog windows. It turns the user's moving and
// resizing of the window into events of their own: the desktop does not
// say when a drag begins or ends, so the first change after a quiet spell
// starts one (MoveStarted, ResizeStarted) and 300 ms without a further
// change ends it (MoveCompleted, ResizeCompleted). A drag that leaves the
// window somewhere else than where it was last reported raises Moved once,
// after MoveCompleted; the framework's own Moved of every step is not
// passed on. Moves and resizes by the program start nothing. While the
// dialog is in front the Window menu's Bring All to Front works and the
// Edit menu's Copy and Paste read plainly.
class AsyncDragWindow : public WarpWindow {
public:
    AsyncDragWindow();

    // Moves the window and takes the place as the one last reported, so a
    // drag back to it raises no Moved. (fw::Window's SetLeft and SetTop,
    // reached through a base reference, move it without that.)
    void SetLeft(int left);
    void SetTop(int top);

    // The Window menu's Bring All to Front: brings the program's windows
    // forward and answers false (not handled).
    bool _WindowBringAlltoFront_Action();

    // The place last reported (global coordinates).
    int lastLeft { 0 };
    int lastTop { 0 };
    std::string allowed_command_keys;

    fw::Event<void()> MoveStarted;
    fw::Event<void()> MoveCompleted;
    fw::Event<void()> ResizeStarted;
    fw::Event<void()> ResizeCompleted;

protected:
    void Event_Open() override;
    void Event_Close() override;
    void Event_Moved() override;
    void Event_Resized() override;
    // Enables Bring All to Front and gives Copy and Paste their plain texts,
    // then raises EnableMenuItems.
    void Event_EnableMenuItems() override;

    virtual void Event_MoveStarted();
    virtual void Event_MoveCompleted();
    virtual void Event_ResizeStarted();
    virtual void Event_ResizeCompleted();

private:
    void move_quiet();
    void resize_quiet();

    // Each runs while its drag goes on and fires once the drag was quiet.
    fw::Timer m_move_quiet;
    fw::Timer m_resize_quiet;
};

}
