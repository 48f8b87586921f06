#include "framework/runtime/Timer.h"

#include "framework/runtime/Application.h"
#include "framework/runtime/backend/Runtime.h"
#include "framework/runtime/backend/TrackingLoop.h"
#include "framework/time/Clock.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using fw::TimerMode;

void run_pass()
{
    fw::backend::runtime().run_pass();
}

// Moves the manual clock in steps of a millisecond, with a pass of the loop
// after each step, as a busy loop would.
void let_time_pass(fw::ManualClock& clock, int milliseconds)
{
    for (int i = 0; i < milliseconds; ++i) {
        clock.advance_microseconds(1000);
        run_pass();
    }
}

struct ModeCase {
    TimerMode mode;
    int elapsed_milliseconds;
    int expected_actions;
    TimerMode mode_afterwards;
};

class TimerModes : public testing::TestWithParam<ModeCase> { };

TEST_P(TimerModes, FireTheRightNumberOfTimes)
{
    const ModeCase& c = GetParam();
    fw::ManualClock clock;
    fw::ScopedClock use(clock);
    int actions = 0;
    fw::Timer timer;
    timer.Action = [&] { ++actions; };
    timer.SetPeriod(100);
    timer.SetMode(c.mode);

    let_time_pass(clock, c.elapsed_milliseconds);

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
        ModeCase { TimerMode::Multiple, 350, 3, TimerMode::Multiple }));

TEST(Timer, PeriodZeroFiresAtTheNextPassNotInTheCurrentOne)
{
    fw::ManualClock clock;
    fw::ScopedClock use(clock);
    std::vector<std::string> log;
    fw::Timer second;
    second.SetPeriod(0);
    second.Action = [&] { log.push_back("second"); };
    fw::Timer first;
    first.SetPeriod(0);
    first.Action = [&] {
        log.push_back("first");
        second.SetMode(TimerMode::Single);
    };
    first.SetMode(TimerMode::Single);

    run_pass();
    EXPECT_EQ(log, std::vector<std::string> { "first" });
    run_pass();
    EXPECT_EQ(log, (std::vector<std::string> { "first", "second" }));
}

TEST(Timer, RepeatingPeriodZeroFiresOncePerPass)
{
    int actions = 0;
    fw::Timer timer;
    timer.SetPeriod(0);
    timer.Action = [&] { ++actions; };
    timer.SetMode(TimerMode::Multiple);
    for (int i = 0; i < 3; ++i)
        run_pass();
    timer.SetMode(TimerMode::Off);
    run_pass();
    EXPECT_EQ(actions, 3);
}

TEST(Timer, ResetAndANewPeriodStartAgainFromNow)
{
    fw::ManualClock clock;
    fw::ScopedClock use(clock);
    int actions = 0;
    fw::Timer timer;
    timer.Action = [&] { ++actions; };
    timer.SetPeriod(100);
    timer.SetMode(TimerMode::Single);

    let_time_pass(clock, 60);
    timer.Reset();
    let_time_pass(clock, 99);
    EXPECT_EQ(actions, 0);
    timer.SetPeriod(50);
    let_time_pass(clock, 49);
    EXPECT_EQ(actions, 0);
    let_time_pass(clock, 1);
    EXPECT_EQ(actions, 1);
}

TEST(Timer, SwitchingBetweenSingleAndMultipleKeepsTheSchedule)
{
    fw::ManualClock clock;
    fw::ScopedClock use(clock);
    int actions = 0;
    fw::Timer timer;
    timer.Action = [&] { ++actions; };
    timer.SetPeriod(100);
    timer.SetMode(TimerMode::Multiple);
    let_time_pass(clock, 60);
    timer.SetMode(TimerMode::Single);
    let_time_pass(clock, 40);
    EXPECT_EQ(actions, 1);
    let_time_pass(clock, 200);
    EXPECT_EQ(actions, 1);
}

TEST(Timer, ADisabledTimerDoesNotFire)
{
    fw::ManualClock clock;
    fw::ScopedClock use(clock);
    int actions = 0;
    fw::Timer timer;
    timer.Action = [&] { ++actions; };
    timer.SetPeriod(10);
    timer.SetMode(TimerMode::Multiple);
    timer.SetEnabled(false);
    let_time_pass(clock, 50);
    EXPECT_EQ(actions, 0);
    timer.SetEnabled(true);
    let_time_pass(clock, 10);
    EXPECT_EQ(actions, 1);
}

TEST(Timer, WaitsForTheEndOfAModalTrackingLoop)
{
    fw::ManualClock clock;
    fw::ScopedClock use(clock);
    int actions = 0;
    fw::Timer timer;
    timer.Action = [&] { ++actions; };
    timer.SetPeriod(10);
    timer.SetMode(TimerMode::Single);
    {
        fw::backend::TrackingLoopScope tracking;
        let_time_pass(clock, 50);
        EXPECT_EQ(actions, 0);
    }
    run_pass();
    EXPECT_EQ(actions, 1);
}

TEST(Timer, AnActionThatThrowsDoesNotStopTheTimer)
{
    fw::ManualClock clock;
    fw::ScopedClock use(clock);
    int unhandled = 0;
    fw::Application::current()->UnhandledException = [&](const std::exception_ptr&) { return ++unhandled > 0; };
    int actions = 0;
    fw::Timer timer;
    timer.Action = [&] {
        ++actions;
        throw std::runtime_error("action failed");
    };
    timer.SetPeriod(10);
    timer.SetMode(TimerMode::Multiple);
    let_time_pass(clock, 20);
    fw::Application::current()->UnhandledException.clear();
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(unhandled, 2);
}

}
