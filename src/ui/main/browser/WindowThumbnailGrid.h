#pragma once

#include "ui/main/browser/ThumbnailGridStep.h"

namespace movarn::ui {

class MainWindow;

// The main window's thumbnail grid: the visible videos' cell pictures
// (built when missing), their online and Duplicates badges, selection
// frames and drop markers, the rectangle the preview panel zooms from, and
// while a box is dragged across the grid the selection it makes and the box
// itself.
class WindowThumbnailGrid final : public ThumbnailGridStep {
public:
    explicit WindowThumbnailGrid(MainWindow& window)
        : m_window(window)
    {
    }

    void paint(fw::Graphics& g, BrowserPaintValues& values) override;

private:
    MainWindow& m_window;
};

}
