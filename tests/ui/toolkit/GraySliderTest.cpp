#include "ui/toolkit/controls/GraySlider.h"

#include "ControlWindow.h"
#include "StateSheet.h"
#include "framework/base/ProgramContext.h"
#include "framework/gui/Graphics.h"
#include "framework/time/Clock.h"
#include "support/gui/GuiDriver.h"
#include "ui/artwork/Artwork.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using movarn::test::ControlWindow;
using movarn::test::GuiDriver;
using movarn::test::MouseButton;

namespace {

using Slider = movarn::ui::GraySlider;
using SliderWindow = ControlWindow<Slider>;

// The thumbnail-size slider: 130 by 10 at 20, 20, from 100 to 240, its
// events noted in order.
class GraySlider : public testing::Test {
protected:
    GraySlider()
    {
        slider().ValueChanged = [this] { log.push_back("ValueChanged " + std::to_string(slider().Value)); };
        slider().Pushed = [this] { log.push_back("Pushed"); };
        slider().Released = [this] { log.push_back("Released"); };
        slider().setMinimum(100);
        slider().setMaximum(240);
    }
    ~GraySlider() override { window->Close(); }

    [[nodiscard]] Slider& slider() const { return *window->control; }
    [[nodiscard]] int knob_centre() const { return slider().leftside + kw / 2; }
    void press(int x) { driver.mouse_down(*window, window->x_of(x), window->y_of(5)); }
    void drag(int x) { driver.mouse_move(*window, window->x_of(x), window->y_of(5)); }
    void release(int x) { driver.mouse_up(*window, window->x_of(x), window->y_of(5)); }

    fw::ManualClock clock;
    fw::ScopedOverride<const fw::Clock> manual { fw::clock_in_use, clock };
    fw::ScopedProgramContext program;
    std::shared_ptr<SliderWindow> window { fw::make_window<SliderWindow>(20, 20, 130, 10) };
    int kw { movarn::artwork::ToolbarScrubberImage().Width() };
    GuiDriver driver;
    std::vector<std::string> log;
};

}

TEST_F(GraySlider, APressOnTheKnobKeepsThePointWhereItGrabbedIt)
{
    slider().setValue(170);
    log.clear();
    const int left_before = slider().leftside;
    const int grab = knob_centre() + 3;
    press(grab);
    EXPECT_EQ(log, std::vector<std::string> { "Pushed" }) << "nothing moves at the press";
    EXPECT_EQ(slider().offset, 3);
    EXPECT_TRUE(slider().getKnobDown());

    drag(grab + 20);
    EXPECT_LE(std::abs(slider().leftside - (left_before + 20)), 1) << "the knob moves with the pointer, not onto it";
    drag(grab - 30);
    EXPECT_LE(std::abs(slider().leftside - (left_before - 30)), 1);
    release(grab - 30);
    EXPECT_EQ(log.back(), "Released");
    EXPECT_FALSE(slider().getKnobDown());
}

TEST_F(GraySlider, APressOnTheTrackCentresTheKnobUnderThePointer)
{
    press(90);
    ASSERT_EQ(log.size(), 2U);
    EXPECT_EQ(log[0], "Pushed");
    EXPECT_EQ(log[1], "ValueChanged " + std::to_string(slider().Value));
    EXPECT_LE(std::abs(knob_centre() - 90), 1);
    EXPECT_EQ(slider().offset, 0);
    drag(60);
    EXPECT_LE(std::abs(knob_centre() - 60), 1) << "the drag goes on from the centre";
    release(60);
}

TEST_F(GraySlider, DragsKeepTheKnobInsideAndTheValueWithinTheRange)
{
    struct Case {
        int x;
        int value;
        int leftside;
    };
    const int half = kw / 2;
    const std::vector<Case> cases {
        { -200, 100, 0 }, { 0, 100, 0 }, { half, 100, 0 },
        { 130 - half, 240, 130 - kw }, { 130, 240, 130 - kw }, { 500, 240, 130 - kw },
    };
    press(65);
    for (const Case& c : cases) {
        SCOPED_TRACE("x " + std::to_string(c.x));
        drag(c.x);
        EXPECT_EQ(slider().getValue(), c.value);
        EXPECT_EQ(slider().leftside, c.leftside);
    }
    release(500);
}

