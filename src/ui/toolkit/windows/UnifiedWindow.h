#pragma once

#include "framework/gui/Picture.h"
#include "framework/gui/Window.h"

namespace movarn::ui {

// The base of the main window: a frameless window that draws and drives
// its own frame. A 6-pixel strip above the menu bar and the content area,
// rounded at its two top corners, shows the active or inactive look
// (following the main window's own activation flag) and, in full screen,
// its middle alone from edge to edge. A press on the strip starts the main
// window's own drag, a double click zooms it; neither does anything in
// full screen. The window's outer edges resize it while isResizeable.
class UnifiedWindow : public fw::Window {
public:
    static constexpr int strip_height = 6;
    static constexpr int strip_end_width = 9;

    UnifiedWindow();

    // Switches the user's resizing of the window, with its edges, on or off.
    void set_isResizeable(bool resizeable);
    [[nodiscard]] bool isResizeable() const;

    // The frame's pictures, each a picture of the artwork catalogue with its
    // mask drawn in (nil when the catalogue has none); made once, when the
    // window is made.
    fw::Picture unified_left;
    fw::Picture resize_image;
    fw::Picture resize_disabled;
    fw::Picture unified_right;
    fw::Picture unified_middle;
    fw::Picture disabled_left;
    fw::Picture disabled_right;
    fw::Picture disabled_middle;
    fw::Picture resize_none_image;
    fw::Picture resize_none_disabled;

protected:
    void Event_Activate() override;
    void Event_Deactivate() override;
    void Event_FramePaint(fw::Graphics& g) override;
    void Event_FrameMouseDown(int x, int y) override;
    void Event_FrameDoubleClick(int x, int y) override;
};

}
