#pragma once

#include "ui/toolkit/canvases/FixedCanvas.h"

#include <string>

namespace fw {
class Graphics;
}

namespace movarn::ui {

// The dark, round-ended push button with a white caption of the notice
// bars, drawn 17 pixels tall at the top of its area from one body picture
// cut into two 20-pixel caps and a stretched middle. A click released over
// it raises Action (pushed is already clear by then); the owner may refuse
// a press by answering MouseDown true. Open reaches the owner after
// initial_width has been recorded; the button never changes its own size.
// Every change of state marks it for repainting (update).
class WhiteRoundButton : public FixedCanvas {
public:
    std::string text2;
    bool activated2 { true };
    bool pushed { false };
    int initial_width { 0 };

    fw::Event<void()> Action;

    [[nodiscard]] const std::string& text() const { return text2; }
    void set_text(std::string caption);
    void update();
    void activate();
    void deactivate();

protected:
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_Paint(fw::Graphics& g) override;
    void Event_Open() override;
    virtual void Event_Action();
};

}
