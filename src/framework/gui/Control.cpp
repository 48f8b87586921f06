#include "framework/gui/Control.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/Window.h"
#include "framework/gui/backend/ControlPeer.h"
#include "framework/gui/backend/GuiState.h"
#include "framework/gui/backend/MouseCursorBackend.h"
#include "framework/gui/backend/PictureBackend.h"
#include "framework/gui/backend/WindowPeer.h"

namespace fw {

Control::Control(std::unique_ptr<backend::ControlPeer> peer)
    : m_peer(std::move(peer))
{
    m_peer->owner = this;
}

Control::~Control()
{
    m_peer->owner = nullptr;
}

const std::string& Control::Name() const { return m_peer->name; }
int Control::Index() const { return m_peer->index; }
fw::Window* Control::Window() const { return m_peer->window; }
Control* Control::Parent() const { return m_peer->parent; }
int Control::PanelIndex() const { return m_peer->panel_index; }

void Control::SetPanelIndex(int page)
{
    m_peer->panel_index = page;
    m_peer->apply_window_wide();
}

int Control::Left() const { return m_peer->bounds.left(); }
int Control::Top() const { return m_peer->bounds.top(); }
int Control::Width() const { return m_peer->bounds.width(); }
int Control::Height() const { return m_peer->bounds.height(); }
void Control::SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
void Control::SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
void Control::SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
void Control::SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

void Control::SetBounds(int left, int top, int width, int height)
{
    m_peer->place(QRect(left, top, width, height));
}

bool Control::LockLeft() const { return m_peer->lock_left; }
bool Control::LockTop() const { return m_peer->lock_top; }
bool Control::LockRight() const { return m_peer->lock_right; }
bool Control::LockBottom() const { return m_peer->lock_bottom; }
void Control::SetLockLeft(bool locked) { m_peer->lock_left = locked; }
void Control::SetLockTop(bool locked) { m_peer->lock_top = locked; }
void Control::SetLockRight(bool locked) { m_peer->lock_right = locked; }
void Control::SetLockBottom(bool locked) { m_peer->lock_bottom = locked; }

bool Control::Visible() const { return m_peer->visible; }

void Control::SetVisible(bool visible)
{
    if (m_peer->visible == visible)
        return;
    m_peer->visible = visible;
    m_peer->apply_window_wide();
}

bool Control::Enabled() const { return m_peer->enabled; }

void Control::SetEnabled(bool enabled)
{
    if (m_peer->enabled == enabled)
        return;
    m_peer->enabled = enabled;
    m_peer->apply_window_wide();
}

const std::string& Control::HelpTag() const { return m_peer->help_tag; }

void Control::SetHelpTag(std::string text)
{
    m_peer->help_tag = std::move(text);
    m_peer->apply();
}

bool Control::AcceptFocus() const { return m_peer->accept_focus; }

void Control::SetAcceptFocus(bool accept)
{
    m_peer->accept_focus = accept;
    m_peer->widget().setFocusPolicy(accept ? Qt::StrongFocus : Qt::NoFocus);
}

void Control::SetFocus()
{
    m_peer->widget().setFocus(Qt::OtherFocusReason);
}

bool Control::has_focus() const
{
    return m_peer->widget().hasFocus();
}

const fw::MouseCursor& Control::MouseCursor() const { return m_mouse_cursor; }

void Control::SetMouseCursor(fw::MouseCursor cursor)
{
    m_mouse_cursor = std::move(cursor);
    if (m_mouse_cursor.shape() == fw::MouseCursor::Shape::Arrow)
        m_peer->widget().unsetCursor();
    else
        m_peer->widget().setCursor(backend::MouseCursorAccess::qcursor(m_mouse_cursor));
}

void Control::Refresh()
{
    m_peer->widget().repaint();
}

void Control::Invalidate()
{
    m_peer->widget().update();
}

Picture Control::capture() const
{
    if (!m_peer->window)
        return {};
    QWidget* window = backend::WindowAccess::peer(*m_peer->window).widget;
    return backend::PictureAccess::make(window->grab(m_peer->widget_geometry()).toImage().convertToFormat(QImage::Format_RGB32));
}

void Control::DrawInto(Graphics& g, int x, int y) const
{
    const QImage image = m_peer->widget().grab().toImage().convertToFormat(QImage::Format_RGB32);
    g.DrawPicture(backend::PictureAccess::make(image), x, y);
}

void Control::Event_Open() { Open(); }
void Control::Event_Close() { Close(); }
bool Control::Event_MouseDown(int x, int y) { return MouseDown(x, y); }
void Control::Event_MouseDrag(int x, int y) { MouseDrag(x, y); }
void Control::Event_MouseUp(int x, int y) { MouseUp(x, y); }
void Control::Event_MouseMove(int x, int y) { MouseMove(x, y); }
void Control::Event_MouseEnter() { MouseEnter(); }
void Control::Event_MouseExit() { MouseExit(); }
bool Control::Event_MouseWheel(int x, int y, int deltaX, int deltaY) { return MouseWheel(x, y, deltaX, deltaY); }
bool Control::Event_KeyDown(const std::string& key) { return KeyDown(key); }
void Control::Event_GotFocus() { GotFocus(); }
void Control::Event_LostFocus() { LostFocus(); }
bool Control::Event_DropObject(const DragItem& item) { return DropObject(item); }

void Control::AcceptFileDrop(std::string_view /*types*/)
{
    m_peer->accepts_file_drops = true;
    // The window hands it the drags of files; presses go through it to what
    // lies under it, so a drop area over the whole window takes no click.
    m_peer->widget().setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Control::let_mouse_through()
{
    m_peer->widget().setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool Control::accepts_file_drops() const
{
    return m_peer->accepts_file_drops;
}

void Control::draw(backend::Painting&) { }
void Control::double_clicked(int, int) { }

bool IsContextualClick()
{
    const backend::GuiState* state = backend::GuiAccess::state_if_any();
    return state && state->contextual_click;
}

}

namespace fw {

bool KeyCommandHeld()
{
    const backend::GuiState* state = backend::GuiAccess::state_if_any();
    return state && state->key_command_held;
}

}
