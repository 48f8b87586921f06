#pragma once

#include "framework/gui/Color.h"
#include "ui/toolkit/canvases/FixedCanvas.h"
#include "ui/toolkit/canvases/UpdateCanvas.h"

#include <string>

namespace movarn::ui {

// One text item of the info pane (a label or a value), which the info pane
// fills, places and draws.
class InfoPaneText {
public:
    bool visible { true };
    int top { 0 };
    int left { 4 };
    std::string text;
    fw::Color textColor { 0, 0, 0 };
    int width { 45 };
    int height { 20 };
};

// The status line of the main window's overlay panel: the main window's
// InfoText3Text centred at size 11 over a light engraved shadow, in the
// colour of the window or panel that wrote it; disabled looks while the
// main window is inactive. A text wider than the control overflows both
// edges equally.
class InfoText3Class final : public FixedCanvas {
public:
    // Draws the line into g with its origin at dx, dy.
    void eventPaint(fw::Graphics& g, int dx, int dy);

    // The colour of the text as the open windows decide it.
    [[nodiscard]] static fw::Color text_colour(const std::string& text);

protected:
    void Event_Paint(fw::Graphics& g) override;
};

// The dark bar behind the main window's notification bars: the dark bar
// artwork stretched to its size with a dark line along its bottom edge. It
// tells its owner when it is shown or hidden and when to lay it out again.
class GrayBar final : public UpdateCanvas {
public:
    fw::Event<void(bool visible)> SetVisibility;
    fw::Event<void()> Resized;

    // Shows or hides the bar, then raises SetVisibility (every time).
    void set_visibility(bool visible);
    void resize();

protected:
    void Event_Open() override;
    void Event_PaintContent(fw::Graphics& g) override;
};

}
