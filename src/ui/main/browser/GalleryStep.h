#pragma once

namespace fw {
class Graphics;
}

namespace movarn::ui {

struct BrowserPaintValues;

// The browser's gallery: the shown videos' items, their header strips,
// selection frames and badges, drawn after the paint pass's set-up.
// Until it installs itself it draws nothing.
class GalleryStep {
public:
    virtual ~GalleryStep() = default;

    virtual void paint(fw::Graphics& /*g*/, BrowserPaintValues& /*values*/) { }
};

// The implementation in the program context.
[[nodiscard]] GalleryStep& gallery_step();

}
