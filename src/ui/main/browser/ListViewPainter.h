#pragma once

#include "ui/main/browser/ListViewStep.h"

#include <cstdint>

namespace movarn::model {
class ListBoxHeading;
class MovieObject;
}

namespace movarn::ui {

class MainWindow;
struct SelectedRowColours;

// The main window's list: every row that meets the canvas, drawn from the
// videos' cached cell pictures (built when missing), with the selection,
// the Duplicates row's count badges, the places of the values edited in
// place and the drop marker.
class ListViewPainter final : public ListViewStep {
public:
    explicit ListViewPainter(MainWindow& window);

    void paint(fw::Graphics& g, BrowserPaintValues& values) override;

private:
    // One row's facts shared by its cells.
    struct Row {
        std::int32_t top { 0 };
        std::int32_t number { 0 };
        bool selected { false };
        bool shade { false };
        model::MovieObject* movie { nullptr };
    };

    void paint_cell(fw::Graphics& g, BrowserPaintValues& values, const Row& row, std::int32_t column,
        std::int32_t x, const SelectedRowColours& colours);
    void draw_count_badge(fw::Graphics& g, const model::MovieObject& movie, std::int32_t x, std::int32_t width,
        std::int32_t top);

    MainWindow& m_window;
    // Per pass: the list holds the focus; the Duplicates row is shown; the
    // canvas's width.
    bool m_focused { false };
    bool m_duplicates { false };
    std::int32_t m_canvas_width { 0 };
};

}
