#pragma once

#include "framework/gui/Color.h"
#include "framework/gui/Control.h"
#include "framework/gui/Picture.h"
#include "framework/runtime/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace fw {

class Graphics;
class MenuBar;

namespace backend {
class WindowPeer;
struct WindowAccess;
}

// A top-level window with the desktop's own title bar. Left, Top, Width and
// Height are those of the content area in global coordinates.
//
// A frameless window (set_frameless) has no title bar from the desktop: a
// band of the given height above the content area takes its place, which
// the window paints itself (FramePaint; transparent where it paints
// nothing) and where presses and double clicks raise FrameMouseDown and
// FrameDoubleClick. While it is Resizable, presses within 4 pixels of its
// outer edges (12 along the edges near a corner) leave the resize to the
// desktop's window manager before any control sees them.
//
// A window is made with make_window, which runs the subclass's constructor
// (where it sets its properties, adds its controls and binds their events
// to its methods named Control_Event), then raises Open for each control in
// the order they were added and Open for the window, and shows the window
// when it is Visible. The application keeps the window until it closes.
//
// A window placed wholly outside every screen (the program parks windows at
// Top -1000000 until they are ready) keeps that logical position and stays
// hidden, since the desktop's window managers refuse such places; moving it
// onto a screen shows it again.
//
// Like a control's, each event reaches the window through its hook, Event_
// and the event's name (Event_Close for CloseEvent), whose default raises
// the event; a subclass overrides the hook.
class Window : public std::enable_shared_from_this<Window> {
public:
    // Frame kinds, by their numbers.
    static constexpr int DocumentFrame = 0;
    static constexpr int MovableModalFrame = 1;
    static constexpr int FloatingFrame = 3;
    static constexpr int GlobalFloatingFrame = 7;

    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    [[nodiscard]] int Left() const;
    [[nodiscard]] int Top() const;
    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);
    [[nodiscard]] int MinWidth() const;
    [[nodiscard]] int MinHeight() const;
    [[nodiscard]] int MaxWidth() const;
    [[nodiscard]] int MaxHeight() const;
    void SetMinimumSize(int width, int height);
    void SetMaximumSize(int width, int height);

    [[nodiscard]] const std::string& Title() const;
    void SetTitle(std::string title);
    // The title the desktop shows for the window (task bar, window
    // switcher) in place of Title, which keeps its own text; empty: Title.
    [[nodiscard]] const std::string& AlternateTitle() const;
    void SetAlternateTitle(std::string title);
    // What the desktop shows as the window's title.
    [[nodiscard]] std::string DesktopTitle() const;
    // Set before the window opens.
    [[nodiscard]] int Frame() const;
    void SetFrame(int frame);
    [[nodiscard]] bool Visible() const;
    void SetVisible(bool visible);
    [[nodiscard]] bool Resizable() const;
    void SetResizable(bool resizable);
    [[nodiscard]] bool HasBackColor() const;
    void SetHasBackColor(bool has);
    [[nodiscard]] Color BackColor() const;
    void SetBackColor(Color color);
    // The whole window's opacity, 0 (invisible) to 1.
    [[nodiscard]] double Opacity() const;
    void SetOpacity(double opacity);
    // The buttons the desktop shows in the title bar (window managers take
    // them as hints); set before the window opens.
    [[nodiscard]] bool CloseButton() const;
    void SetCloseButton(bool shown);
    [[nodiscard]] bool MinimizeButton() const;
    void SetMinimizeButton(bool shown);
    [[nodiscard]] bool MaximizeButton() const;
    void SetMaximizeButton(bool shown);

    // Replaces the desktop's frame by a band of that height above the
    // content area (see above); set in the constructor, before the window
    // shows. The band's height, 0 for a window with the desktop's frame.
    void set_frameless(int band_height);
    [[nodiscard]] int band_height() const;

    // The window this one belongs to (a dialog's owner): the desktop keeps
    // it above that window and places it by it. nullptr for none.
    void SetParentWindow(Window* parent);
    [[nodiscard]] Window* ParentWindow() const;

    // Show brings the window to the front and makes it active, restoring it
    // when it is minimised.
    void Show();
    // Gives the keyboard focus to the window itself (no control has it)
    // without bringing it to the front or making it active.
    void SetFocus();
    void Hide();
    // Minimises the window to the desktop's task bar or dock; a hidden window
    // is minimised when it shows.
    void Minimize();
    [[nodiscard]] bool IsMinimized() const;
    // The window manager's states, one at a time: maximised to the
    // available area of the window's screen, or covering the whole screen
    // of that index (0 the main screen). Leaving one puts the window back in
    // its normal state, where the window manager gives it its frame again;
    // leaving a state the window is not in does nothing. StateChanged
    // follows every change, the window manager's own too (a shortcut,
    // tiling), for which changed_by_desktop() answers true.
    void SetMaximized(bool maximized);
    [[nodiscard]] bool IsMaximized() const;
    void SetFullScreen(bool full_screen, int screen = 0);
    [[nodiscard]] bool IsFullScreen() const;
    // The screen a full-screen window covers.
    [[nodiscard]] int FullScreenScreen() const;
    // Leaves moving the window to the window manager while the pressed
    // button is held, so that its snapping and tiling take part. False when
    // it refused (no window manager, the offscreen platform): the program
    // moves the window itself then.
    bool start_system_move();
    // Raises Close for the controls and CloseEvent for the window, hides it
    // and lets it go; once closing has begun (also while its events run)
    // it does nothing more.
    void Close();
    [[nodiscard]] bool is_closed() const;
    // Repaint now, or mark for repainting at the next update.
    void Refresh();
    void Invalidate();

    // While Moved, Resized or StateChanged is being raised: whether the
    // desktop made the change (the user, or the window manager) rather than
    // the program.
    [[nodiscard]] bool changed_by_desktop() const;

    // The mouse in the window's coordinates, also outside it.
    [[nodiscard]] int MouseX() const;
    [[nodiscard]] int MouseY() const;

    // The control with the keyboard focus, or nullptr.
    [[nodiscard]] Control* Focus() const;
    // By name (letter case ignored) and, for control arrays, index.
    [[nodiscard]] Control* ControlNamed(std::string_view name, int index = -1) const;
    [[nodiscard]] int ControlCount() const;
    // The named control as a T: throws NilObjectException when the window
    // has no such control and RuntimeException when it is of another class.
    template<class T>
    [[nodiscard]] T& control_as(std::string_view name, int index = -1) const
    {
        Control* found = ControlNamed(name, index);
        if (!found)
            throw_no_control(name, index);
        T* typed = dynamic_cast<T*>(found);
        if (!typed)
            throw_type_mismatch(name, index);
        return *typed;
    }

    // Makes a control of this window, owned by it, drawn above the controls
    // made before it. add_in places it in a parent control.
    template<class T, class... Args>
    T* add(ControlName name, Args&&... args)
    {
        return static_cast<T*>(adopt(std::make_unique<T>(std::forward<Args>(args)...), std::move(name), nullptr));
    }
    template<class T, class... Args>
    T* add_in(Control& parent, ControlName name, Args&&... args)
    {
        return static_cast<T*>(adopt(std::make_unique<T>(std::forward<Args>(args)...), std::move(name), &parent));
    }

    // Raises EnableMenuItems; the menus call it before they open.
    void enable_menu_items();

    // Shows the bar at the top of the window, above the content area, or
    // none (nullptr). Left, Top, Width and Height stay the content area's,
    // and so do the coordinates of controls and of Paint.
    void SetMenuBar(std::shared_ptr<MenuBar> bar);
    [[nodiscard]] std::shared_ptr<MenuBar> menu_bar() const;

    // The framework's own menu handlers, by the name of the item they handle
    // (letter case ignored; a later handler of a name replaces the earlier).
    // A handler answers whether it handled the command.
    void AddMenuHandler(std::string name, std::function<bool()> handler);
    // Runs the handler of that name; false when there is none or it did not
    // handle the command.
    bool handle_menu_command(std::string_view name);

    // The content area as drawn now, offscreen: background, Paint and
    // controls. A frameless window's picture is the whole window: the band
    // (its transparent pixels hidden by the mask), the menu bar, the
    // content. For tests and tools.
    [[nodiscard]] Picture capture() const;

    Event<void()> Open;
    // The Close event (named apart from the Close method): raised while the
    // window closes, after its controls' Close events.
    Event<void()> CloseEvent;
    Event<void()> Activate;
    Event<void()> Deactivate;
    Event<void(Graphics& g)> Paint;
    Event<void()> Moved;
    Event<void()> Resized;
    // Each step of a resize the user makes on the desktop; Resized follows
    // once the size settles: the button released, or no step for 150 ms. A
    // size the program or the window manager alone changes raises Resized
    // at once.
    Event<void()> Resizing;
    Event<void()> StateChanged;
    Event<void()> EnableMenuItems;
    Event<bool(const std::string& key)> KeyDown;
    // The window is asked to close: by the desktop (its close button,
    // Alt+F4) or, with app_quitting true, by the application's Quit().
    // Answering true keeps it open. Close() itself is never refused.
    Event<bool(bool app_quitting)> CancelClose;
    // The band of a frameless window, in its own coordinates.
    Event<void(Graphics& g)> FramePaint;
    Event<void(int x, int y)> FrameMouseDown;
    Event<void(int x, int y)> FrameDoubleClick;

