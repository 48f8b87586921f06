#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/controls/NewScroller.h"
#include "ui/toolkit/controls/NewScrollerTimer.h"

#include "StateSheet.h"
#include "framework/base/ProgramContext.h"
#include "framework/gui/Window.h"
#include "framework/time/Clock.h"
#include "store/Settings.h"
#include "support/EventLoop.h"
#include "support/gui/GuiDriver.h"
#include "ui/artwork/Artwork.h"
#include "util/HelperState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using movarn::test::FakeDesktop;
using movarn::test::GuiDriver;
using movarn::test::let_time_pass;
using movarn::ui::NewScrollBar;
using movarn::ui::NewScroller;
using movarn::ui::NewScrollerTimer;

namespace {

// A list with an overlay bar: the strip is 7 by 104 at 300, 10 (the bar
// itself parked far above), and the knob, 7 wide, is bound once both have
// opened.
class ListWindow final : public fw::Window {
public:
    ListWindow()
    {
        SetBounds(100, 100, 400, 200);
        Bar = add<NewScrollBar>("Bar");
        Bar->SetBounds(300, -1000, 7, 104);
        Knob = add<NewScroller>("Knob");
        Knob->SetBounds(300, 10, 7, 20);
        Bar->MouseDown = [this](int x, int y) {
            log.push_back("MouseDown " + std::to_string(x) + "," + std::to_string(y));
            return false;
        };
        Bar->ValueChanged = [this] { log.push_back("ValueChanged " + std::to_string(Bar->Value())); };
    }

    void bind()
    {
        Bar->bindScroller(*Knob);
        Bar->set_internal_left(300);
        Bar->set_internal_top(10);
    }

    NewScrollBar* Bar { nullptr };
    NewScroller* Knob { nullptr };
    std::vector<std::string> log;
};

class OverlayScrollBar : public testing::Test {
protected:
    OverlayScrollBar() { window->bind(); }
    ~OverlayScrollBar() override { window->Close(); }

    [[nodiscard]] NewScrollBar& bar() const { return *window->Bar; }
    [[nodiscard]] NewScroller& knob() const { return *window->Knob; }
    [[nodiscard]] NewScrollerTimer& fader() const { return *window->Knob->fader; }
    // The knob's mask as drawn at the next paint.
    [[nodiscard]] fw::Picture rendered_mask() const
    {
        (void)knob().capture();
        return knob().back_pic.Mask();
    }

