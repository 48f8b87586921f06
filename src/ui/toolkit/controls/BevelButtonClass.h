#pragma once

#include "ui/toolkit/canvases/FixedCanvas.h"

#include <string>

namespace fw {
class Graphics;
}

namespace movarn::ui {

// A push button with a one-line caption, drawn as a light rounded
// rectangle with a grey outline. It keeps an enabled flag of its own
// (enab, set when it opens; the control's Enabled is not used) and a
// value that shows it pushed in, which only the owner changes. A click
// released over it raises Action; the owner may refuse a press by
// answering MouseDown true. Owners see neither Open nor Paint.
//
// While the window is inactive (activated2 false) the button is drawn
// dimmed but still takes presses; while enab is false it takes none.
class BevelButtonClass : public FixedCanvas {
public:
    bool pushed { false };
    bool activated2 { true };
    std::string caption;
    bool enab { false };
    bool value { false };

    fw::Event<void()> Action;

    void activate();
    void deactivate();
    void setCaption(std::string text);
    void setEnabled(bool enabled);
    [[nodiscard]] bool getEnabled() const { return enab; }
    void setValue(bool pushed_in);
    [[nodiscard]] bool getValue() const { return value; }
    // Draws the whole button into g with its top left corner at (x, y).
    void drawIntoGraphics(fw::Graphics& g, int x, int y);

protected:
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_Open() override;
    void Event_Paint(fw::Graphics& g) override;
    virtual void Event_Action();
};

}
