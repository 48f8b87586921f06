#include "ui/toolkit/windows/AsyncDragWindow.h"

#include "framework/base/ProgramContext.h"
#include "framework/base/Replaceable.h"
#include "framework/time/Clock.h"
#include "support/EventLoop.h"
#include "support/InstallUnowned.h"
#include "support/gui/GuiDriver.h"
#include "ui/toolkit/fakes/FakeCarbonDeclares.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using movarn::ui::AsyncDragWindow;

namespace {

class Dialog final : public AsyncDragWindow {
public:
    Dialog()
    {
        SetBounds(300, 200, 200, 100);
        MoveStarted = [this] { log.push_back("MoveStarted"); };
        MoveCompleted = [this] { log.push_back("MoveCompleted"); };
        Moved = [this] { log.push_back("Moved " + std::to_string(Left()) + "," + std::to_string(Top())); };
        ResizeStarted = [this] { log.push_back("ResizeStarted"); };
        ResizeCompleted = [this] { log.push_back("ResizeCompleted"); };
    }

    // What the desktop does while the user drags the window.
    void dragged_to(int left, int top) { movarn::test::GuiDriver().move_window(*this, left, top); }
    void resized_to(int width, int height) { movarn::test::GuiDriver().size_window(*this, width, height); }

    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

class AsyncDragWindowTest : public ::testing::Test {
protected:
    fw::ManualClock clock;
    fw::ScopedOverride<const fw::Clock> use_clock { fw::clock_in_use, clock };
};

}

TEST_F(AsyncDragWindowTest, ADragStartsWithItsFirstMoveAndEndsAfterAQuietSpellWithOneMoved)
{
    auto window = fw::make_window<Dialog>();
    window->dragged_to(310, 205);
    EXPECT_EQ(window->log, (Log { "MoveStarted" }));
    for (int step = 1; step <= 5; ++step) {
        movarn::test::let_time_pass(clock, 100);
        window->dragged_to(310 + 10 * step, 205);
    }
    EXPECT_EQ(window->log, (Log { "MoveStarted" })) << "still dragging";
    movarn::test::let_time_pass(clock, 299);
    EXPECT_EQ(window->log, (Log { "MoveStarted" }));
    movarn::test::let_time_pass(clock, 2);
    EXPECT_EQ(window->log, (Log { "MoveStarted", "MoveCompleted", "Moved 360,205" }));
    EXPECT_EQ(window->lastLeft, 360);
    window->Close();
}

TEST_F(AsyncDragWindowTest, ADragBackToWhereItStartedRaisesNoMoved)
{
    auto window = fw::make_window<Dialog>();
    window->dragged_to(400, 300);
    movarn::test::let_time_pass(clock, 100);
    window->dragged_to(300, 200);
    movarn::test::let_time_pass(clock, 400);
    EXPECT_EQ(window->log, (Log { "MoveStarted", "MoveCompleted" }));
    window->Close();
}

TEST_F(AsyncDragWindowTest, TheProgramsMovesStartNothingAndCountAsTheLastPlace)
{
    auto window = fw::make_window<Dialog>();
    window->SetLeft(500);
    window->SetTop(250);
    window->SetBounds(500, 250, 260, 120);
    movarn::test::let_time_pass(clock, 400);
    EXPECT_TRUE(window->log.empty());
    window->dragged_to(520, 250);
    window->dragged_to(500, 250);
    movarn::test::let_time_pass(clock, 400);
    EXPECT_EQ(window->log, (Log { "MoveStarted", "MoveCompleted" })) << "back at the place the program set";
    window->Close();
}

TEST_F(AsyncDragWindowTest, ResizingByTheUserStartsAndCompletesAResize)
{
    auto window = fw::make_window<Dialog>();
    int resized = 0;
    window->Resized = [&] { ++resized; };
    window->resized_to(220, 110);
    movarn::test::let_time_pass(clock, 100);
    window->resized_to(240, 120);
    movarn::test::let_time_pass(clock, 400);
    EXPECT_EQ(window->log, (Log { "ResizeStarted", "ResizeCompleted" }));
    EXPECT_EQ(resized, 2) << "the framework's Resized still comes at every step";
    window->Close();
}

TEST_F(AsyncDragWindowTest, ClosingDuringADragCompletesNothing)
{
    auto window = fw::make_window<Dialog>();
    window->dragged_to(400, 300);
    window->Close();
    movarn::test::let_time_pass(clock, 400);
    EXPECT_EQ(window->log, (Log { "MoveStarted" }));
}

TEST_F(AsyncDragWindowTest, BringAllToFrontAsksTheDesktopAndCountsAsNotHandled)
{
    fw::ScopedProgramContext context;
    movarn::test::FakeCarbonDeclares desktop;
    movarn::test::install_unowned<movarn::ui::CarbonDeclaresServices>(desktop);
    auto window = fw::make_window<Dialog>();
    EXPECT_FALSE(window->_WindowBringAlltoFront_Action());
    EXPECT_EQ(desktop.brought_to_front, 1);
    window->Close();
}
