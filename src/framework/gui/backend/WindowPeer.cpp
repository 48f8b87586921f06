#include "framework/gui/backend/WindowPeer.h"

#include "framework/gui/Desktop.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/backend/GraphicsBackend.h"
#include "framework/gui/backend/GuiState.h"
#include "framework/gui/backend/KeyMapping.h"
#include "framework/gui/backend/QtConvert.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

namespace fw::backend {

namespace {

Qt::WindowFlags flags_of_frame(int frame)
{
    switch (frame) {
    case Window::MovableModalFrame: return Qt::Dialog;
    case Window::FloatingFrame: return Qt::Tool;
    case Window::GlobalFloatingFrame: return Qt::Tool | Qt::WindowStaysOnTopHint;
    default: return Qt::Window;
    }
}

}

bool WindowWidget::event(QEvent* event)
{
    if (peer && (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate))
        peer->activation_changed(event->type() == QEvent::WindowActivate);
    return QWidget::event(event);
}

void WindowWidget::paintEvent(QPaintEvent*)
{
    if (!peer)
        return;
    QPainter painter(this);
    peer->paint(painter);
}

void WindowWidget::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (peer)
        peer->moved_by_desktop();
}

void WindowWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (peer) {
        peer->place_menu_bar();
        peer->resized_by_desktop();
    }
}

void WindowWidget::closeEvent(QCloseEvent* event)
{
    // The title bar's close button: close the window the framework's way.
    event->accept();
    if (peer)
        dispatch([this] { peer->owner.Close(); });
}

void WindowWidget::keyPressEvent(QKeyEvent* event)
{
    if (!peer || !peer->key_press(*event))
        QWidget::keyPressEvent(event);
}

WindowPeer::WindowPeer(Window& owner)
    : owner(owner)
    , widget(new WindowWidget)
{
    widget->peer = this;
    widget->setAttribute(Qt::WA_QuitOnClose, false);
    apply_frame();
    apply_size_limits();
}

WindowPeer::~WindowPeer()
{
    // Children first: their widgets are children of this window's widget.
    while (!controls.empty())
        controls.pop_back();
    widget->peer = nullptr;
    delete_widget(widget);
}

int WindowPeer::content_top() const
{
    return menu_bar_widget ? menu_bar_height : 0;
}

QRect WindowPeer::widget_geometry() const
{
    const int bar = content_top();
    return { left, top - bar, width, height + bar };
}

void WindowPeer::place_menu_bar()
{
    if (menu_bar_widget)
        menu_bar_widget->setGeometry(0, 0, widget->width(), content_top());
}

bool WindowPeer::on_a_screen() const
{
    const QRect bounds(left, top, std::max(width, 1), std::max(height, 1));
    const auto screens = desktop().screens();
    if (screens.empty())
        return true;
    for (const auto& screen : screens) {
        if (bounds.intersects(QRect(screen.Left, screen.Top, screen.Width, screen.Height)))
            return true;
    }
    return false;
}

QColor WindowPeer::background() const
{
    return has_back_color ? to_qcolor(back_color) : widget->palette().color(QPalette::Window);
}

void WindowPeer::apply_geometry()
{
    if (on_a_screen())
        widget->setGeometry(widget_geometry());
    else
        widget->resize(widget_geometry().size());
}

void WindowPeer::apply_visibility()
{
    const bool shown = visible && opened && !closed && on_a_screen();
    if (shown && !widget->isVisible()) {
        widget->setGeometry(widget_geometry());
        widget->show();
    } else if (!shown && !widget->isHidden()) {
        widget->hide();
    }
}

void WindowPeer::apply_frame()
{
    const bool was_visible = widget->isVisible();
    widget->setWindowFlags(flags_of_frame(frame));
    widget->setWindowModality(frame == Window::MovableModalFrame ? Qt::ApplicationModal : Qt::NonModal);
    if (was_visible)
        widget->show();
}

void WindowPeer::apply_size_limits()
{
    const int bar = content_top();
    if (resizable) {
        widget->setMinimumSize(min_width, min_height + bar);
        widget->setMaximumSize(max_width, max_height + bar);
    } else {
        widget->setFixedSize(width, height + bar);
    }
}

void WindowPeer::moved_by_desktop()
{
    if (!widget->isVisible() || closed)
        return;
    const QPoint place = widget->geometry().topLeft() + QPoint(0, content_top());
    if (place == QPoint(left, top))
        return;
    left = place.x();
    top = place.y();
    if (opened)
        dispatch([&] { WindowAccess::moved(owner); });
}

void WindowPeer::resized_by_desktop()
{
    if (!widget->isVisible() || closed)
        return;
    const QSize size = widget->size() - QSize(0, content_top());
    if (size == QSize(width, height))
        return;
    width = size.width();
    height = size.height();
    if (opened)
        dispatch([&] { WindowAccess::resized(owner); });
}

void WindowPeer::activation_changed(bool active)
{
    if (!opened || closed)
        return;
    if (active) {
        dispatch([&] { WindowAccess::activate(owner); });
        owner.enable_menu_items();
    } else {
        dispatch([&] { WindowAccess::deactivate(owner); });
    }
}

bool WindowPeer::key_press(const QKeyEvent& event)
{
    const std::string key = key_text(event.key(), event.text(), event.modifiers());
    if (key.empty() || closed)
        return false;
    bool used = false;
    dispatch([&] { used = WindowAccess::key_down(owner, key); });
    return used;
}

void WindowPeer::paint(QPainter& painter)
{
    const QColor clear = background();
    painter.fillRect(widget->rect(), clear);
    painter.translate(0, content_top());
    auto graphics = GraphicsAccess::make(std::make_unique<PainterSurface>(painter, widget->width(), widget->height() - content_top(), clear));
    dispatch([&] { WindowAccess::paint(owner, *graphics); });
}

void delete_widget(QWidget* widget)
{
    const GuiState* state = GuiAccess::state_if_any();
    if (state && state->dispatch_depth > 0) {
        widget->hide();
        widget->deleteLater();
        return;
    }
    delete widget;
}

}
