#pragma once

#include "framework/gui/Color.h"
#include "framework/gui/Control.h"
#include "framework/gui/Window.h"

#include <QMenuBar>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fw::backend {

class WindowPeer;

// The toplevel widget of a window: the content area, with the controls'
// widgets as its children.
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
    void keyPressEvent(QKeyEvent* event) override;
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
    int frame { Window::DocumentFrame };
    bool visible { true };
    bool resizable { true };
    bool has_back_color { false };
    Color back_color { 255, 255, 255 };
    double opacity { 1.0 };
    bool opened { false };
    bool closed { false };
    // The menu bar shown above the content area, and the toolkit's bar.
    std::shared_ptr<MenuBar> shown_menu_bar;
    QMenuBar* menu_bar_widget { nullptr };
    int menu_bar_height { 0 };
    std::vector<std::pair<std::string, std::function<bool()>>> menu_handlers;

    // How far the content area lies below the top of the widget: the
    // height of the menu bar, 0 without one.
    [[nodiscard]] int content_top() const;
    // The widget's place: the content area and the menu bar above it.
    [[nodiscard]] QRect widget_geometry() const;
    void place_menu_bar();

    [[nodiscard]] bool on_a_screen() const;
    [[nodiscard]] QColor background() const;
    // Puts the logical state on the widget.
    void apply_geometry();
    void apply_visibility();
    void apply_frame();
    void apply_size_limits();

    // From the widget: the user or the window manager changed something.
    void moved_by_desktop();
    void resized_by_desktop();
    void activation_changed(bool active);
    bool key_press(const QKeyEvent& event);
    void paint(QPainter& painter);
};

// The peer's way to a window and its hooks.
struct WindowAccess {
    [[nodiscard]] static WindowPeer& peer(const Window& window) { return *window.m_peer; }

    static void moved(Window& w) { w.Event_Moved(); }
    static void resized(Window& w) { w.Event_Resized(); }
    static void activate(Window& w) { w.Event_Activate(); }
    static void deactivate(Window& w) { w.Event_Deactivate(); }
    static bool key_down(Window& w, const std::string& key) { return w.Event_KeyDown(key); }
    static void paint(Window& w, Graphics& g) { w.Event_Paint(g); }
};

// Deletes a widget now, or once the event being delivered has returned
// when one is (the widget may be the one whose event is running).
void delete_widget(QWidget* widget);

}
