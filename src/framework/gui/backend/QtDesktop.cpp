#include "framework/gui/backend/QtDesktop.h"

#include "framework/gui/backend/QtConvert.h"
#include "framework/gui/backend/WindowPeer.h"

#include <QApplication>
#include <QCursor>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace fw::backend {

namespace {

ScreenInfo screen_info(const QScreen& screen)
{
    const QRect whole = screen.geometry();
    const QRect available = screen.availableGeometry();
    return { whole.left(), whole.top(), whole.width(), whole.height(),
        available.left(), available.top(), available.width(), available.height() };
}

// Whether a compositing manager runs on the X server: it owns the
// selection _NET_WM_CM_S0 (of the default screen).
bool x11_compositing_manager_runs()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    static constexpr char selection[] = "_NET_WM_CM_S0";
    const auto free_reply = [](void* reply) { std::free(reply); };
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(free_reply)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof selection - 1, selection), nullptr),
        free_reply);
    if (!atom || atom->atom == XCB_NONE)
        return false;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(free_reply)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr),
        free_reply);
    return owner && owner->owner != XCB_NONE;
}

// The screens in the order of screens(): the primary one first.
std::vector<QScreen*> ordered_screens()
{
    std::vector<QScreen*> result;
    QScreen* primary = QApplication::primaryScreen();
    if (primary)
        result.push_back(primary);
    for (QScreen* screen : QApplication::screens()) {
        if (screen != primary)
            result.push_back(screen);
    }
    return result;
}

}

std::vector<ScreenInfo> QtDesktop::screens() const
{
    std::vector<ScreenInfo> result;
    for (const QScreen* screen : ordered_screens())
        result.push_back(screen_info(*screen));
    return result;
}

int QtDesktop::mouse_x() const { return QCursor::pos().x(); }
int QtDesktop::mouse_y() const { return QCursor::pos().y(); }

bool QtDesktop::mouse_button_down() const
{
    return QApplication::mouseButtons() != Qt::NoButton;
}

ModifierKeys QtDesktop::modifier_keys() const
{
    return modifier_keys_from(QApplication::queryKeyboardModifiers());
}

Color QtDesktop::highlight_color() const
{
    return from_qcolor(QApplication::palette().color(QPalette::Highlight));
}

Color QtDesktop::text_color() const
{
    return from_qcolor(QApplication::palette().color(QPalette::WindowText));
}

std::string QtDesktop::system_font_family() const
{
    return QApplication::font().family().toStdString();
}

bool QtDesktop::program_is_frontmost() const
{
    return QApplication::applicationState() == Qt::ApplicationActive;
}

bool QtDesktop::compositing() const
{
    // Wayland always composites; so does the offscreen platform, which
    // keeps every pixel's alpha.
    if (QGuiApplication::platformName() == "xcb")
        return x11_compositing_manager_runs();
    return true;
}

int QtDesktop::double_click_interval() const
{
    return QApplication::doubleClickInterval();
}

void QtDesktop::beep() const
{
    QApplication::beep();
}

void QtDesktop::request_attention() const
{
    QApplication::alert(nullptr);
}

void QtDesktop::set_cursor_visible(bool visible) const
{
    // Read the state back from the override cursor, so that repeated calls
    // neither stack nor unbalance it.
    const QCursor* current = QApplication::overrideCursor();
    const bool hidden = current && current->shape() == Qt::BlankCursor;
    if (visible && hidden)
        QApplication::restoreOverrideCursor();
    else if (!visible && !hidden)
        QApplication::setOverrideCursor(Qt::BlankCursor);
}

void QtDesktop::start_system_resize(const Window& window, int edges) const
{
    QWindow* handle = WindowAccess::peer(window).widget->windowHandle();
    if (!handle)
        return;
    Qt::Edges qt_edges;
    qt_edges.setFlag(Qt::LeftEdge, (edges & window_edge::Left) != 0);
    qt_edges.setFlag(Qt::TopEdge, (edges & window_edge::Top) != 0);
    qt_edges.setFlag(Qt::RightEdge, (edges & window_edge::Right) != 0);
    qt_edges.setFlag(Qt::BottomEdge, (edges & window_edge::Bottom) != 0);
    handle->startSystemResize(qt_edges);
}

bool QtDesktop::start_system_move(const Window& window) const
{
    QWindow* handle = WindowAccess::peer(window).widget->windowHandle();
    return handle && handle->startSystemMove();
}

void QtDesktop::set_window_state(const Window& window, WindowState state, int screen) const
{
    QWidget& widget = *WindowAccess::peer(window).widget;
    const Qt::WindowStates minimized = widget.windowState() & Qt::WindowMinimized;
    switch (state) {
    case WindowState::Normal:
        widget.setWindowState(minimized);
        break;
    case WindowState::Maximized:
        widget.setWindowState(minimized | Qt::WindowMaximized);
        break;
    case WindowState::FullScreen: {
        const auto screens = ordered_screens();
        if (screen >= 0 && screen < static_cast<int>(screens.size()))
            widget.setScreen(screens[static_cast<std::size_t>(screen)]);
        widget.setWindowState(minimized | Qt::WindowFullScreen);
        break;
    }
    }
}

}
