#pragma once

#include "framework/gui/MouseCursor.h"
#include "framework/gui/Picture.h"
#include "framework/runtime/Event.h"

#include <memory>
#include <string>
#include <string_view>

namespace fw {

struct DragItem;
class Graphics;
class Window;

namespace backend {
class ControlPeer;
struct ControlAccess;
struct Painting;
}

// The name of a control in its window; controls of one kind that share a
// name form a control array and carry their index (-1: not in an array).
struct ControlName {
    ControlName(const char* name) : name(name) { }
    ControlName(std::string name, int index = -1) : name(std::move(name)), index(index) { }
    std::string name;
    int index { -1 };
};

// The base of every control: a rectangle of a window that draws itself and
// takes the mouse and the keys. Controls are made by their window
// (Window::add), which owns them; program code keeps non-owning pointers.
//
// Left and Top are in the window's coordinates even for a control placed in
// another control (a page of a PagePanel, a group, a panel): the contents
// move with their container, and their locks refer to its edges. A control
// shows while it and every parent are Visible and, where it sits on a page
// (PanelIndex 0 or more), while that page is the PagePanel's current one;
// hiding a container leaves its contents' own Visible as it was.
//
// Mouse contract: a press raises MouseDown with the position in the
// control's own pixels; answering true takes the press, and then MouseDrag
// comes repeatedly while the button is held, also while the mouse stands
// still, and MouseUp at the release; answering false declines it and no
// drag or release follows (a native control then handles the press itself).
// IsContextualClick() tells during the press whether it was a contextual
// click. Keys reach KeyDown as one-character texts (framework/gui/Keys.h);
// answering true uses the key up, false passes it on to the window.
//
// Every event reaches the control first through its hook, Event_ and the
// event's name (Event_MouseDown), whose default raises the event for the
// owner's handler. A subclass that handles an event itself overrides the
// hook and calls the base hook where the owner should still hear of it, so
// an owner binding the event never replaces the subclass's own handling.
class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    [[nodiscard]] const std::string& Name() const;
    [[nodiscard]] int Index() const;
    // The window, or nullptr before the control is added to one.
    [[nodiscard]] fw::Window* Window() const;
    [[nodiscard]] Control* Parent() const;
    [[nodiscard]] int PanelIndex() const;
    void SetPanelIndex(int page);

    [[nodiscard]] int Left() const;
    [[nodiscard]] int Top() const;
    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);

    // Locked edges keep their distance to the matching edge of the
    // container (the window's content area for a control placed in none)
    // when its size changes: with both edges of a direction locked the
    // control stretches, with only the right (bottom) one it moves along,
    // otherwise it stays where it is within the container.
    [[nodiscard]] bool LockLeft() const;
    [[nodiscard]] bool LockTop() const;
    [[nodiscard]] bool LockRight() const;
    [[nodiscard]] bool LockBottom() const;
    void SetLockLeft(bool locked);
    void SetLockTop(bool locked);
    void SetLockRight(bool locked);
    void SetLockBottom(bool locked);

    [[nodiscard]] bool Visible() const;
    void SetVisible(bool visible);
    [[nodiscard]] bool Enabled() const;
    void SetEnabled(bool enabled);
    [[nodiscard]] const std::string& HelpTag() const;
    void SetHelpTag(std::string text);
    [[nodiscard]] bool AcceptFocus() const;
    void SetAcceptFocus(bool accept);
    void SetFocus();
    [[nodiscard]] bool has_focus() const;

    // The pointer shown while the mouse is over the control; elsewhere the
    // pointer of what lies beneath shows again.
    [[nodiscard]] const fw::MouseCursor& MouseCursor() const;
    void SetMouseCursor(fw::MouseCursor cursor);

    // Repaint now, or mark for repainting at the next update.
    void Refresh();
    void Invalidate();

    // What the control shows now, drawn offscreen (with its window's
    // background and the controls above it), for tests and tools.
    [[nodiscard]] Picture capture() const;
    // The control alone, as it looks now, drawn into g with its top left
    // corner at (x, y): wherever it stands, even moved out of its window.
    void DrawInto(Graphics& g, int x, int y) const;

    // Lets files and folders dragged from other programs be dropped on the
    // control; each drop raises DropObject with them. From then on presses
    // go through the control to what lies under it. types names the kinds
    // of file the program takes (";" between them); the desktop's drags
    // name no kinds here, so every drag that holds a file is offered and
    // the handler decides.
    void AcceptFileDrop(std::string_view types);
    [[nodiscard]] bool accepts_file_drops() const;
    // Presses, moves and the wheel go through the control to what lies
    // under it, for a control that only shows something over others.
    void let_mouse_through();

    Event<void()> Open;
    // The window is closing.
    Event<void()> Close;
    Event<bool(int x, int y)> MouseDown;
    Event<void(int x, int y)> MouseDrag;
    Event<void(int x, int y)> MouseUp;
    Event<void(int x, int y)> MouseMove;
    Event<void()> MouseEnter;
    Event<void()> MouseExit;
    // Deltas in notches of the wheel; positive deltaY scrolls down, positive
    // deltaX right.
    Event<bool(int x, int y, int deltaX, int deltaY)> MouseWheel;
    Event<bool(const std::string& key)> KeyDown;
    Event<void()> GotFocus;
    Event<void()> LostFocus;
    // Files were dropped; the answer tells the dragging program whether
    // the drop was taken.
    Event<bool(const DragItem& item)> DropObject;

protected:
    explicit Control(std::unique_ptr<backend::ControlPeer> peer);
    [[nodiscard]] backend::ControlPeer& peer() const { return *m_peer; }

    virtual void Event_Open();
    virtual void Event_Close();
    virtual bool Event_MouseDown(int x, int y);
    virtual void Event_MouseDrag(int x, int y);
    virtual void Event_MouseUp(int x, int y);
    virtual void Event_MouseMove(int x, int y);
    virtual void Event_MouseEnter();
    virtual void Event_MouseExit();
    virtual bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);
    virtual bool Event_KeyDown(const std::string& key);
    virtual void Event_GotFocus();
    virtual void Event_LostFocus();
    virtual bool Event_DropObject(const DragItem& item);

private:
    friend struct backend::ControlAccess;

    // The kinds of control that draw themselves (canvas, label, rectangle)
    // override draw and set the peer's draws_itself; the others leave
    // drawing to their widget.
    virtual void draw(backend::Painting& painting);
    // After the second release of a double click; the canvas raises it.
    virtual void double_clicked(int x, int y);

    std::unique_ptr<backend::ControlPeer> m_peer;
    fw::MouseCursor m_mouse_cursor;
};

// Whether the press being delivered now is a contextual click: the right
// button, or the left button with the Meta key (the Mac's Control key).
// Ctrl-click is never contextual: Ctrl is the Mac's Command key here.
[[nodiscard]] bool IsContextualClick();

// Whether Ctrl (the Mac's Command key) was held with the key being
// delivered now to a KeyDown.
[[nodiscard]] bool KeyCommandHeld();

}
