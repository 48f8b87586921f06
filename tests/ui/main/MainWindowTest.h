#pragma once

#include "core/TextWidthMeasure.h"
#include "framework/base/ProgramContext.h"
#include "framework/base/Replaceable.h"
#include "framework/time/Clock.h"
#include "support/FixedWidthMeasure.h"
#include "support/InstallUnowned.h"
#include "ui/main/MainState.h"
#include "ui/main/MainWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace movarn::test {

// A program context with a manual clock and a fixed text measure, and a
// main window made in it (opened, not yet started up).
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() { install_unowned<core::TextWidthMeasure>(measure); }

    ~MainWindowTest() override
    {
        if (window && !window->is_closed())
            window->Close();
    }

    ui::MainWindow& made()
    {
        window = fw::make_window<ui::MainWindow>();
        return *window;
    }

    // Keeps the handlers that run from now on, by name, in order, in
    // handlers, and their raising controls in sources.
    void record_handlers()
    {
        ui::main_state().handler_observer = [this](const ui::ControlEntry& source, std::string_view handler) {
            handlers.emplace_back(handler);
            sources.push_back(&source);
        };
    }

    fw::ScopedProgramContext context;
    fw::ManualClock clock;
    fw::ScopedOverride<const fw::Clock> use_clock { fw::clock_in_use, clock };
    FixedWidthMeasure measure;
    std::shared_ptr<ui::MainWindow> window;
    std::vector<std::string> handlers;
    std::vector<const ui::ControlEntry*> sources;
};

}
