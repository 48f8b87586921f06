#pragma once

#include "ui/toolkit/canvases/FixedCanvas.h"

#include <string>

namespace fw {
class Graphics;
class Picture;
}

namespace movarn::ui {

// The small rounded push button of dialogs and panes, with a centred
// caption. A press inside the press area (5 pixels in from each side, 4
// from the top and the bottom) shows it pressed while the pointer stays in
// the area, and the release raises Action while it still shows pressed.
// While its window is inactive or it is disabled it keeps the inactive look
// (grey caption); the press itself does not look at either.
//
// Every change renders a picture of the whole button (face, mask and
// caption, as high as the face art) and makes it the backdrop. A hidden
// button, or one on a page that does not show, is not rendered: the owner
// calls update once it shows, and after setting caption.
class SmallPushButton : public FixedCanvas {
public:
    bool activated2 { true };
    std::string caption;
    bool pushed { false };

    fw::Event<void()> Action;

    void activate();
    void deactivate();
    void update();
    // Draws the face or mask art as its two 18-pixel ends and its middle
    // column stretched over the button's width.
    void draw_button(fw::Graphics& g, const fw::Picture& art) const;
    // A click from code: pressed while Action runs, normal after.
    void push();
    [[nodiscard]] bool enabled() const { return Enabled(); }
    void set_enabled(bool enabled);

protected:
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    // Raises Open (where the owner may set the caption), then renders.
    void Event_Open() override;
    virtual void Event_Action();

private:
    [[nodiscard]] bool in_press_area(int x, int y) const;
};

}