protected:
    virtual void Event_Open();
    virtual void Event_Close();
    virtual void Event_Activate();
    virtual void Event_Deactivate();
    virtual void Event_Paint(Graphics& g);
    virtual void Event_Moved();
    virtual void Event_Resized();
    virtual void Event_Resizing();
    virtual void Event_StateChanged();
    virtual void Event_EnableMenuItems();
    virtual bool Event_KeyDown(const std::string& key);
    virtual bool Event_CancelClose(bool app_quitting);
    virtual void Event_FramePaint(Graphics& g);
    virtual void Event_FrameMouseDown(int x, int y);
    virtual void Event_FrameDoubleClick(int x, int y);

private:
    template<class T, class... Args>
    friend std::shared_ptr<T> make_window(Args&&... args);
    friend struct backend::WindowAccess;

    Control* adopt(std::unique_ptr<Control> control, ControlName name, Control* parent);
    [[noreturn]] static void throw_no_control(std::string_view name, int index);
    [[noreturn]] static void throw_type_mismatch(std::string_view name, int index);
    void open_window();

    std::unique_ptr<backend::WindowPeer> m_peer;
};

// The program's active window, or nullptr when another program is in front.
[[nodiscard]] Window* active_window();

// Makes, opens and (when Visible) shows a window; see Window.
template<class T, class... Args>
std::shared_ptr<T> make_window(Args&&... args)
{
    auto window = std::make_shared<T>(std::forward<Args>(args)...);
    window->open_window();
    return window;
}

}
