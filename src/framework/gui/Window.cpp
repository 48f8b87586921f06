#include "framework/gui/Window.h"

#include "framework/base/Exceptions.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/DesktopApplication.h"
#include "framework/gui/backend/ControlPeer.h"
#include "framework/gui/backend/GuiState.h"
#include "framework/gui/backend/MenuPeer.h"
#include "framework/gui/backend/PictureBackend.h"
#include "framework/gui/backend/QtConvert.h"
#include "framework/gui/backend/WindowFrame.h"
#include "framework/gui/backend/WindowPeer.h"
#include "framework/text/Text.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace fw {

Window::Window()
    : m_peer(std::make_unique<backend::WindowPeer>(*this))
{
}

Window::~Window() = default;

int Window::Left() const { return m_peer->left; }
int Window::Top() const { return m_peer->top; }
int Window::Width() const { return m_peer->width; }
int Window::Height() const { return m_peer->height; }
void Window::SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
void Window::SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
void Window::SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
void Window::SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

void Window::SetBounds(int left, int top, int width, int height)
{
    auto& peer = *m_peer;
    if (peer.resizable || !peer.opened) {
        width = std::clamp(width, peer.min_width, peer.max_width);
        height = std::clamp(height, peer.min_height, peer.max_height);
    }
    const bool moved = left != peer.left || top != peer.top;
    const bool resized = width != peer.width || height != peer.height;
    const int grown_width = width - peer.width;
    const int grown_height = height - peer.height;
    peer.left = left;
    peer.top = top;
    peer.width = width;
    peer.height = height;
    for (const auto& control : peer.controls) {
        if (!control->Parent())
            backend::ControlAccess::peer(*control).follow_container_size(grown_width, grown_height);
    }
    if (!peer.resizable)
        peer.apply_size_limits();
    peer.apply_geometry();
    peer.apply_visibility();
    if (!peer.opened || peer.closed)
        return;
    const bool outer = std::exchange(peer.desktop_change, false);
    if (moved)
        backend::dispatch([&] { Event_Moved(); });
    if (resized)
        backend::dispatch([&] { Event_Resized(); });
    peer.desktop_change = outer;
}

int Window::MinWidth() const { return m_peer->min_width; }
int Window::MinHeight() const { return m_peer->min_height; }
int Window::MaxWidth() const { return m_peer->max_width; }
int Window::MaxHeight() const { return m_peer->max_height; }

void Window::SetMinimumSize(int width, int height)
{
    m_peer->min_width = std::max(width, 0);
    m_peer->min_height = std::max(height, 0);
    m_peer->apply_size_limits();
}

void Window::SetMaximumSize(int width, int height)
{
    m_peer->max_width = std::max(width, m_peer->min_width);
    m_peer->max_height = std::max(height, m_peer->min_height);
    m_peer->apply_size_limits();
}

const std::string& Window::Title() const { return m_peer->title; }

void Window::SetTitle(std::string title)
{
    m_peer->title = std::move(title);
    m_peer->widget->setWindowTitle(backend::to_qstring(m_peer->shown_title()));
}

const std::string& Window::AlternateTitle() const { return m_peer->alternate_title; }

void Window::SetAlternateTitle(std::string title)
{
    m_peer->alternate_title = std::move(title);
    m_peer->widget->setWindowTitle(backend::to_qstring(m_peer->shown_title()));
}

std::string Window::DesktopTitle() const { return backend::from_qstring(m_peer->widget->windowTitle()); }

int Window::Frame() const { return m_peer->frame; }

void Window::SetFrame(int frame)
{
    m_peer->frame = frame;
    m_peer->apply_frame();
}

bool Window::Visible() const { return m_peer->visible; }

void Window::SetVisible(bool visible)
{
    m_peer->visible = visible;
    m_peer->apply_visibility();
}

bool Window::Resizable() const { return m_peer->resizable; }

void Window::SetResizable(bool resizable)
{
    m_peer->resizable = resizable;
    m_peer->apply_size_limits();
}

bool Window::HasBackColor() const { return m_peer->has_back_color; }

void Window::SetHasBackColor(bool has)
{
    m_peer->has_back_color = has;
    m_peer->widget->update();
}

Color Window::BackColor() const { return m_peer->back_color; }

void Window::SetBackColor(Color color)
{
    m_peer->back_color = color;
    m_peer->widget->update();
}

double Window::Opacity() const { return m_peer->opacity; }

void Window::SetOpacity(double opacity)
{
    m_peer->opacity = std::clamp(opacity, 0.0, 1.0);
    m_peer->widget->setWindowOpacity(m_peer->opacity);
}

bool Window::CloseButton() const { return m_peer->close_button; }
bool Window::MinimizeButton() const { return m_peer->minimize_button; }
bool Window::MaximizeButton() const { return m_peer->maximize_button; }

void Window::SetCloseButton(bool shown)
{
    m_peer->close_button = shown;
    m_peer->apply_frame();
}

void Window::SetMinimizeButton(bool shown)
{
    m_peer->minimize_button = shown;
    m_peer->apply_frame();
}

