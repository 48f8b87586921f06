#include "framework/runtime/Timer.h"

#include "framework/runtime/backend/TrackingLoop.h"
#include "framework/time/Clock.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using fw::TimerMode;
using movarn::test::run_pass;

// A timer on a manual clock, counting its actions.
class TimerTest : public testing::Test {
protected:
    TimerTest() { timer.Action = [this] { ++actions; }; }

    void let_time_pass(int milliseconds) { movarn::test::let_time_pass(clock, milliseconds); }

    fw::ManualClock clock;
    fw::ScopedOverride<const fw::Clock> use { fw::clock_in_use, clock };
    fw::Timer timer;
    int actions { 0 };
};

struct ModeCase {
    TimerMode mode;
    int elapsed_milliseconds;
    int expected_actions;
    TimerMode mode_afterwards;
};

std::string mode_case_name(const testing::TestParamInfo<ModeCase>& info)
{
    static constexpr const char* mode_names[] = { "Off", "Single", "Multiple" };
    return std::string(mode_names[static_cast<int>(info.param.mode)]) + "After"
        + std::to_string(info.param.elapsed_milliseconds) + "ms";
}

class TimerModes : public TimerTest, public testing::WithParamInterface<ModeCase> { };

TEST_P(TimerModes, FireTheRightNumberOfTimes)
{
    const ModeCase& c = GetParam();
    timer.SetPeriod(100);
    timer.SetMode(c.mode);

    let_time_pass(c.elapsed_milliseconds);

    EXPECT_EQ(actions, c.expected_actions);
    EXPECT_EQ(timer.Mode(), c.mode_afterwards);
}

INSTANTIATE_TEST_SUITE_P(Timer, TimerModes,
    testing::Values(
        ModeCase { TimerMode::Off, 350, 0, TimerMode::Off },
        ModeCase { TimerMode::Single, 99, 0, TimerMode::Single },
        ModeCase { TimerMode::Single, 350, 1, TimerMode::Off },
        ModeCase { TimerMode::Multiple, 99, 0, TimerMode::Multiple },
        ModeCase { TimerMode::Multiple, 100, 1, TimerMode::Multiple },
        ModeCase { TimerMode::Multiple, 350, 3, TimerMode::Multiple }),
    mode_case_name);

TEST_F(TimerTest, PeriodZeroFiresAtTheNextPassNotInTheCurrentOne)
{
    std::vector<std::string> log;
    fw::Timer second;
    second.SetPeriod(0);
    second.Action = [&] { log.push_back("second"); };
    timer.SetPeriod(0);
    timer.Action = [&] {
        log.push_back("first");
        second.SetMode(TimerMode::Single);
    };
    timer.SetMode(TimerMode::Single);

    run_pass();
    EXPECT_EQ(log, std::vector<std::string> { "first" });
    run_pass();
    EXPECT_EQ(log, (std::vector<std::string> { "first", "second" }));
}

TEST_F(TimerTest, RepeatingPeriodZeroFiresOncePerPass)
{
    timer.SetPeriod(0);
    timer.SetMode(TimerMode::Multiple);
    for (int i = 0; i < 3; ++i)
        run_pass();
    timer.SetMode(TimerMode::Off);
    run_pass();
    EXPECT_EQ(actions, 3);
}

TEST_F(TimerTest, ResetAndANewPeriodStartAgainFromNow)
{
    timer.SetPeriod(100);
    timer.SetMode(TimerMode::Single);

    let_time_pass(60);
    timer.Reset();
    let_time_pass(99);
    EXPECT_EQ(actions, 0);
    timer.SetPeriod(50);
    let_time_pass(49);
    EXPECT_EQ(actions, 0);
    let_time_pass(1);
    EXPECT_EQ(actions, 1);
}

TEST_F(TimerTest, SwitchingBetweenSingleAndMultipleKeepsTheSchedule)
{
    timer.SetPeriod(100);
    timer.SetMode(TimerMode::Multiple);
    let_time_pass(60);
    timer.SetMode(TimerMode::Single);
    let_time_pass(40);
    EXPECT_EQ(actions, 1);
    let_time_pass(200);
    EXPECT_EQ(actions, 1);
}

TEST_F(TimerTest, ADisabledTimerDoesNotFire)
{
    timer.SetPeriod(10);
    timer.SetMode(TimerMode::Multiple);
    timer.SetEnabled(false);
    let_time_pass(50);
    EXPECT_EQ(actions, 0);
    timer.SetEnabled(true);
    let_time_pass(10);
    EXPECT_EQ(actions, 1);
}

TEST_F(TimerTest, WaitsForTheEndOfAModalTrackingLoop)
{
    timer.SetPeriod(10);
    timer.SetMode(TimerMode::Single);
    {
        fw::backend::TrackingLoopScope tracking;
        let_time_pass(50);
        EXPECT_EQ(actions, 0);
    }
    run_pass();
    EXPECT_EQ(actions, 1);
}

TEST_F(TimerTest, AnActionThatThrowsDoesNotStopTheTimer)
{
    movarn::test::CollectUnhandledExceptions unhandled;
    timer.Action = [&] {
        ++actions;
        throw std::runtime_error("action failed");
    };
    timer.SetPeriod(10);
    timer.SetMode(TimerMode::Multiple);
    let_time_pass(20);
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(unhandled.messages, (std::vector<std::string> { "action failed", "action failed" }));
}

}
