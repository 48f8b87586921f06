#pragma once

#include "ui/toolkit/canvases/Canvas_updater.h"

namespace fw {
class Graphics;
}

namespace movarn::ui {

class FakeComboBox;

// The drop-down button at the right end of a combo field. A press opens the
// field's drop-down (or closes it when it is open for that field); dragging
// over the list selects rows, and the release picks the selected row when
// the pointer went over the list or the press lasted more than 0.3 s, so a
// quick click leaves the list open. It paints an active, opened or inactive
// look from the artwork, unless its owner draws the look in DrawActive,
// DrawOpened or DrawInactive (g the picture, m its mask) and answers true.
class FakeComboBoxButton final : public Canvas_updater {
public:
    static constexpr double quick_click_seconds = 0.3;

    bool opened_menu { false };
    double opened_menu_start_time { 0 };
    FakeComboBox* box_ref { nullptr };
    // Pixels the field reaches under the button's left edge.
    int button_spacing { 1 };
    bool activated2 { true };
    // Pixels the button's right edge lies beyond the field's control_width.
    int button_padding { 2 };
    int button_padding_top { 0 };

    fw::Event<bool(fw::Graphics& g, fw::Graphics& m)> DrawActive;
    fw::Event<bool(fw::Graphics& g, fw::Graphics& m)> DrawOpened;
    fw::Event<bool(fw::Graphics& g, fw::Graphics& m)> DrawInactive;

    // from_field: the field's own binding calls back.
    void bind_combobox(FakeComboBox* box, bool from_field);
    void activate();
    void deactivate();

protected:
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_Close() override;
    void Event_Update(fw::Picture& picture) override;
};

}
