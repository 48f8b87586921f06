#pragma once

namespace fw {
class Graphics;
}

namespace movarn::ui {

struct BrowserPaintValues;

// The browser's list: the shown videos' rows of cells, their selection fills
// and the drop marker, drawn in the set-up's column range.
// Until it installs itself it draws nothing.
class ListViewStep {
public:
    virtual ~ListViewStep() = default;

    virtual void paint(fw::Graphics& /*g*/, BrowserPaintValues& /*values*/) { }
};

// The implementation in the program context.
[[nodiscard]] ListViewStep& list_view_step();

}
