#pragma once

#include "ui/main/browser/FinishingLayers.h"

namespace movarn::ui {

class MainWindow;

// The main window's last layers of the browser's paint pass: the
// empty-library picture of an empty thumbnail grid, the dark slot of a
// dragged list column, and, after a pass that built pictures, the release
// of cached pictures far from the painted ones.
class WindowFinishingLayers final : public FinishingLayers {
public:
    explicit WindowFinishingLayers(MainWindow& window)
        : m_window(window)
    {
    }

    void paint(fw::Graphics& g, BrowserPaintValues& values) override;

private:
    MainWindow& m_window;
};

}