TEST_F(GraySlider, WhileTheKnobIsHeldOnlyForceSetValueChangesTheValue)
{
    press(65);
    const int held = slider().Value;
    log.clear();
    slider().setValue(110);
    slider().setMinimum(0);
    slider().setMaximum(1000);
    EXPECT_EQ(slider().Value, held);
    EXPECT_EQ(slider().Minimum, 100);
    EXPECT_EQ(slider().Maximum, 240);
    EXPECT_TRUE(log.empty());

    slider().forceSetValue(110);
    EXPECT_EQ(slider().Value, 110);
    EXPECT_EQ(slider().oldValue, held);
    EXPECT_EQ(log, std::vector<std::string> { "ValueChanged 110" });
    release(65);
}

TEST_F(GraySlider, SetValueClampsAndReportsOnlyRealChanges)
{
    struct Step {
        int asked;
        int stored;
        bool reported;
    };
    const std::vector<Step> steps {
        { 150, 150, true }, { 150, 150, false }, { 290, 240, true }, { 290, 240, false }, { 10, 100, true },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.asked);
        log.clear();
        slider().setValue(step.asked);
        EXPECT_EQ(slider().Value, step.stored);
        EXPECT_EQ(log.size(), step.reported ? 1U : 0U);
    }
    slider().setValue(200);
    const int left = slider().leftside;
    log.clear();
    slider().setMaximum(180);
    EXPECT_EQ(slider().Value, 180) << "a lower maximum lowers the value";
    EXPECT_TRUE(log.empty()) << "without an event";
    EXPECT_EQ(slider().leftside, left) << "the knob waits for the next setValue";
}

TEST_F(GraySlider, PressesAreDeclinedWhenContextualDisabledOrDeactivated)
{
    struct Case {
        const char* what;
        MouseButton button;
        bool enabled;
        bool active;
    };
    const std::vector<Case> cases {
        { "contextual click", MouseButton::Right, true, true },
        { "disabled", MouseButton::Left, false, true },
        { "deactivated", MouseButton::Left, true, false },
    };
    slider().setValue(150);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        slider().SetEnabled(c.enabled);
        c.active ? slider().activate() : slider().deactivate();
        driver.mouse_down(*window, window->x_of(10), window->y_of(5), c.button);
        driver.mouse_move(*window, window->x_of(100), window->y_of(5));
        driver.mouse_up(*window, window->x_of(100), window->y_of(5));
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(slider().Value, 150);
        EXPECT_FALSE(slider().getKnobDown());
    }
}

TEST_F(GraySlider, AtTheMaximumTheTrackIsFullToItsEndWithoutTheSwitchPiece)
{
    using namespace movarn::artwork;
    const int right = ToolbarSliderFullRightImage().Width();
    const int middle_row = ToolbarSliderFullMiddleImage().Height() / 2;
    // The knob parked at the left, off the part of the track compared.
    auto track_at = [&](int value) {
        slider().setValue(value);
        slider().leftside = 0;
        return slider().capture();
    };
    const fw::Picture full = track_at(240);
    const fw::Picture nearly = track_at(239);
    bool switch_seen = false;
    for (int x = kw; x < 130 - right; ++x) {
        EXPECT_EQ(full.Pixel(x, middle_row), full.Pixel(kw, middle_row)) << "one stretched piece at x " << x;
        switch_seen = switch_seen || !(nearly.Pixel(x, middle_row) == nearly.Pixel(kw, middle_row));
    }
    EXPECT_TRUE(switch_seen) << "below the maximum the switch piece and the empty part show";
    EXPECT_FALSE(full.Pixel(129 - right / 2, middle_row) == nearly.Pixel(129 - right / 2, middle_row))
        << "the full right cap, not the empty one";
}

