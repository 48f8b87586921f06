#pragma once

#include "framework/gui/Color.h"
#include "framework/gui/Picture.h"
#include "ui/toolkit/canvases/FixedCanvas.h"

#include <string>

namespace fw {
class Graphics;
}

namespace movarn::ui {

// The 24-pixel-high touch-style button of the overlay panel: a body in
// back_color shaped by the fill mask art, the cover art over it, and a
// white caption with a one-pixel shadow, centred. Its width follows its
// caption. A cancel-style button (isCancel, set before the caption) has a
// pointed left end, and a press on the transparent area beside the point
// is not taken. A release over it raises Action, and so does push.
// isDefault only marks the button the owner's keys push.
//
// eventPaint draws it into any graphics, so that the owner can compose it
// into a picture of its own.
class iOSButton : public FixedCanvas {
public:
    bool pushed { false };
    bool activated2 { true };
    std::string caption2;
    // The body: as large as the fill mask art, which is its mask; filled
    // with the body colour at every paint. Made when the button opens.
    fw::Picture iOSButtonFillImage;
    fw::Color back_color { 180, 180, 180 };
    bool isCancel { false };
    bool isDefault { false };

    fw::Event<void()> Action;

    [[nodiscard]] const std::string& caption() const { return caption2; }
    // Also sets the width: the caption's plus 20, or 23 when cancel-style.
    void set_caption(std::string text);
    [[nodiscard]] fw::Color backColor() const { return back_color; }
    void set_backColor(fw::Color color);
    void activate();
    void deactivate();
    // Draws the whole button into g with its top left corner at (x, y).
    void eventPaint(fw::Graphics& g, int x, int y);
    // Pressed while Action runs, normal after.
    void push();

protected:
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_Open() override;
    void Event_Paint(fw::Graphics& g) override;
    virtual void Event_Action();

private:
    // Whether the point is beside the pointed end, outside the shape.
    [[nodiscard]] bool beside_the_point(int x, int y) const;
    // Shown and visible: drawn again at once.
    void repaint();
};

}
