#include "framework/gui/backend/WindowPeer.h"

#include "framework/gui/Desktop.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Keys.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/backend/ControlPeer.h"
#include "framework/gui/backend/GraphicsBackend.h"
#include "framework/gui/backend/GuiState.h"
#include "framework/gui/backend/KeyMapping.h"
#include "framework/gui/backend/QtConvert.h"
#include "framework/gui/backend/WindowFrame.h"
#include "framework/runtime/Timer.h"
#include "framework/time/Clock.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <cstdint>
#include <utility>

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

Qt::WindowFlags flags_of(const WindowPeer& peer)
{
    if (peer.band > 0)
        return Qt::Window | Qt::FramelessWindowHint;
    Qt::WindowFlags flags = flags_of_frame(peer.frame);
    if (peer.close_button && peer.minimize_button && peer.maximize_button)
        return flags;
    // Leaving a button out needs the hints of the ones that stay.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags.setFlag(Qt::WindowCloseButtonHint, peer.close_button);
    flags.setFlag(Qt::WindowMinimizeButtonHint, peer.minimize_button);
    flags.setFlag(Qt::WindowMaximizeButtonHint, peer.maximize_button);
    return flags;
}

// The shown and enabled push button of the window that answers the key as
// its default (Return, Enter) or cancel (Escape) button.
PushButton* button_for_key(const WindowPeer& peer, const std::string& key)
{
    const bool confirm = key == keys::Return || key == keys::Enter;
    if (!confirm && key != keys::Escape)
        return nullptr;
    for (const auto& control : peer.controls) {
        auto* button = dynamic_cast<PushButton*>(control.get());
        if (!button || !(confirm ? button->Default() : button->Cancel()))
            continue;
        const ControlPeer& button_peer = ControlAccess::peer(*button);
        if (button_peer.shows() && button_peer.effectively_enabled())
            return button;
    }
    return nullptr;
}

// A resize that stays still this long has settled, the button held or not.
constexpr double resize_settle_seconds = 0.150;
constexpr std::int64_t resize_watch_milliseconds = 10;

WindowState state_of(Qt::WindowStates states)
{
    if (states.testFlag(Qt::WindowFullScreen))
        return WindowState::FullScreen;
    if (states.testFlag(Qt::WindowMaximized))
        return WindowState::Maximized;
    return WindowState::Normal;
}

// The index in the desktop's screen list of the screen the widget is on.
int screen_index_of(const QWidget& widget)
{
    const QScreen* screen = widget.screen();
    if (!screen)
        return 0;
    const QRect whole = screen->geometry();
    const auto screens = desktop().screens();
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const ScreenInfo& info = screens[i];
        if (QRect(info.Left, info.Top, info.Width, info.Height) == whole)
            return static_cast<int>(i);
    }
    return 0;
}

double seconds_now()
{
    return Microseconds() / 1'000'000.0;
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
    // The desktop asks (the title bar's close button, Alt+F4): unless the
    // window keeps itself open, close it the framework's way.
    event->accept();
    if (!peer)
        return;
    bool keep = false;
    dispatch([&] { keep = WindowAccess::cancel_close(peer->owner, false); });
    if (keep) {
        event->ignore();
        return;
    }
    dispatch([this] { peer->owner.Close(); });
}

void WindowWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (peer && event->type() == QEvent::WindowStateChange) {
        const WindowState state = state_of(windowState());
        peer->state_changed_by_desktop(state, state == WindowState::FullScreen ? screen_index_of(*this) : peer->full_screen_screen);
    }
}

void WindowWidget::keyPressEvent(QKeyEvent* event)
{
    if (!peer || !peer->key_press(*event))
        QWidget::keyPressEvent(event);
}

void WindowWidget::mousePressEvent(QMouseEvent* event)
{
    if (peer && event->position().y() < peer->band)
        peer->band_press(*event, false);
    else
        QWidget::mousePressEvent(event);
}

void WindowWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (peer && event->position().y() < peer->band)
        peer->band_press(*event, true);
    else
        QWidget::mouseDoubleClickEvent(event);
}

ControlPeer* WindowWidget::file_drop_target(QPoint point) const
{
    if (!peer)
        return nullptr;
    for (auto control = peer->controls.rbegin(); control != peer->controls.rend(); ++control) {
        ControlPeer& candidate = ControlAccess::peer(**control);
        if (!candidate.accepts_file_drops || !candidate.shows())
            continue;
        const QWidget& area = candidate.widget();
        if (QRect(area.mapTo(this, QPoint(0, 0)), area.size()).contains(point))
            return &candidate;
    }
    return nullptr;
}

void WindowWidget::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void WindowWidget::dragMoveEvent(QDragMoveEvent* event)
{
    ControlPeer* target = file_drop_target(event->position().toPoint());
    if (!target || !target->file_drag_over(*event))
        event->ignore();
}

void WindowWidget::dropEvent(QDropEvent* event)
{
    ControlPeer* target = file_drop_target(event->position().toPoint());
    if (!target || !target->file_drop(*event))
        event->ignore();
}

WindowPeer::WindowPeer(Window& owner)
    : owner(owner)
    , widget(new WindowWidget)
{
    widget->peer = this;
    widget->setAcceptDrops(true);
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
    return band + (menu_bar_widget ? menu_bar_height : 0);
}

QRect WindowPeer::widget_geometry() const
{
    const int above = content_top();
    return { left, top - above, width, height + above };
}

void WindowPeer::place_menu_bar()
{
    if (menu_bar_widget)
        menu_bar_widget->setGeometry(0, band, widget->width(), content_top() - band);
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
        apply_parent();
        if (shaped)
            apply_shape(render_band());
        widget->show();
        if (frame_edges)
            widget->windowHandle()->installEventFilter(frame_edges);
    } else if (!shown && !widget->isHidden()) {
        widget->hide();
    }
}

void WindowPeer::apply_frame()
{
    const bool was_visible = widget->isVisible();
    widget->setWindowFlags(flags_of(*this));
    widget->setWindowModality(frame == Window::MovableModalFrame ? Qt::ApplicationModal : Qt::NonModal);
    widget->setAttribute(Qt::WA_TranslucentBackground, band > 0 && !shaped);
    if (was_visible)
        widget->show();
}

void WindowPeer::apply_size_limits()
{
    const int above = content_top();
    if (resizable) {
        widget->setMinimumSize(min_width, min_height + above);
        widget->setMaximumSize(max_width, max_height + above);
    } else {
        widget->setFixedSize(width, height + above);
    }
}

void WindowPeer::apply_parent()
{
    const auto parent = parent_window.lock();
    if (!parent || parent->is_closed())
        return;
    // The desktop reads the parent from the native window: make both.
    QWidget* parent_widget = WindowAccess::peer(*parent).widget;
    parent_widget->winId();
    widget->winId();
    widget->windowHandle()->setTransientParent(parent_widget->windowHandle());
}

