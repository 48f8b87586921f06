#include "framework/runtime/bzTimer.h"

#include "framework/runtime/backend/TrackingLoop.h"
#include "framework/time/Clock.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

namespace {

// A bzTimer on a manual clock, counting its actions.
class BzTimerTest : public testing::Test {
protected:
    BzTimerTest() { timer.Action = [this] { ++actions; }; }

    void let_time_pass(int milliseconds) { movarn::test::let_time_pass(clock, milliseconds); }

    fw::ManualClock clock;
    fw::ScopedOverride<const fw::Clock> use { fw::clock_in_use, clock };
    fw::bzTimer timer;
    int actions { 0 };
};

TEST_F(BzTimerTest, FirstActionComesOnePeriodAfterSwitchingOn)
{
    EXPECT_EQ(timer.period(), 1000);
    timer.set_mode(2);
    timer.set_period(100);
    let_time_pass(99);
    EXPECT_EQ(actions, 0);
    let_time_pass(1);
    EXPECT_EQ(actions, 1);
    let_time_pass(200);
    EXPECT_EQ(actions, 3);
}

TEST_F(BzTimerTest, ModeOneFiresOnceAndStillReadsOne)
{
    timer.set_period(100);
    timer.set_mode(1);
    let_time_pass(500);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(timer.mode(), 1);

    timer.set_mode(1);   // arms anew: it no longer runs
    let_time_pass(99);
    EXPECT_EQ(actions, 1);
    let_time_pass(1);
    EXPECT_EQ(actions, 2);
}

TEST_F(BzTimerTest, AssigningAModeWhileRunningKeepsTheSchedule)
{
    timer.set_period(100);
    timer.set_mode(2);
    let_time_pass(60);
    timer.set_mode(2);
    let_time_pass(40);
    EXPECT_EQ(actions, 1);
    let_time_pass(60);
    timer.set_mode(1);
    let_time_pass(40);
    EXPECT_EQ(actions, 2);
    let_time_pass(300);
    EXPECT_EQ(actions, 2);
}

TEST_F(BzTimerTest, ANewPeriodRestartsARunningTimerAndIsOnlyStoredWhileOff)
{
    timer.set_period(100);
    let_time_pass(300);
    EXPECT_EQ(actions, 0);

    timer.set_mode(2);
    let_time_pass(60);
    timer.set_period(100);   // the same value: nothing happens
    let_time_pass(40);
    EXPECT_EQ(actions, 1);
    let_time_pass(60);
    timer.set_period(200);
    let_time_pass(199);
    EXPECT_EQ(actions, 1);
    let_time_pass(1);
    EXPECT_EQ(actions, 2);
}

TEST_F(BzTimerTest, ModeZeroStopsARepeatingTimer)
{
    timer.set_period(10);
    timer.set_mode(2);
    let_time_pass(25);
    timer.set_mode(0);
    let_time_pass(100);
    EXPECT_EQ(actions, 2);
}

TEST_F(BzTimerTest, CloseInsideItsOwnActionLetsThatActionFinish)
{
    bool action_finished = false;
    timer.Action = [&] {
        ++actions;
        timer.close();
        action_finished = true;
    };
    timer.set_period(10);
    timer.set_mode(2);
    let_time_pass(100);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(action_finished);
    EXPECT_EQ(timer.mode(), 2);
}

TEST_F(BzTimerTest, FiresWhileAModalTrackingLoopRuns)
{
    timer.set_period(10);
    timer.set_mode(2);
    fw::backend::TrackingLoopScope tracking;
    let_time_pass(30);
    EXPECT_EQ(actions, 3);
}

}
