#include "framework/gui/backend/ControlPeer.h"

#include "framework/gui/Desktop.h"
#include "framework/gui/PagePanel.h"
#include "framework/gui/Window.h"
#include "framework/gui/backend/GuiState.h"
#include "framework/gui/backend/KeyMapping.h"
#include "framework/gui/backend/QtConvert.h"
#include "framework/gui/backend/WindowPeer.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

namespace fw::backend {

namespace {

// How often a held press repeats MouseDrag while the mouse stands still.
constexpr std::int64_t drag_repeat_milliseconds = 16;
constexpr int wheel_notch = 120;

// The files of a drag's file addresses (text/uri-list), in drag order, the
// percent-encoded bytes of each path decoded as they are: a name need not
// be UTF-8. Only addresses of this computer (no host, or "localhost") name
// files here.
std::vector<FolderItem> dragged_files(const QMimeData* data)
{
    std::vector<FolderItem> files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        if (const QString host = url.host(); !host.isEmpty() && host.compare("localhost", Qt::CaseInsensitive) != 0)
            continue;
        const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        if (!path.startsWith('/'))
            continue;
        files.emplace_back(path.toStdString());
    }
    return files;
}

void set_contextual_click(bool contextual)
{
    if (GuiState* state = GuiAccess::state_if_any())
        state->contextual_click = contextual;
}

}

ControlPeer::ControlPeer(QWidget* widget, PeerLink& link)
    : m_widget(widget)
    , m_link(link)
{
    m_link.peer = this;
    m_widget->hide();
    m_widget->setMouseTracking(true);
    m_widget->setFocusPolicy(Qt::NoFocus);
}

ControlPeer::~ControlPeer()
{
    m_link.peer = nullptr;
    delete_widget(m_widget);
}

bool ControlPeer::shows() const
{
    if (!visible || !window)
        return false;
    if (panel_index >= 0) {
        for (const Control* above = parent; above; above = ControlAccess::peer(*above).parent) {
            if (const auto* panel = dynamic_cast<const PagePanel*>(above)) {
                if (panel->Value() != panel_index)
                    return false;
                break;
            }
        }
    }
    return !parent || ControlAccess::peer(*parent).shows();
}

bool ControlPeer::effectively_enabled() const
{
    return enabled && (!parent || ControlAccess::peer(*parent).effectively_enabled());
}

void ControlPeer::place(QRect new_bounds)
{
    new_bounds.setWidth(std::max(new_bounds.width(), 0));
    new_bounds.setHeight(std::max(new_bounds.height(), 0));
    const QRect old_bounds = bounds;
    bounds = new_bounds;
    m_widget->setGeometry(widget_geometry());
    if (!window || new_bounds == old_bounds)
        return;
    const QPoint moved = new_bounds.topLeft() - old_bounds.topLeft();
    const QSize grown = new_bounds.size() - old_bounds.size();
    for (const auto& control : WindowAccess::peer(*window).controls) {
        ControlPeer& contained = ControlAccess::peer(*control);
        if (contained.parent != owner)
            continue;
        contained.place(contained.bounds.translated(moved));
        contained.follow_container_size(grown.width(), grown.height());
    }
}

void ControlPeer::follow_container_size(int grown_width, int grown_height)
{
    QRect moved = bounds;
    if (lock_right && lock_left)
        moved.setWidth(std::max(moved.width() + grown_width, 0));
    else if (lock_right)
        moved.translate(grown_width, 0);
    if (lock_bottom && lock_top)
        moved.setHeight(std::max(moved.height() + grown_height, 0));
    else if (lock_bottom)
        moved.translate(0, grown_height);
    if (moved != bounds)
        place(moved);
}

QRect ControlPeer::widget_geometry() const
{
    return window ? bounds.translated(0, WindowAccess::peer(*window).content_top()) : bounds;
}

void ControlPeer::apply()
{
    m_widget->setGeometry(widget_geometry());
    m_widget->setEnabled(effectively_enabled());
    m_widget->setToolTip(to_qstring(help_tag));
    m_widget->setVisible(shows());
}

void ControlPeer::apply_window_wide()
{
    if (!window) {
        apply();
        return;
    }
    for (const auto& control : WindowAccess::peer(*window).controls)
        ControlAccess::peer(*control).apply();
}

bool ControlPeer::mouse_press(const QMouseEvent& event, bool second_click)
{
    if (!owner)
        return false;
    const Qt::MouseButton button = event.button();
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return false;
    if (m_captured)
        return true;
    set_contextual_click(button == Qt::RightButton || event.modifiers().testFlag(Qt::MetaModifier));
    const QPoint point = event.position().toPoint();
    Control& control = *owner;
    bool taken = false;
    dispatch([&] { taken = ControlAccess::mouse_down(control, point.x(), point.y()); });
    if (!taken) {
        if (second_click)
            dispatch([&] { ControlAccess::double_clicked(control, point.x(), point.y()); });
        return false;
    }
    m_captured = true;
    m_capture_button = button;
    m_last_point = point;
    m_double_click_pending = second_click;
    start_drag_repeat();
    return true;
}

bool ControlPeer::mouse_move(const QMouseEvent& event)
{
    if (!owner)
        return false;
    const QPoint point = event.position().toPoint();
    Control& control = *owner;
    if (m_captured) {
        m_last_point = point;
        dispatch([&] { ControlAccess::mouse_drag(control, point.x(), point.y()); });
        return true;
    }
    if (event.buttons() == Qt::NoButton)
        dispatch([&] { ControlAccess::mouse_move(control, point.x(), point.y()); });
    return false;
}

