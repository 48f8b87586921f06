#pragma once

#include "ui/toolkit/canvases/FixedCanvas.h"

namespace fw {
class Graphics;
}

namespace movarn::ui {

// The small check box: only the box, drawn at the control's top left
// corner; the owner places its label in the rest of the control, whose
// whole rectangle takes clicks. A click toggles the value and raises
// Action, which sees the new value while the box still shows the pressed
// look of the old one. While the window is inactive or the box disabled it
// shows the dimmed box and takes no press.
//
// Every change renders a picture of the whole control (the box and its
// mask, the rest transparent) and makes it the backdrop; the owner gets no
// Paint. A hidden box, or one on a page that does not show, is not
// rendered: the owner calls update once it shows.
class SmallCheckbox : public FixedCanvas {
public:
    bool value2 { false };
    bool activated2 { true };
    bool pushed { false };

    fw::Event<void()> Action;

    [[nodiscard]] bool value() const { return value2; }
    // True raises Action, also when the box was already checked.
    void set_value(bool checked);
    void update();
    void activate();
    void deactivate();

protected:
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_Paint(fw::Graphics& g) override;
    // Renders first, then raises Open.
    void Event_Open() override;
    virtual void Event_Action();
};

}
