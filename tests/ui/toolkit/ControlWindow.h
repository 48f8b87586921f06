#pragma once

#include "framework/gui/Window.h"

#include <functional>

namespace movarn::test {

// A shown window at 100, 100 holding one control of type T, named
// "Control", at the given bounds; prepare runs before the control opens,
// for what the owner sets up in its constructor or Open handler.
template <class T>
class ControlWindow final : public fw::Window {
public:
    ControlWindow(int left, int top, int width, int height, const std::function<void(T&)>& prepare = {})
    {
        SetBounds(100, 100, 400, 200);
        control = add<T>("Control");
        control->SetBounds(left, top, width, height);
        if (prepare)
            prepare(*control);
    }

    // Where a point of the control lies in the window.
    [[nodiscard]] int x_of(int x) const { return control->Left() + x; }
    [[nodiscard]] int y_of(int y) const { return control->Top() + y; }

    T* control { nullptr };
};

}