void Window::SetMaximizeButton(bool shown)
{
    m_peer->maximize_button = shown;
    m_peer->apply_frame();
}

void Window::set_frameless(int band_height)
{
    auto& peer = *m_peer;
    peer.band = std::max(band_height, 0);
    peer.shaped = peer.band > 0 && !desktop().compositing();
    if (peer.band > 0 && !peer.frame_edges)
        peer.frame_edges = new backend::FrameEdges(*peer.widget);
    peer.apply_frame();
    peer.apply_size_limits();
    peer.apply_geometry();
    for (const auto& control : peer.controls)
        backend::ControlAccess::peer(*control).apply();
}

int Window::band_height() const { return m_peer->band; }

void Window::SetParentWindow(Window* parent)
{
    m_peer->parent_window = parent ? parent->weak_from_this() : std::weak_ptr<Window>();
    if (m_peer->widget->isVisible())
        m_peer->apply_parent();
}

Window* Window::ParentWindow() const
{
    return m_peer->parent_window.lock().get();
}

void Window::SetFocus()
{
    m_peer->widget->setFocus(Qt::OtherFocusReason);
}

void Window::Show()
{
    QWidget& widget = *m_peer->widget;
    widget.setWindowState(widget.windowState() & ~Qt::WindowMinimized);
    SetVisible(true);
    if (widget.isVisible()) {
        widget.raise();
        widget.activateWindow();
    }
}

void Window::Hide()
{
    SetVisible(false);
}

void Window::Minimize()
{
    QWidget& widget = *m_peer->widget;
    widget.setWindowState(widget.windowState() | Qt::WindowMinimized);
}

bool Window::IsMinimized() const
{
    return m_peer->widget->isMinimized();
}

void Window::SetMaximized(bool maximized)
{
    auto& peer = *m_peer;
    if (maximized)
        peer.change_state(WindowState::Maximized, peer.full_screen_screen);
    else if (peer.state == WindowState::Maximized)
        peer.change_state(WindowState::Normal, peer.full_screen_screen);
}

bool Window::IsMaximized() const { return m_peer->state == WindowState::Maximized; }

void Window::SetFullScreen(bool full_screen, int screen)
{
    auto& peer = *m_peer;
    if (full_screen)
        peer.change_state(WindowState::FullScreen, screen);
    else if (peer.state == WindowState::FullScreen)
        peer.change_state(WindowState::Normal, peer.full_screen_screen);
}

bool Window::IsFullScreen() const { return m_peer->state == WindowState::FullScreen; }

int Window::FullScreenScreen() const { return m_peer->full_screen_screen; }

bool Window::start_system_move()
{
    return desktop().start_system_move(*this);
}

void Window::Close()
{
    auto& peer = *m_peer;
    if (peer.closed || peer.closing)
        return;
    peer.closing = true;
    for (std::size_t i = 0; i < peer.controls.size(); ++i) {
        Control& control = *peer.controls[i];
        backend::dispatch([&] { backend::ControlAccess::close(control); });
    }
    backend::dispatch([&] { Event_Close(); });
    peer.closed = true;
    peer.apply_visibility();
    backend::GuiState* state = backend::GuiAccess::state_if_any();
    if (!state)
        return;
    // Let go of the window once the event being delivered has returned: it
    // may be one of this window's own.
    const auto release = [state, self = weak_from_this()] {
        std::erase_if(state->windows, [&](const auto& window) { return window == self.lock(); });
    };
    if (state->dispatch_depth > 0)
        QTimer::singleShot(0, qApp, release);
    else
        release();
}

bool Window::is_closed() const { return m_peer->closed; }

void Window::Refresh()
{
    m_peer->widget->repaint();
}

void Window::Invalidate()
{
    m_peer->widget->update();
}

bool Window::changed_by_desktop() const { return m_peer->desktop_change; }

int Window::MouseX() const { return desktop().mouse_x() - m_peer->left; }
int Window::MouseY() const { return desktop().mouse_y() - m_peer->top; }

Control* Window::Focus() const
{
    // The window's own focus child, which it keeps while another window is
    // active.
    return backend::control_of(m_peer->widget->focusWidget());
}

Control* Window::ControlNamed(std::string_view name, int index) const
{
    for (const auto& control : m_peer->controls) {
        if (text::equals_ci(control->Name(), name) && (index < 0 || control->Index() == index))
            return control.get();
    }
    return nullptr;
}

int Window::ControlCount() const
{
    return static_cast<int>(m_peer->controls.size());
}

namespace {

std::string control_label(std::string_view name, int index)
{
    std::string label(name);
    if (index >= 0)
        label += "(" + std::to_string(index) + ")";
    return label;
}

}

void Window::throw_no_control(std::string_view name, int index)
{
    throw NilObjectException("no control " + control_label(name, index));
}

void Window::throw_type_mismatch(std::string_view name, int index)
{
    throw RuntimeException(0, "type mismatch: control " + control_label(name, index));
}

