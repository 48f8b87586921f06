#pragma once

#include "framework/gui/Control.h"
#include "framework/gui/DragItem.h"
#include "framework/runtime/Timer.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QWheelEvent>
#include <QWidget>

#include <memory>
#include <string>

namespace fw::backend {

class ControlPeer;

// The way back from a control's widget to its peer. Null once the control
// is gone, so a late toolkit event reaches nothing.
class PeerLink {
public:
    virtual ~PeerLink() = default;
    ControlPeer* peer { nullptr };
};

// The state of one control and its widget. Controls are flat children of
// their window's widget, placed in window coordinates; the parent control
// is kept here and decides visibility and enabling only.
class ControlPeer final {
public:
    // The widget is a PeerWidget, not yet parented; the peer owns it.
    ControlPeer(QWidget* widget, PeerLink& link);
    ~ControlPeer();
    ControlPeer(const ControlPeer&) = delete;
    ControlPeer& operator=(const ControlPeer&) = delete;

    [[nodiscard]] QWidget& widget() const { return *m_widget; }

    Control* owner { nullptr };
    std::string name;
    int index { -1 };
    Window* window { nullptr };
    Control* parent { nullptr };
    int panel_index { -1 };
    QRect bounds { 0, 0, 80, 20 };
    bool visible { true };
    bool enabled { true };
    std::string help_tag;
    bool accept_focus { false };
    bool lock_left { false };
    bool lock_top { false };
    bool lock_right { false };
    bool lock_bottom { false };

    // Set by the kinds of control that draw themselves (canvas, label,
    // rectangle); the others leave drawing to their widget.
    bool draws_itself { false };
    // Set by AcceptFileDrop.
    bool accepts_file_drops { false };

    // Whether the control shows: it and its parents are visible and on the
    // current page of the page panel above them.
    [[nodiscard]] bool shows() const;
    [[nodiscard]] bool effectively_enabled() const;
    // The widget's place in the window's widget: the bounds, below the
    // band of a frameless window and the window's menu bar.
    [[nodiscard]] QRect widget_geometry() const;
    // Puts bounds, visibility, enabling and the help tag on the widget.
    void apply();
    // Applies visibility and enabling again to every control of the window.
    void apply_window_wide();
    // Gives the control new bounds; the controls it contains move by as
    // much as it moved and follow its change of size by their locks.
    void place(QRect new_bounds);
    // The container (the window's content area for a control placed in
    // none) grew by the amounts (negative: shrank): moves or stretches the
    // control by its locked edges, which keep their distance to the
    // container's matching edges.
    void follow_container_size(int grown_width, int grown_height);

    // Toolkit events; each answers whether the control used the event up.
    bool mouse_press(const QMouseEvent& event, bool second_click);
    bool mouse_move(const QMouseEvent& event);
    bool mouse_release(const QMouseEvent& event);
    bool wheel(const QWheelEvent& event);
    void mouse_enter();
    void mouse_exit();
    bool key_press(const QKeyEvent& event);
    void focus_in();
    void focus_out();
    void paint_event(QWidget& widget);
    // A drag over the control: taken when the control takes file drops
    // and the drag holds a file; the drop then raises DropObject.
    bool file_drag_over(QDragMoveEvent& event);
    bool file_drop(QDropEvent& event);

private:
    void start_drag_repeat();
    void stop_capture();

