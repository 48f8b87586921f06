#pragma once

#include "ui/main/browser/GalleryStep.h"

namespace movarn::ui {

class MainWindow;

// The browser's gallery step for the main window it belongs to: each
// visible row's item picture (built again only when missing, or made for
// another stripe or canvas width), the online and duplicate-count badges,
// the selection frame with its header strip, the drop marker, and where the
// preview panel zooms from.
class MainWindowGallery final : public GalleryStep {
public:
    explicit MainWindowGallery(MainWindow& window)
        : m_window(window)
    {
    }

    void paint(fw::Graphics& g, BrowserPaintValues& values) override;

private:
    MainWindow& m_window;
};

}