Control* Window::adopt(std::unique_ptr<Control> control, ControlName name, Control* parent)
{
    auto& control_peer = backend::ControlAccess::peer(*control);
    control_peer.name = std::move(name.name);
    control_peer.index = name.index;
    control_peer.window = this;
    control_peer.parent = parent;
    control_peer.widget().setParent(m_peer->widget);
    // A control placed above the content area (parked there) lies under
    // the menu bar, which keeps its clicks.
    if (m_peer->menu_bar_widget)
        m_peer->menu_bar_widget->raise();
    control_peer.apply();
    Control* const added = control.get();
    m_peer->controls.push_back(std::move(control));
    if (m_peer->opened)
        backend::dispatch([&] { backend::ControlAccess::open(*added); });
    return added;
}

void Window::open_window()
{
    auto& peer = *m_peer;
    if (backend::GuiState* state = backend::GuiAccess::state_if_any())
        state->windows.push_back(shared_from_this());
    peer.opened = true;
    for (std::size_t i = 0; i < peer.controls.size(); ++i) {
        Control& control = *peer.controls[i];
        backend::dispatch([&] { backend::ControlAccess::open(control); });
    }
    backend::dispatch([&] { Event_Open(); });
    peer.apply_visibility();
}

void Window::enable_menu_items()
{
    backend::dispatch([&] { Event_EnableMenuItems(); });
}

void Window::Event_Open() { Open(); }
void Window::Event_Close() { CloseEvent(); }
void Window::Event_Activate() { Activate(); }
void Window::Event_Deactivate() { Deactivate(); }
void Window::Event_Paint(Graphics& g) { Paint(g); }
void Window::Event_Moved() { Moved(); }
void Window::Event_Resized() { Resized(); }
void Window::Event_Resizing() { Resizing(); }
void Window::Event_StateChanged() { StateChanged(); }
void Window::Event_EnableMenuItems() { EnableMenuItems(); }
bool Window::Event_KeyDown(const std::string& key) { return KeyDown(key); }
bool Window::Event_CancelClose(bool app_quitting) { return CancelClose(app_quitting); }
void Window::Event_FramePaint(Graphics& g) { FramePaint(g); }
void Window::Event_FrameMouseDown(int x, int y) { FrameMouseDown(x, y); }
void Window::Event_FrameDoubleClick(int x, int y) { FrameDoubleClick(x, y); }

void Window::SetMenuBar(std::shared_ptr<MenuBar> bar)
{
    auto& peer = *m_peer;
    if (peer.menu_bar_widget)
        backend::delete_widget(peer.menu_bar_widget);
    peer.menu_bar_widget = nullptr;
    peer.menu_bar_height = 0;
    peer.shown_menu_bar = std::move(bar);
    if (peer.shown_menu_bar) {
        peer.menu_bar_widget = backend::MenuBarAccess::make_widget(*peer.shown_menu_bar, peer.widget);
        peer.menu_bar_height = peer.menu_bar_widget->sizeHint().height();
        peer.menu_bar_widget->show();
    }
    // The content area keeps its place; the widget grows upwards around it.
    peer.apply_size_limits();
    peer.apply_geometry();
    peer.place_menu_bar();
    for (const auto& control : peer.controls)
        backend::ControlAccess::peer(*control).apply();
    peer.widget->update();
}

std::shared_ptr<MenuBar> Window::menu_bar() const
{
    return m_peer->shown_menu_bar;
}

void Window::AddMenuHandler(std::string name, std::function<bool()> handler)
{
    auto& handlers = m_peer->menu_handlers;
    std::erase_if(handlers, [&](const auto& entry) { return text::equals_ci(entry.first, name); });
    handlers.emplace_back(std::move(name), std::move(handler));
}

bool Window::handle_menu_command(std::string_view name)
{
    for (const auto& [handler_name, handler] : m_peer->menu_handlers) {
        if (!text::equals_ci(handler_name, name))
            continue;
        bool handled = false;
        const auto run = handler;
        backend::dispatch([&] { handled = run(); });
        return handled;
    }
    return false;
}

Picture Window::capture() const
{
    const auto& peer = *m_peer;
    if (peer.band == 0) {
        const QRect content(0, peer.content_top(), peer.widget->width(), peer.widget->height() - peer.content_top());
        return backend::PictureAccess::make(peer.widget->grab(content).toImage().convertToFormat(QImage::Format_RGB32));
    }
    QImage image = peer.widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The band's transparent pixels: alpha already, or outside the shape.
    const QRegion shape = peer.widget->mask();
    if (!shape.isEmpty()) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!shape.contains(QPoint(x, y)))
                    image.setPixel(x, y, qRgba(0, 0, 0, 0));
            }
        }
    }
    return backend::PictureAccess::from_image(image);
}

Window* active_window()
{
    const auto* application = DesktopApplication::current();
    if (!application)
        return nullptr;
    for (const auto& window : application->windows()) {
        if (backend::WindowAccess::peer(*window).widget->isActiveWindow())
            return window.get();
    }
    return nullptr;
}

}