TEST_F(GraySlider, ARangeWithoutRoomPutsTheKnobAtTheLeftAndDragsAskForTheMinimum)
{
    struct Case {
        const char* what;
        int width;
        int minimum;
        int maximum;
    };
    const std::vector<Case> cases {
        { "empty range", 130, 50, 50 },
        { "as wide as the knob", kw, 0, 10 },
        { "narrower than the knob", kw - 4, 0, 10 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto narrow = fw::make_window<SliderWindow>(20, 20, c.width, 10);
        Slider& s = *narrow->control;
        s.setMinimum(c.minimum);
        s.setMaximum(c.maximum);
        EXPECT_EQ(s.ratio, 0);
        s.setValue(c.maximum);
        EXPECT_EQ(s.leftside, 0);
        driver.mouse_down(*narrow, narrow->x_of(c.width - 1), narrow->y_of(5));
        driver.mouse_move(*narrow, narrow->x_of(0), narrow->y_of(5));
        driver.mouse_move(*narrow, narrow->x_of(c.width + 40), narrow->y_of(5));
        driver.mouse_up(*narrow, narrow->x_of(c.width + 40), narrow->y_of(5));
        EXPECT_EQ(s.Value, c.minimum);
        EXPECT_EQ(s.leftside, 0);
        (void)s.capture();
        narrow->Close();
    }
}

// What a person looks at: the sliders in their states, on a light bar and
// on a dark bar.

TEST_F(GraySlider, SheetOfSliderStates)
{
    using movarn::test::StateSheet;
    struct Row {
        const char* name;
        int width;
        int minimum;
        int maximum;
        int value;
    };
    const std::vector<Row> rows {
        { "thumbnail size", 130, 100, 240, 170 },
        { "volume, silent", 80, 0, 256, 0 },
        { "volume, full", 80, 0, 256, 256 },
    };
    std::vector<std::string> names;
    for (const Row& row : rows)
        names.push_back(row.name);
    auto sheet = fw::make_window<StateSheet>(StateSheet::control_states(), names, 170, 30);
    enum State { Normal, Pressed, Inactive, Disabled };
    std::vector<Slider*> placed;
    for (int bar : { StateSheet::light_bar, StateSheet::dark_bar }) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (int column = Normal; column <= Disabled; ++column) {
                Slider* s = sheet->add<Slider>("Slider");
                s->SetBounds(sheet->cell_left(column), sheet->cell_top(static_cast<int>(r), bar) + 10, rows[r].width, 10);
                s->setMinimum(rows[r].minimum);
                s->setMaximum(rows[r].maximum);
                s->setValue(rows[r].value);
                if (column == Pressed)
                    s->callMouseDown(s->leftside + kw / 2, 5);
                if (column == Inactive)
                    s->deactivate();
                if (column == Disabled)
                    s->SetEnabled(false);
                placed.push_back(s);
            }
        }
    }
    const fw::Picture shot = sheet->capture();
    movarn::test::save_screenshot(shot, "controls-sliders");

    // The knob looks the same in every state; the disabled track is empty.
    const Slider& normal = *placed[Normal];
    auto at = [&](const Slider& s, int x) { return shot.Pixel(s.Left() + x, s.Top() + 5); };
    for (int column : { Pressed, Inactive, Disabled }) {
        const Slider& other = *placed[static_cast<std::size_t>(column)];
        EXPECT_EQ(at(other, other.leftside + kw / 2), at(normal, normal.leftside + kw / 2)) << column;
        EXPECT_EQ(other.getKnobDown(), column == Pressed);
    }
    EXPECT_FALSE(at(*placed[Disabled], 20) == at(normal, 20)) << "the full part of the track is not drawn while disabled";
    EXPECT_EQ(at(*placed[Inactive], 20), at(normal, 20)) << "an inactive window's slider looks live";
    sheet->Close();
}