QImage WindowPeer::render_band()
{
    QImage picture(widget->width(), band, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    auto graphics = GraphicsAccess::make(std::make_unique<PainterSurface>(painter, picture.width(), picture.height(), Qt::transparent));
    dispatch([&] { WindowAccess::frame_paint(owner, *graphics); });
    return picture;
}

void WindowPeer::apply_shape(const QImage& band_picture)
{
    const QRegion shape = visible_region(band_picture, widget->size());
    if (widget->mask() != shape)
        widget->setMask(shape);
}

void WindowPeer::raise_desktop_change(const std::function<void()>& raise)
{
    const bool outer = desktop_change;
    desktop_change = true;
    dispatch(raise);
    desktop_change = outer;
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
        raise_desktop_change([&] { WindowAccess::moved(owner); });
}

void WindowPeer::resized_by_desktop()
{
    if (!widget->isVisible() || closed)
        return;
    const QSize size = widget->size() - QSize(0, content_top());
    if (size == QSize(width, height))
        return;
    const QSize grown = size - QSize(width, height);
    width = size.width();
    height = size.height();
    for (const auto& control : controls) {
        if (!control->Parent())
            ControlAccess::peer(*control).follow_container_size(grown.width(), grown.height());
    }
    if (shaped)
        apply_shape(render_band());
    if (!opened)
        return;
    if (desktop().mouse_button_down()) {
        last_resize_step = seconds_now();
        watch_resize_settle();
        raise_desktop_change([&] { WindowAccess::resizing(owner); });
        return;
    }
    if (resize_settle)
        resize_settle->SetMode(TimerMode::Off);
    raise_desktop_change([&] { WindowAccess::resized(owner); });
}

void WindowPeer::watch_resize_settle()
{
    if (!resize_settle) {
        resize_settle = std::make_unique<Timer>();
        resize_settle->SetPeriod(resize_watch_milliseconds);
        resize_settle->Action = [this] {
            if (desktop().mouse_button_down() && seconds_now() - last_resize_step < resize_settle_seconds)
                return;
            resize_settle->SetMode(TimerMode::Off);
            if (!closed)
                raise_desktop_change([&] { WindowAccess::resized(owner); });
        };
    }
    if (resize_settle->Mode() == TimerMode::Off)
        resize_settle->SetMode(TimerMode::Multiple);
}

void WindowPeer::state_changed_by_desktop(WindowState now, int screen)
{
    if (now == state && screen == full_screen_screen)
        return;
    state = now;
    full_screen_screen = screen;
    if (opened && !closed)
        raise_desktop_change([&] { WindowAccess::state_changed(owner); });
}

void WindowPeer::change_state(WindowState wanted, int screen)
{
    if (wanted == state && (wanted != WindowState::FullScreen || screen == full_screen_screen))
        return;
    state = wanted;
    if (wanted == WindowState::FullScreen)
        full_screen_screen = screen;
    desktop().set_window_state(owner, wanted, screen);
    if (!opened || closed)
        return;
    const bool outer = std::exchange(desktop_change, false);
    dispatch([&] { WindowAccess::state_changed(owner); });
    desktop_change = outer;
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
    if (PushButton* button = button_for_key(*this, key)) {
        dispatch([&] { button->Push(); });
        return true;
    }
    bool used = false;
    dispatch([&] { used = WindowAccess::key_down(owner, key); });
    return used;
}

void WindowPeer::paint(QPainter& painter)
{
    const QColor clear = background();
    if (band > 0) {
        const QImage band_picture = render_band();
        if (shaped) {
            // No compositor blends the band's edges with what lies below:
            // they blend with the window's background, and the shape cuts
            // away what is mostly transparent.
            apply_shape(band_picture);
            painter.fillRect(0, 0, widget->width(), band, clear);
        } else {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
        }
        painter.drawImage(0, 0, band_picture);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    painter.fillRect(0, band, widget->width(), widget->height() - band, clear);
    const QRect content(0, content_top(), widget->width(), widget->height() - content_top());
    painter.setClipRect(content);
    painter.translate(0, content.top());
    auto graphics = GraphicsAccess::make(std::make_unique<PainterSurface>(painter, content.width(), content.height(), clear));
    dispatch([&] { WindowAccess::paint(owner, *graphics); });
}

void WindowPeer::band_press(const QMouseEvent& event, bool second_click)
{
    if (event.button() != Qt::LeftButton || !opened || closed)
        return;
    const QPoint point = event.position().toPoint();
    if (second_click)
        dispatch([&] { WindowAccess::frame_double_click(owner, point.x(), point.y()); });
    else
        dispatch([&] { WindowAccess::frame_mouse_down(owner, point.x(), point.y()); });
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