    FakeDesktop desktop;
    fw::ScopedOverride<const fw::Desktop> desktop_override { fw::desktop_in_use, desktop };
    fw::ManualClock clock;
    fw::ScopedOverride<const fw::Clock> manual { fw::clock_in_use, clock };
    fw::ScopedProgramContext program;
    std::shared_ptr<ListWindow> window { fw::make_window<ListWindow>() };
    GuiDriver driver { desktop };
};

// A clock that moves 20 ms at every reading, for animations that loop on
// the clock.
class SteppingClock final : public fw::Clock {
public:
    [[nodiscard]] std::int64_t monotonic_microseconds() const override
    {
        ++readings;
        return now += 20'000;
    }
    [[nodiscard]] double unix_time() const override { return 1'700'000'000.0; }
    mutable std::int64_t now { 1'000'000 };
    mutable int readings { 0 };
};

}

TEST_F(OverlayScrollBar, TheKnobIsTheUsableLengthScaledAndNeverUnder20Pixels)
{
    struct Case {
        int length;
        int maximum;
        int value;
        int knob_length;
        int knob_start;
    };
    // The strip starts at 10 (vertical) or 20 (horizontal).
    const std::vector<Case> cases {
        { 104, 100, 0, 50, 12 },
        { 104, 100, 50, 50, 37 },
        { 104, 100, 100, 50, 62 },
        { 104, 10000, 0, 20, 12 },
        { 104, 10000, 10000, 20, 92 },
        { 3, 5, 5, 20, -9 },
        { 0, 1, 0, 20, 12 },
        { 0, 4, 0, 20, 12 },
    };
    for (const bool vertical : { true, false }) {
        for (const Case& c : cases) {
            SCOPED_TRACE((vertical ? "vertical, length " : "horizontal, length ") + std::to_string(c.length) + ", maximum "
                + std::to_string(c.maximum) + ", value " + std::to_string(c.value));
            bar().is_vertical = vertical;
            vertical ? bar().SetBounds(300, -1000, 7, 50) : bar().SetBounds(20, -1000, 50, 7);
            knob().SetBounds(0, 0, 7, 7);
            bar().set_internal_left(vertical ? 300 : 20);
            bar().set_internal_top(vertical ? 10 : 150);
            vertical ? bar().set_height(c.length) : bar().set_width(c.length);
            bar().set_maximum(c.maximum);
            bar().set_value(c.value);
            bar().readjust();
            EXPECT_EQ(vertical ? knob().Height() : knob().Width(), c.knob_length);
            if (vertical) {
                EXPECT_EQ(knob().Top(), c.knob_start);
                EXPECT_EQ(knob().Left(), 298) << "2 in from the strip's far side";
            } else {
                EXPECT_EQ(knob().Left(), c.knob_start + 10);
                EXPECT_EQ(knob().Top(), 148);
            }
            bar().set_value(0);
        }
    }
}

TEST_F(OverlayScrollBar, NothingToScrollHidesTheKnob)
{
    bar().set_maximum(100);
    EXPECT_TRUE(knob().Visible());
    knob().opacity = 200;
    bar().set_maximum(0);
    EXPECT_FALSE(knob().Visible());
    EXPECT_EQ(knob().opacity, 0);
    bar().mouse_entered();
    EXPECT_FALSE(fader().fade_in) << "not even when the pointer enters";
    bar().set_maximum(1);
    EXPECT_TRUE(knob().Visible());
    EXPECT_TRUE(fader().fade_in) << "the pointer is inside";

    bar().set_visible(false);
    EXPECT_FALSE(knob().Visible());
    EXPECT_EQ(knob().opacity, 0);
}

TEST_F(OverlayScrollBar, AssigningTheCurrentValueDoesNothing)
{
    bar().set_maximum(100);
    bar().set_value(40);
    knob().opacity = 255;
    fader().hold();
    let_time_pass(clock, 1500);
    window->log.clear();
    bar().set_value(40);
    EXPECT_TRUE(window->log.empty());
    let_time_pass(clock, 510);
    EXPECT_TRUE(fader().fade_out) << "the hold was not restarted";

    knob().opacity = 255;
    fader().hold();
    let_time_pass(clock, 1500);
    bar().set_value(41);
    EXPECT_EQ(window->log, std::vector<std::string> { "ValueChanged 41" });
    let_time_pass(clock, 510);
    EXPECT_EQ(knob().opacity, 255) << "a change of value restarts the 2 seconds";
}

TEST_F(OverlayScrollBar, AFadeFromAPartialOpacityJumpsAtItsFirstTick)
{
    struct Case {
        const char* what;
        bool fade_in;
        int first_tick;
        int end;
        int lasts_ms;
    };
    const std::vector<Case> cases {
        { "fade-in from 100", true, 160, 255, 183 },
        { "fade-out from 100", false, 39, 0, 115 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        knob().opacity = 100;
        c.fade_in ? fader().start_fade_in() : fader().start_fade_out();
        fader().Action();
        EXPECT_EQ(knob().opacity, c.first_tick);
        let_time_pass(clock, c.lasts_ms - 3);
        EXPECT_NE(knob().opacity, c.end);
        let_time_pass(clock, 6);
        EXPECT_EQ(knob().opacity, c.end);
        EXPECT_FALSE(fader().fade_in || fader().fade_out);
    }
}

TEST_F(OverlayScrollBar, AShownKnobIsHeldTwoSecondsThenFadesOutInAThirdOfASecond)
{
    bar().set_maximum(100);
    bar().mouse_entered();
    let_time_pass(clock, 305);
    ASSERT_EQ(knob().opacity, 255) << "a fade-in from 0 runs the full 0.3 seconds";
    EXPECT_EQ(fader().Period(), 2000);

    let_time_pass(clock, 1990);
    EXPECT_EQ(knob().opacity, 255);
    let_time_pass(clock, 20);
    EXPECT_TRUE(fader().fade_out);
    let_time_pass(clock, 150);
    EXPECT_GT(knob().opacity, 100);
    EXPECT_LT(knob().opacity, 150);
    let_time_pass(clock, 160);
    EXPECT_EQ(knob().opacity, 0);
    EXPECT_EQ(fader().Mode(), fw::TimerMode::Off);
}

TEST_F(OverlayScrollBar, EntryAndExitFadeOnlyWhenAllowed)
{
    bar().set_maximum(100);
    bar().resizing = true;
    bar().mouse_entered();
    EXPECT_FALSE(fader().fade_in) << "no fade-in while resizing";
    bar().resizing = false;
    bar().hideScroller();
    bar().mouse_exited();
    bar().mouse_entered();
    EXPECT_FALSE(fader().fade_in) << "no fade-in while the owner hides the knob";
    bar().showScroller();
    EXPECT_TRUE(fader().fade_in) << "shown again with the pointer inside";

    let_time_pass(clock, 100);
    bar().mouse_exited();
    ASSERT_TRUE(fader().fade_out);
    const double started = fader().start_time;
    let_time_pass(clock, 10);
    bar().mouse_exited();
    EXPECT_EQ(fader().start_time, started) << "a second exit starts nothing";
}

TEST_F(OverlayScrollBar, HoveringOverTheStripFadesTheKnobIn)
{
    struct Case {
        int x;
        int y;
        bool fades;
    };
    // The window is at 100, 100 and the strip at 300, 10, 7 by 104.
    const std::vector<Case> cases {
        { 399, 150, false }, { 400, 150, true }, { 406, 150, true }, { 407, 150, false },
        { 403, 109, false }, { 403, 110, true }, { 403, 213, true }, { 403, 214, false },
    };
    bar().set_maximum(100);
    bar().mouse_inside = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        fader().fade_in = false;
        bar().testShowScroller(c.x, c.y);
        EXPECT_EQ(fader().fade_in, c.fades);
    }
    fader().fade_in = false;
    bar().mouse_inside = false;
    bar().testShowScroller(403, 150);
    EXPECT_FALSE(fader().fade_in) << "only while the pointer is in the content";
}

TEST_F(OverlayScrollBar, EachOpacityShowsItsFrameOfTheMask)
{
    struct Case {
        int opacity;
        bool pushed;
        bool inverted;
        int frame;
    };
    const std::vector<Case> cases {
        { 255, false, false, 1 }, { 240, false, false, 2 }, { 200, false, false, 3 }, { 128, false, false, 5 },
        { 64, false, false, 8 }, { 20, false, false, 9 }, { 1, false, false, 10 }, { 255, true, false, 0 },
        { 40, true, false, 0 }, { 255, false, true, 0 }, { 128, false, true, 5 }, { 64, false, true, 7 },
    };
    const fw::Picture art = movarn::artwork::VerticalScrollerMask();
    knob().SetHeight(100);
    for (const Case& c : cases) {
        SCOPED_TRACE("opacity " + std::to_string(c.opacity) + (c.pushed ? ", pressed" : "") + (c.inverted ? ", inverted" : ""));
        knob().opacity = c.opacity;
        knob().pushed = c.pushed;
        knob().inverted = c.inverted;
        knob().update();
        const fw::Picture mask = rendered_mask();
        const int from = 7 * c.frame;
        for (int x = 0; x < 7; ++x) {
            for (int y = 0; y < 4; ++y) {
                ASSERT_EQ(mask.Pixel(x, y), art.Pixel(from + x, y)) << "top cap " << x << "," << y;
                ASSERT_EQ(mask.Pixel(x, 96 + y), art.Pixel(from + x, art.Height() - 4 + y)) << "bottom cap " << x << "," << y;
            }
            for (int y = 4; y < 96; ++y)
                ASSERT_EQ(mask.Pixel(x, y), art.Pixel(from + x, 4)) << "body " << x << "," << y;
        }
    }
}

TEST_F(OverlayScrollBar, TheKnobIsBlackOrWhiteAndHiddenAtNoOpacity)
{
    struct Case {
        bool inverted;
        bool pushed;
        int level;
    };
    for (const Case& c : std::vector<Case> { { false, false, 0 }, { false, true, 0 }, { true, false, 255 }, { true, true, 200 } }) {
        knob().inverted = c.inverted;
        knob().pushed = c.pushed;
        knob().opacity = 255;
        knob().update();
        (void)knob().capture();
        EXPECT_EQ(knob().back_pic.Pixel(3, 10), fw::grey(c.level));
    }
    knob().opacity = 0;
    knob().update();
    const fw::Picture mask = rendered_mask();
    for (int y = 0; y < knob().Height(); ++y)
        for (int x = 0; x < knob().Width(); ++x)
            ASSERT_EQ(mask.Pixel(x, y), fw::grey(255)) << x << "," << y;
}

TEST_F(OverlayScrollBar, AThickerKnobGetsTheMaskOnItsFirstSevenColumnsOnly)
{
    knob().SetWidth(9);
    knob().opacity = 0;
    knob().update();
    (void)rendered_mask();
    knob().opacity = 255;
    knob().update();
    const fw::Picture mask = rendered_mask();
    const fw::Picture art = movarn::artwork::VerticalScrollerMask();
    for (int y = 4; y < knob().Height() - 4; ++y) {
        EXPECT_EQ(mask.Pixel(3, y), art.Pixel(7 + 3, 4));
        EXPECT_EQ(mask.Pixel(7, y), fw::grey(255)) << "left as it was: hidden";
        EXPECT_EQ(mask.Pixel(8, y), fw::grey(255));
    }
}

TEST_F(OverlayScrollBar, DraggingKeepsTheGrabbedPointUnderThePointerAndAltHalvesThePace)
{
    // Maximum 100 on a 104-pixel strip: a 50-pixel knob with 50 pixels of
    // travel, 2 values a pixel.
    bar().set_maximum(100);
    knob().opacity = 40;
    const int grab = 10;
    driver.mouse_down(*window, 301, 12 + grab);
    EXPECT_EQ(knob().opacity, 255) << "a press shows the knob fully";
    EXPECT_EQ(fader().Mode(), fw::TimerMode::Off);
    EXPECT_EQ(window->log, std::vector<std::string> { "MouseDown 3," + std::to_string(grab) }) << "the bar's owner hears of it";

    struct Step {
        const char* what;
        int pointer_y;
        bool alt;
        int value;
    };
    const std::vector<Step> steps {
        { "down 20", 42, false, 40 },
        { "Alt down, 10 more", 52, true, 50 },
        { "10 more with Alt", 62, true, 60 },
        { "standing still", 62, true, 60 },
        { "Alt let go", 62, false, 80 },
        { "far beyond the end", 400, false, 100 },
        { "far above the start", -300, false, 0 },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        desktop.keys.option = step.alt;
        driver.mouse_move(*window, 301, step.pointer_y);
        let_time_pass(clock, 20);
        EXPECT_EQ(bar().Value(), step.value);
        if (!step.alt) {
            EXPECT_EQ(knob().Top() + grab, std::clamp(step.pointer_y, 12 + grab, 62 + grab)) << "the grabbed point follows the pointer";
        }
    }
    driver.mouse_up(*window, 301, -300);
    EXPECT_FALSE(knob().pushed);
    EXPECT_EQ(fader().Period(), 2000) << "held, then faded out";
    EXPECT_EQ(fader().Mode(), fw::TimerMode::Multiple);
}

TEST_F(OverlayScrollBar, AnInvisibleKnobTakesNoPress)
{
    bar().set_maximum(100);
    knob().opacity = 0;
    driver.mouse_down(*window, 303, 20);
    EXPECT_FALSE(knob().pushed);
    driver.mouse_up(*window, 303, 20);
    EXPECT_TRUE(window->log.empty());
}

TEST_F(OverlayScrollBar, SmoothValueAnimatesOnlyFarJumps)
{
    SteppingClock stepping;
    const fw::ScopedOverride<const fw::Clock> scoped(fw::clock_in_use, stepping);
    struct Case {
        const char* what;
        bool smooth_scroll;
        int from;
        int to;
        bool animated;
        int ends_at;
    };
    const std::vector<Case> cases {
        { "10 away", true, 500, 510, false, 510 },
        { "11 away", true, 500, 511, true, 511 },
        { "far, smooth scrolling off", false, 0, 900, false, 900 },
        { "beyond the end from the end", true, 1000, 1500, false, 1000 },
        { "far down", true, 900, 100, true, 100 },
    };
    bar().set_maximum(1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        movarn::Variables::helpers().AppleSmoothScroll = c.smooth_scroll;
        bar().set_value(c.from);
        window->log.clear();
        const int readings = stepping.readings;
        bar().set_smoothValue(c.to);
        EXPECT_EQ(bar().Value(), c.ends_at);
        // An animation reads the clock at every step, over 0.25 seconds.
        EXPECT_EQ(stepping.readings - readings > 10, c.animated);
        EXPECT_EQ(window->log.size() > 1, c.animated) << window->log.size() << " values on the way";
    }
}

TEST_F(OverlayScrollBar, ClosingStopsTheFadeAndBreaksTheLinks)
{
    bar().set_maximum(100);
    knob().opacity = 100;
    fader().start_fade_in();
    window->Close();
    EXPECT_EQ(bar().scroller, nullptr);
    EXPECT_EQ(knob().scrollbar, nullptr);
    EXPECT_EQ(knob().fader, nullptr);
    let_time_pass(clock, 400);
    EXPECT_EQ(knob().opacity, 100) << "no tick after the close";
}

TEST_F(OverlayScrollBar, AClosedFaderNoLongerTouchesItsKnob)
{
    NewScrollerTimer standalone;
    standalone.scroller = &knob();
    knob().opacity = 100;
    standalone.start_fade_out();
    standalone.close();
    EXPECT_EQ(standalone.Mode(), fw::TimerMode::Off);
    standalone.Action();
    let_time_pass(clock, 400);
    EXPECT_EQ(knob().opacity, 100);
}

TEST_F(OverlayScrollBar, WithoutOverlayScrollBarsTheFaderSwitchesItselfOff)
{
    bar().set_maximum(100);
    knob().opacity = 100;
    fader().start_fade_in();
    movarn::Variables::settings().NewScrollers = false;
    let_time_pass(clock, 5);
    EXPECT_EQ(knob().opacity, 100);
    EXPECT_EQ(fader().Mode(), fw::TimerMode::Off);
}

// What a person looks at: the knob's eleven frames, pressed first, then
// from fully shown to faintest, on a light bar and on a dark bar.

TEST_F(OverlayScrollBar, SheetOfTheKnobsFadeFrames)
{
    using movarn::test::StateSheet;
    std::vector<std::string> columns { "held" };
    for (int frame = 1; frame <= 10; ++frame)
        columns.push_back(std::to_string(frame));
    auto sheet = fw::make_window<StateSheet>(columns, std::vector<std::string> { "knob", "light knob" }, 50, 80);
    std::vector<NewScroller*> placed;
    for (int bar : { StateSheet::light_bar, StateSheet::dark_bar }) {
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column <= 10; ++column) {
                auto* k = sheet->add<NewScroller>("Knob");
                k->SetBounds(sheet->cell_left(column) + 10, sheet->cell_top(row, bar) + 10, 7, 60);
                k->inverted = row == 1;
                k->pushed = column == 0;
                // An opacity in the middle of the column's frame.
                k->opacity = column == 0 ? 255 : std::max(1, (255 * (10 - column) + 4) / 9);
                k->update();
                placed.push_back(k);
            }
        }
    }
    const fw::Picture shot = sheet->capture();
    movarn::test::save_screenshot(shot, "controls-scroller-fade");

    // On the light bar the dark knob fades step by step towards the bar.
    int previous = -1;
    for (int column = 0; column <= 10; ++column) {
        const NewScroller& k = *placed[static_cast<std::size_t>(column)];
        const int level = shot.Pixel(k.Left() + 3, k.Top() + 30).red;
        EXPECT_GT(level, previous) << "column " << column;
        EXPECT_LT(level, 236) << "still shows in column " << column;
        previous = level;
    }
    sheet->Close();
}
