#pragma once

#include "ui/toolkit/canvases/UpdateCanvas.h"
#include "ui/toolkit/controls/NewScrollerTimer.h"

#include <cstdint>
#include <memory>

namespace movarn::ui {

class NewScrollBar;

// The knob of an overlay scroll bar: a bar of one colour seen through a
// mask that gives both its shape (two 4-pixel caps and a stretched body)
// and its opacity, one of the eleven frames of the scroller mask art (frame
// 0 the most opaque; 1 to 10 for a knob that is shown, 0 while pressed).
// Only the first 7 pixels across the knob receive the mask, the width of
// the frames: owners make knobs 7 pixels thick.
//
// Dragging it sets its bar's value, so that the point where it was grabbed
// stays under the pointer; with Alt (the Mac's Option) held the value moves
// at half the pointer's pace from where Alt went down, and releasing Alt
// puts it back under the pointer. A knob at opacity 0 takes no press. A
// press shows it fully and stops the fader; the release holds it 2 seconds
// before it fades out.
//
// The knob owns its fader, made when the knob opens. close breaks the links
// between bar, knob and fader (the bar calls it when its window closes).
class NewScroller : public UpdateCanvas {
public:
    NewScrollBar* scrollbar { nullptr };
    bool pushed { false };
    // Where the press landed, in the knob's own pixels.
    std::int32_t mouse_x { 0 };
    std::int32_t mouse_y { 0 };
    // 0 invisible to 255 fully shown.
    std::int32_t opacity { 0 };
    std::unique_ptr<NewScrollerTimer> fader;
    std::int32_t slowdown_value { 0 };
    bool slowdown { false };
    // The pointer's last place from the bar's strip origin.
    std::int32_t old_x { 0 };
    std::int32_t old_y { 0 };
    // A light knob for dark backgrounds.
    bool inverted { false };

    void close();

protected:
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_Open() override;
    void Event_PaintContent(fw::Graphics& g) override;
    void Event_PaintMask() override;

private:
    [[nodiscard]] std::int32_t mask_frame() const;
};

}