bool ControlPeer::mouse_release(const QMouseEvent& event)
{
    if (!m_captured)
        return false;
    if (event.button() != m_capture_button)
        return true;
    m_last_point = event.position().toPoint();
    stop_capture();
    return true;
}

void ControlPeer::start_drag_repeat()
{
    if (!m_drag_repeat) {
        m_drag_repeat = std::make_unique<Timer>();
        m_drag_repeat->SetPeriod(drag_repeat_milliseconds);
        m_drag_repeat->Action = [this] {
            // A release that never reached the widget (it was hidden, or
            // the grab was lost) ends the press here.
            if (!QGuiApplication::mouseButtons().testFlag(m_capture_button)) {
                stop_capture();
                return;
            }
            if (m_captured && owner) {
                Control& control = *owner;
                const QPoint point = m_last_point;
                dispatch([&] { ControlAccess::mouse_drag(control, point.x(), point.y()); });
            }
        };
    }
    m_drag_repeat->SetMode(TimerMode::Multiple);
}

void ControlPeer::stop_capture()
{
    if (!m_captured)
        return;
    m_captured = false;
    if (m_drag_repeat)
        m_drag_repeat->SetMode(TimerMode::Off);
    if (!owner)
        return;
    Control& control = *owner;
    const QPoint point = m_last_point;
    dispatch([&] { ControlAccess::mouse_up(control, point.x(), point.y()); });
    if (m_double_click_pending)
        dispatch([&] { ControlAccess::double_clicked(control, point.x(), point.y()); });
    m_double_click_pending = false;
}

bool ControlPeer::wheel(const QWheelEvent& event)
{
    if (!owner)
        return false;
    Control& control = *owner;
    // Shift turns a wheel that only scrolls up and down sideways, as
    // desktop programs here do.
    QPoint delta = event.angleDelta();
    if (event.modifiers().testFlag(Qt::ShiftModifier) && delta.x() == 0)
        delta = QPoint(delta.y(), 0);
    m_wheel_remainder += delta;
    const int notches_x = m_wheel_remainder.x() / wheel_notch;
    const int notches_y = m_wheel_remainder.y() / wheel_notch;
    m_wheel_remainder -= QPoint(notches_x * wheel_notch, notches_y * wheel_notch);
    if (notches_x == 0 && notches_y == 0)
        return m_wheel_used;
    // The toolkit counts away from the user and to the left as positive;
    // the program counts down and right.
    const QPoint point = event.position().toPoint();
    bool used = false;
    dispatch([&] { used = ControlAccess::mouse_wheel(control, point.x(), point.y(), -notches_x, -notches_y); });
    m_wheel_used = used;
    return used;
}

void ControlPeer::mouse_enter()
{
    if (Control* control = owner)
        dispatch([&] { ControlAccess::mouse_enter(*control); });
}

void ControlPeer::mouse_exit()
{
    if (Control* control = owner)
        dispatch([&] { ControlAccess::mouse_exit(*control); });
}

bool ControlPeer::key_press(const QKeyEvent& event)
{
    if (!owner)
        return false;
    Control& control = *owner;
    if (event.key() == Qt::Key_Menu) {
        // The keyboard's contextual click: at the mouse when it is over the
        // control, else in the middle of the control.
        const Window* const host = window;
        QPoint point = bounds.center() - bounds.topLeft();
        if (host) {
            const QPoint mouse(host->MouseX() - bounds.left(), host->MouseY() - bounds.top());
            if (QRect(QPoint(0, 0), bounds.size()).contains(mouse))
                point = mouse;
        }
        set_contextual_click(true);
        bool taken = false;
        dispatch([&] { taken = ControlAccess::mouse_down(control, point.x(), point.y()); });
        if (taken)
            dispatch([&] { ControlAccess::mouse_up(control, point.x(), point.y()); });
        return true;
    }
    const std::string key = key_text(event.key(), event.text(), event.modifiers());
    if (key.empty())
        return false;
    if (GuiState* state = GuiAccess::state_if_any())
        state->key_command_held = event.modifiers().testFlag(Qt::ControlModifier);
    bool used = false;
    dispatch([&] { used = ControlAccess::key_down(control, key); });
    return used;
}

void ControlPeer::focus_in()
{
    if (Control* control = owner)
        dispatch([&] { ControlAccess::got_focus(*control); });
}

void ControlPeer::focus_out()
{
    if (Control* control = owner)
        dispatch([&] { ControlAccess::lost_focus(*control); });
}

void ControlPeer::paint_event(QWidget& widget)
{
    if (!owner)
        return;
    QPainter painter(&widget);
    Painting painting { painter, widget.width(), widget.height() };
    Control& control = *owner;
    dispatch([&] { ControlAccess::draw(control, painting); });
}

Control* control_of(const QWidget* widget)
{
    const auto* link = dynamic_cast<const PeerLink*>(widget);
    return link && link->peer ? link->peer->owner : nullptr;
}

bool ControlPeer::file_drag_over(QDragMoveEvent& event)
{
    if (!owner || !accepts_file_drops || !shows() || dragged_files(event.mimeData()).empty())
        return false;
    event.acceptProposedAction();
    return true;
}

bool ControlPeer::file_drop(QDropEvent& event)
{
    if (!owner || !accepts_file_drops || !shows())
        return false;
    const DragItem item { dragged_files(event.mimeData()) };
    if (item.files.empty())
        return false;
    bool taken = false;
    dispatch([&] { taken = ControlAccess::drop_object(*owner, item); });
    if (taken)
        event.acceptProposedAction();
    else
        event.ignore();
    return true;
}

}
