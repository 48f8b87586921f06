#pragma once

#include "ui/toolkit/canvases/FixedCanvas.h"

namespace fw {
class Graphics;
}

namespace movarn::ui {

// The small round add (+) or remove (-, minus set) button at the end of
// editable rows, painted from the round button pictures at their own size.
// It takes a press only on its round shape (the round hit mask, made once
// per run when the first button opens; a point beyond the mask is off the
// shape), shows the pushed picture while the pointer stays on the shape,
// and raises Action when the press ends there, while still pushed. It
// shows its disabled picture while the window is inactive or it is
// disabled, and takes presses all the same. NewPaint lets the owner paint
// it instead.
class RoundPlusMinusButton : public FixedCanvas {
public:
    bool ButtonDown { false };
    bool activated2 { true };
    bool minus { false };

    fw::Event<void()> Action;
    // Answers true when the owner has painted the button.
    fw::Event<bool(fw::Graphics& g)> NewPaint;

    void Activate();
    void Deactivate();
    // A click from code; nothing while disabled.
    void push();

protected:
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_Open() override;
    void Event_Paint(fw::Graphics& g) override;
    virtual void Event_Action();
    virtual bool Event_NewPaint(fw::Graphics& g);

private:
    [[nodiscard]] static bool on_shape(int x, int y);
};

}
