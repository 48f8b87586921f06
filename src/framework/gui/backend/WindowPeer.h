#pragma once

#include "framework/gui/Color.h"
#include "framework/gui/Control.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/Window.h"

#include <QImage>
#include <QMenuBar>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fw {
class Timer;
}

namespace fw::backend {

class ControlPeer;
class FrameEdges;
class WindowPeer;

// The toplevel widget of a window: the content area, with the controls'
// widgets as its children, below the band of a frameless window.
class WindowWidget final : public QWidget {
public:
    WindowWidget() = default;
    WindowPeer* peer { nullptr };   // null once the window is gone

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Drags of files reach the topmost control under the mouse that takes
    // file drops: such a control lets presses through to what lies under
    // it, so the toolkit never offers it the drag itself.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    [[nodiscard]] ControlPeer* file_drop_target(QPoint point) const;
};

// The state of one window. Its logical bounds are what the program set or
// the user made them; the widget follows them while the window lies on a
// screen and is hidden while it does not.
class WindowPeer final {
public:
    explicit WindowPeer(Window& owner);
    ~WindowPeer();
    WindowPeer(const WindowPeer&) = delete;
    WindowPeer& operator=(const WindowPeer&) = delete;

    Window& owner;
    WindowWidget* widget;
    // In the order they were added; each drawn above the ones before.
    std::vector<std::unique_ptr<Control>> controls;

    int left { 100 };
    int top { 100 };
    int width { 300 };
    int height { 300 };
    int min_width { 0 };
    int min_height { 0 };
    int max_width { 32000 };
    int max_height { 32000 };
    std::string title;
    std::string alternate_title;

    // The text the desktop shows: the alternate title when there is one.
    [[nodiscard]] const std::string& shown_title() const { return alternate_title.empty() ? title : alternate_title; }
    int frame { Window::DocumentFrame };
    bool visible { true };
    bool resizable { true };
    bool has_back_color { false };
    Color back_color { 255, 255, 255 };
    double opacity { 1.0 };
    bool close_button { true };
    bool minimize_button { true };
    bool maximize_button { true };
    // The band of a frameless window; 0 with the desktop's frame.
    int band { 0 };
    // A frameless window without a compositor hides the band's transparent
    // pixels with a window shape instead of alpha.
    bool shaped { false };
    std::weak_ptr<Window> parent_window;
    FrameEdges* frame_edges { nullptr };
    // Moved or Resized is being raised for a change the desktop made.
    bool desktop_change { false };
    // The window manager's state, and the screen full screen covers.
    WindowState state { WindowState::Normal };
    int full_screen_screen { 0 };
    // While the user resizes the window: the time of the last step, and
    // the watch that raises Resized once the size settles.
    double last_resize_step { 0 };
    std::unique_ptr<Timer> resize_settle;
    bool opened { false };
    bool closed { false };
    // Close has begun: a Close asked for while it runs does nothing.
    bool closing { false };
    // The menu bar shown above the content area, and the toolkit's bar.
    std::shared_ptr<MenuBar> shown_menu_bar;
    QMenuBar* menu_bar_widget { nullptr };
    int menu_bar_height { 0 };
    std::vector<std::pair<std::string, std::function<bool()>>> menu_handlers;

    // How far the content area lies below the top of the widget: the band
    // of a frameless window, then the menu bar; 0 with neither.
    [[nodiscard]] int content_top() const;
    // The widget's place: the content area with the band and the menu bar
    // above it.
    [[nodiscard]] QRect widget_geometry() const;
    // The menu bar goes below the band.
    void place_menu_bar();

    [[nodiscard]] bool on_a_screen() const;
    [[nodiscard]] QColor background() const;
    // Puts the logical state on the widget.
    void apply_geometry();
    void apply_visibility();
    void apply_frame();
    void apply_size_limits();
    void apply_parent();
    // The band as the window paints it, transparent where it paints nothing.
    [[nodiscard]] QImage render_band();
    // Gives a shaped window the shape of its content and band.
    void apply_shape(const QImage& band_picture);

    // From the widget: the user or the window manager changed something.
    void raise_desktop_change(const std::function<void()>& raise);
    void moved_by_desktop();
    void resized_by_desktop();
    void watch_resize_settle();
    // The window manager reports the window's state.
    void state_changed_by_desktop(WindowState now, int screen);
    // The program asks for a state (Window::SetMaximized, SetFullScreen).
    void change_state(WindowState wanted, int screen);
    void activation_changed(bool active);
    bool key_press(const QKeyEvent& event);
    void paint(QPainter& painter);
    void band_press(const QMouseEvent& event, bool second_click);
};

// The peer's way to a window and its hooks.
struct WindowAccess {
    [[nodiscard]] static WindowPeer& peer(const Window& window) { return *window.m_peer; }

    static void moved(Window& w) { w.Event_Moved(); }
    static void resized(Window& w) { w.Event_Resized(); }
    static void resizing(Window& w) { w.Event_Resizing(); }
    static void state_changed(Window& w) { w.Event_StateChanged(); }
    static void activate(Window& w) { w.Event_Activate(); }
    static void deactivate(Window& w) { w.Event_Deactivate(); }
    static bool key_down(Window& w, const std::string& key) { return w.Event_KeyDown(key); }
    static void paint(Window& w, Graphics& g) { w.Event_Paint(g); }
    static bool cancel_close(Window& w, bool app_quitting) { return w.Event_CancelClose(app_quitting); }
    static void frame_paint(Window& w, Graphics& g) { w.Event_FramePaint(g); }
    static void frame_mouse_down(Window& w, int x, int y) { w.Event_FrameMouseDown(x, y); }
    static void frame_double_click(Window& w, int x, int y) { w.Event_FrameDoubleClick(x, y); }
};

// Deletes a widget now, or once the event being delivered has returned
// when one is (the widget may be the one whose event is running).
void delete_widget(QWidget* widget);

}
