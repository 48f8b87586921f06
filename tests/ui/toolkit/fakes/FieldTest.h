#pragma once

#include "drawing/PictureTextMeasure.h"
#include "framework/base/ProgramContext.h"
#include "framework/base/Replaceable.h"
#include "framework/gui/Window.h"
#include "framework/time/Clock.h"
#include "support/EventLoop.h"
#include "support/InstallUnowned.h"
#include "support/gui/GuiDriver.h"
#include "ui/toolkit/fakes/FakeFieldWindows.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"

#include <gtest/gtest.h>

#include <functional>

namespace movarn::test {

// A program context with the menu bar built, fake windows around the
// fields, a fake drop-down, the program's text measure and a manual clock.
class FieldTest : public testing::Test {
protected:
    FieldTest()
    {
        bar.initialize();
        windows.install();
        drop_down.install();
        install_unowned<core::TextWidthMeasure>(measure);
    }

    // Moves the clock on and lets due timers run.
    void wait_seconds(double seconds) { let_time_pass(clock, static_cast<int>(seconds * 1000)); }
    [[nodiscard]] int beeps() const { return gui_test_desktop().beeps; }

    fw::ScopedProgramContext program;
    fw::ManualClock clock;
    fw::ScopedOverride<const fw::Clock> clock_override { fw::clock_in_use, clock };
    ui::CarbonMenuBar& bar { ui::carbon_menu_bar() };
    FakeFieldWindows windows;
    FakeDropDown drop_down;
    drawing::PictureTextMeasure measure;
    GuiDriver driver;
};

// A window at a fixed place whose controls a test adds as it is made.
class PlainWindow final : public fw::Window {
public:
    explicit PlainWindow(const std::function<void(PlainWindow&)>& build, int width = 420, int height = 160)
    {
        SetBounds(200, 200, width, height);
        SetTitle("Fields");
        build(*this);
    }
};

}
