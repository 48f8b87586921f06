#pragma once

#include "framework/gui/Picture.h"
#include "ui/toolkit/canvases/FixedCanvas.h"

#include <string>

namespace movarn::ui {

// A window title drawn in the main window's title-and-tool bar: one line
// at 16 pixels in the system font, shortened in the middle when it does
// not fit, dark grey over a light copy one pixel lower. As the library
// chooser (isLibraryChooser) the text is left-aligned with a small arrow at
// the right, a grey pill shows while the pointer is over it or its menu is
// open, and a click opens the menu of libraries (the current one checked,
// then "Rename..."); Alt-click opens the Libraries pane of the preferences.
// The plain title is centred and ignores the mouse.
class UnifiedTitle final : public FixedCanvas {
public:
    static constexpr int text_size = 16;

    bool hover { false };
    bool pushed { false };
    int text_left { 0 };
    std::string text;
    int text_width { 0 };
    bool isLibraryChooser { false };
    fw::Picture arrow_pic;

    // Stores and measures the text; the owner lays out and repaints.
    void setText(const std::string& s);
    // Draws the title into g with the control's top left corner at x, y.
    void eventPaint(fw::Graphics& g, int x, int y);
    [[nodiscard]] int right_padding() const { return isLibraryChooser ? 10 : 0; }
    // The text as it fits the control now.
    [[nodiscard]] std::string shown_text() const;

protected:
    void Event_Paint(fw::Graphics& g) override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseEnter() override;
    void Event_MouseExit() override;

private:
    static void open_libraries_pane();
};

}
