#pragma once

#include "framework/gui/Picture.h"
#include "ui/toolkit/canvases/FixedCanvas.h"

namespace fw {
class Canvas;
class Graphics;
}

namespace movarn::ui {

// The icon button of the toolbar, the playback controls and the
// private-locations popout. It paints its icon (or, while disabled, in an
// inactive window or without an icon, its disabled icon) centred across
// its width one pixel below its top, and no pressed look of its own: while
// a press is held inside it, its window's glow canvas "ButtonTapCanvas"
// shows centred over it (main window and popout only, through
// MainWindowGlow and PopoutGlow).
//
// The hit area leaves out the two leftmost columns, the rightmost, the top
// row and the two bottom rows. A press released inside raises Action. With
// canScrub the press raises Scrub at once and, after 0.5 seconds, at every
// drag notification inside the button (the desktop repeats them while the
// button is held); a press that got that far raises no Action.
//
// The owner sees every press first in MouseDown; answering true hands it
// the whole press (MouseDrag and MouseUp). NewPaint lets it paint instead.
class WhiteButton : public FixedCanvas {
public:
    bool ButtonDown { false };
    bool activated2 { true };
    fw::Picture disabledIcon;
    fw::Picture icon;
    bool CustomMouseDown { false };
    // Seconds on the program's clock.
    double start_time { 0 };
    bool canScrub { false };
    bool scrubbing { false };

    fw::Event<void()> Action;
    // Answers true when the owner has painted the button.
    fw::Event<bool(fw::Graphics& g)> NewPaint;
    fw::Event<void()> Scrub;

    void activate();
    void deactivate();
    void setIcon(fw::Picture normal, fw::Picture disabled);
    // A click from code, without the glow; nothing while disabled.
    void push();
    // Only raises Action; nothing while disabled.
    void pushNonVisibly();

protected:
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_Paint(fw::Graphics& g) override;
    virtual void Event_Action();
    virtual bool Event_NewPaint(fw::Graphics& g);
    virtual void Event_Scrub();

private:
    [[nodiscard]] bool in_hit_area(int x, int y) const;
    // The window's glow, or nullptr where there is none.
    [[nodiscard]] fw::Canvas* glow() const;
    void centre_glow(fw::Canvas& glow) const;
};

}
