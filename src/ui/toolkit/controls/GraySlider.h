#pragma once

#include "ui/toolkit/canvases/FixedCanvas.h"

#include <cstdint>
#include <string>

namespace fw {
class Graphics;
}

namespace movarn::ui {

// The flat horizontal slider of the main window's bars, painted from the
// toolbar slider pieces: the track full up to the value and empty after it
// (empty over its whole width while disabled), and the scrubber knob.
// Value stays within Minimum and Maximum.
//
// A press on the knob keeps the point where it grabbed it; a press on the
// track moves the knob's centre under the pointer at once. Pushed comes at
// each accepted press, Released at its end, ValueChanged at every real
// change. While the knob is held setValue, setMinimum and setMaximum are
// ignored (forceSetValue, which the drag uses, still works). Presses are
// refused while disabled or deactivated.
//
// ratio (pixels per unit of value) is fixed by setMinimum and setMaximum
// from the width at that moment; owners call them once the control has its
// width, then setValue. A range that is empty or reversed, or a control no
// wider than the knob, gives ratio 0: the knob stays at the left and drags
// ask for Minimum.
class GraySlider : public FixedCanvas {
public:
    std::int32_t Maximum { 0 };
    std::int32_t Value { 0 };
    std::int32_t Minimum { 0 };
    bool KnobDown { false };
    // From the knob's centre to where the press grabbed it; 0 after a
    // press on the track.
    std::int32_t offset { 0 };
    bool activated2 { true };
    double ratio { 0 };
    // The knob's left edge.
    std::int32_t leftside { 0 };
    std::int32_t oldValue { 0 };
    // The last x DragSlider handled; -100000 lets the next call through.
    std::int32_t previous_x { 0 };

    fw::Event<void()> ValueChanged;
    fw::Event<void()> Released;
    fw::Event<void()> Pushed;

    void setMaximum(std::int32_t maximum);
    [[nodiscard]] std::int32_t getMaximum() const { return Maximum; }
    void setValue(std::int32_t value);
    [[nodiscard]] std::int32_t getValue() const { return Value; }
    void setMinimum(std::int32_t minimum);
    [[nodiscard]] std::int32_t getMinimum() const { return Minimum; }
    void forceSetValue(std::int32_t value);
    void activate();
    void deactivate();
    [[nodiscard]] bool getKnobDown() const { return KnobDown; }
    // Moves the value to where the knob's centre would be for mouse x.
    void DragSlider(std::int32_t x, std::int32_t y);

protected:
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    // Keys go on to the window.
    bool Event_KeyDown(const std::string& key) override;
    void Event_Paint(fw::Graphics& g) override;
    virtual void Event_ValueChanged();
    virtual void Event_Released();
    virtual void Event_Pushed();

private:
    void compute_ratio();
    void place_knob();
    void paint_track(fw::Graphics& g) const;
};

}
