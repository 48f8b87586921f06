#include "ui/toolkit/windows/NotifyWindow.h"

#include "framework/base/ProgramContext.h"
#include "framework/base/Replaceable.h"
#include "framework/time/Clock.h"
#include "support/EventLoop.h"
#include "support/InstallUnowned.h"
#include "ui/toolkit/fakes/FakeCarbonDeclares.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using movarn::test::FakeCarbonDeclares;
using Log = std::vector<std::string>;

namespace {

class Message final : public movarn::ui::NotifyWindow {
public:
    explicit Message(Log& journal)
    {
        SetFrame(MovableModalFrame);
        SetBounds(300, 200, 300, 120);
        Open = [&journal] { journal.push_back("Open"); };
        CloseEvent = [&journal] { journal.push_back("Close"); };
    }
};

class NotifyWindowTest : public ::testing::Test {
protected:
    NotifyWindowTest()
    {
        desktop.journal = &journal;
        movarn::test::install_unowned<movarn::ui::CarbonDeclaresServices>(desktop);
    }

    fw::ScopedProgramContext context;
    fw::ManualClock clock;
    fw::ScopedOverride<const fw::Clock> use_clock { fw::clock_in_use, clock };
    Log journal;
    FakeCarbonDeclares desktop;
};

}

TEST_F(NotifyWindowTest, OpenedInTheBackgroundItAsksForAttentionAfterItsOpenUntilTheProgramComesForward)
{
    desktop.frontmost = false;
    auto window = fw::make_window<Message>(journal);
    EXPECT_EQ(journal, (Log { "Open", "NotifyStart" }));
    movarn::test::let_time_pass(clock, 1000);
    EXPECT_TRUE(desktop.request_standing) << "still in the background";
    desktop.frontmost = true;
    movarn::test::let_time_pass(clock, 200);
    EXPECT_FALSE(desktop.request_standing);
    ASSERT_NE(window->NotifyTimer, nullptr);
    EXPECT_EQ(window->NotifyTimer->Mode(), fw::TimerMode::Off);
    desktop.frontmost = false;
    movarn::test::let_time_pass(clock, 1000);
    EXPECT_EQ(desktop.requests_made, 1) << "going to the background again asks for nothing";
    EXPECT_TRUE(window->Visible());
    window->Close();
}

TEST_F(NotifyWindowTest, OpenedInFrontItAsksForNothingAndClosingStopsAnyRequest)
{
    auto window = fw::make_window<Message>(journal);
    ASSERT_NE(window->NotifyTimer, nullptr);
    EXPECT_EQ(window->NotifyTimer->Mode(), fw::TimerMode::Off);
    window->Close();
    EXPECT_EQ(journal, (Log { "Open", "NotifyStop", "Close" }));
    EXPECT_EQ(desktop.requests_made, 0);
    EXPECT_EQ(window->NotifyTimer, nullptr);
}

TEST_F(NotifyWindowTest, TwoWindowsInTheBackgroundShareOneRequestThatEitherClosingTakesBack)
{
    desktop.frontmost = false;
    auto first = fw::make_window<Message>(journal);
    auto second = fw::make_window<Message>(journal);
    EXPECT_EQ(desktop.requests_made, 1);
    first->Close();
    EXPECT_FALSE(desktop.request_standing) << "at once, with the program still in the background";
    movarn::test::let_time_pass(clock, 1000);
    EXPECT_EQ(second->NotifyTimer->Mode(), fw::TimerMode::Multiple) << "the other still polls";
    desktop.frontmost = true;
    movarn::test::let_time_pass(clock, 200);
    EXPECT_EQ(second->NotifyTimer->Mode(), fw::TimerMode::Off);
    second->Close();
}