    QWidget* m_widget;
    PeerLink& m_link;
    bool m_captured { false };
    Qt::MouseButton m_capture_button { Qt::NoButton };
    QPoint m_last_point;
    bool m_double_click_pending { false };
    QPoint m_wheel_remainder;
    // Whether the control used the last whole notch of the wheel; parts of
    // a notch go the same way.
    bool m_wheel_used { false };
    std::unique_ptr<Timer> m_drag_repeat;
};

// A toolkit widget of a control: hands its events to the peer first and
// leaves to the toolkit what the peer does not use up.
template<class Base>
class PeerWidget : public Base, public PeerLink {
public:
    using Base::Base;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (m_passing_on || !peer || !peer->mouse_press(*event, false))
            Base::mousePressEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (peer && peer->mouse_press(*event, true))
            return;
        // The toolkit may treat the second click as a press again; the
        // peer has seen it already.
        pass_on([&] { Base::mouseDoubleClickEvent(event); });
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!peer || !peer->mouse_move(*event))
            Base::mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (!peer || !peer->mouse_release(*event))
            Base::mouseReleaseEvent(event);
    }
    void wheelEvent(QWheelEvent* event) override
    {
        if (!peer || !peer->wheel(*event))
            Base::wheelEvent(event);
    }
    void enterEvent(QEnterEvent* event) override
    {
        if (peer)
            peer->mouse_enter();
        Base::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override
    {
        if (peer)
            peer->mouse_exit();
        Base::leaveEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (m_passing_on || !peer || !peer->key_press(*event))
            Base::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        Base::focusInEvent(event);
        if (peer)
            peer->focus_in();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        Base::focusOutEvent(event);
        if (peer)
            peer->focus_out();
    }
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (!peer || !peer->file_drag_over(*event))
            Base::dragEnterEvent(event);
    }
    void dragMoveEvent(QDragMoveEvent* event) override
    {
        if (!peer || !peer->file_drag_over(*event))
            Base::dragMoveEvent(event);
    }
    void dropEvent(QDropEvent* event) override
    {
        if (!peer || !peer->file_drop(*event))
            Base::dropEvent(event);
    }
    void paintEvent(QPaintEvent* event) override
    {
        if (peer && peer->draws_itself)
            peer->paint_event(*this);
        else
            Base::paintEvent(event);
    }
    bool event(QEvent* event) override
    {
        // Tab would move the focus before keyPressEvent; a control that
        // takes it as a key keeps it.
        if (peer && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
                if (peer->key_press(*key))
                    return true;
                bool result = false;
                pass_on([&] { result = Base::event(event); });
                return result;
            }
        }
        return Base::event(event);
    }

private:
    // Hands an event to the toolkit's own handling without offering it to
    // the peer a second time.
    template<class Call>
    void pass_on(Call&& call)
    {
        m_passing_on = true;
        call();
        m_passing_on = false;
    }

    bool m_passing_on { false };
};

// Makes the peer of a new control with a widget of that kind.
template<class Widget, class... Args>
std::unique_ptr<ControlPeer> make_peer(Args&&... args)
{
    auto* widget = new Widget(std::forward<Args>(args)...);
    return std::make_unique<ControlPeer>(widget, *widget);
}

// A paint event's painter and the size of the control it paints.
struct Painting {
    QPainter& painter;
    int width;
    int height;
};

// The peer's way to a control and its hooks.
struct ControlAccess {
    [[nodiscard]] static ControlPeer& peer(const Control& control) { return *control.m_peer; }

    static void open(Control& c) { c.Event_Open(); }
    static void close(Control& c) { c.Event_Close(); }
    static bool mouse_down(Control& c, int x, int y) { return c.Event_MouseDown(x, y); }
    static void mouse_drag(Control& c, int x, int y) { c.Event_MouseDrag(x, y); }
    static void mouse_up(Control& c, int x, int y) { c.Event_MouseUp(x, y); }
    static void mouse_move(Control& c, int x, int y) { c.Event_MouseMove(x, y); }
    static void mouse_enter(Control& c) { c.Event_MouseEnter(); }
    static void mouse_exit(Control& c) { c.Event_MouseExit(); }
    static bool mouse_wheel(Control& c, int x, int y, int dx, int dy) { return c.Event_MouseWheel(x, y, dx, dy); }
    static bool key_down(Control& c, const std::string& key) { return c.Event_KeyDown(key); }
    static void got_focus(Control& c) { c.Event_GotFocus(); }
    static void lost_focus(Control& c) { c.Event_LostFocus(); }
    static bool drop_object(Control& c, const DragItem& item) { return c.Event_DropObject(item); }
    static void draw(Control& c, Painting& painting) { c.draw(painting); }
    static void double_clicked(Control& c, int x, int y) { c.double_clicked(x, y); }
};

// The control whose widget this is, or nullptr.
[[nodiscard]] Control* control_of(const QWidget* widget);

}
