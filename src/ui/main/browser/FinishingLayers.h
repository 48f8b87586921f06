#pragma once

namespace fw {
class Graphics;
}

namespace movarn::ui {

struct BrowserPaintValues;

// The last layers of the browser's paint pass, after the view step or,
// when no video shows, straight after the set-up: the empty-browser
// picture of the thumbnail grid, the slot of a dragged list column, and
// the release of cached pictures far from the painted ones.
// Until it installs itself it draws nothing.
class FinishingLayers {
public:
    virtual ~FinishingLayers() = default;

    virtual void paint(fw::Graphics& /*g*/, BrowserPaintValues& /*values*/) { }
};

// The implementation in the program context.
[[nodiscard]] FinishingLayers& finishing_layers();

}
