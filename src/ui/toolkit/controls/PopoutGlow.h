#pragma once

namespace fw {
class Canvas;
class Window;
}

namespace movarn::ui {

// What the toolbar buttons ask of the private-locations popout: whether it
// is open (its class-wide "opened"), whether a window is it, and its glow
// canvas "ButtonTapCanvas". The popout installs itself while it exists;
// until then it is not open and there is no glow.
class PopoutGlow {
public:
    virtual ~PopoutGlow() = default;

    [[nodiscard]] virtual bool opened() const { return false; }
    [[nodiscard]] virtual bool is_popout(const fw::Window& /*window*/) const { return false; }
    [[nodiscard]] virtual fw::Canvas* ButtonTapCanvas() { return nullptr; }
};

// The implementation in the program context.
[[nodiscard]] PopoutGlow& popout_glow();

}
