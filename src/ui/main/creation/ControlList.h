#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fw {
class Control;
}

namespace movarn::ui {

class MainWindow;

// What every non-visual control of the main window is besides its own
// class (a timer, a socket, the thread): an element of the window's
// control list with an index and its window.
class WindowMember {
public:
    virtual ~WindowMember() = default;

    std::int32_t Index { -1 };
    MainWindow* ownerWindow { nullptr };
};

// The class a non-visual control of the window is made of: its own class
// joined to WindowMember.
template <class Base>
class MemberOf final : public WindowMember, public Base {
public:
    explicit MemberOf(MainWindow& window) { ownerWindow = &window; }
};

// One event of a control bound to a window method.
struct ControlBinding {
    std::string event;
    std::string method;
};

// One control of the main window's control list.
struct ControlEntry {
    std::string name;
    // Its place in its control array, -1 for a control of its own.
    int index { -1 };
    // The class it was made of, as the window's design names it.
    std::string class_name;
    // A visual control, which the framework's window owns...
    fw::Control* visual { nullptr };
    // ...or a non-visual one, which the entry owns.
    std::shared_ptr<WindowMember> member;
    // The menu commands the control handles itself while it has the focus.
    std::vector<std::string> menu_handlers;
    std::vector<ControlBinding> bindings;
};

}
