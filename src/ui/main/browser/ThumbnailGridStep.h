#pragma once

namespace fw {
class Graphics;
}

namespace movarn::ui {

struct BrowserPaintValues;

// The browser's thumbnail grid: the shown videos' pictures, their selection
// frames, badges and drop markers, drawn after the paint pass's set-up.
// Until it installs itself it draws nothing.
class ThumbnailGridStep {
public:
    virtual ~ThumbnailGridStep() = default;

    virtual void paint(fw::Graphics& /*g*/, BrowserPaintValues& /*values*/) { }
};

// The implementation in the program context.
[[nodiscard]] ThumbnailGridStep& thumbnail_grid_step();

}
