#include "framework/runtime/Thread.h"

#include "framework/base/Exceptions.h"
#include "framework/runtime/Timer.h"
#include "framework/time/Clock.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fw::ThreadState;

using movarn::test::run_pass;

TEST(Thread, ThreadsAndTheMainContextInterleaveOnlyAtYields)
{
    std::vector<std::string> log;
    fw::Thread a;
    fw::Thread b;
    const auto body = [&log](const std::string& name) {
        return [&log, name] {
            for (int i = 0; i < 3; ++i) {
                log.push_back(name + std::to_string(i) + " begins");
                log.push_back(name + std::to_string(i) + " ends");
                fw::yield();
            }
        };
    };
    a.RunEvent = body("a");
    b.RunEvent = body("b");
    a.Run();
    b.Run();
    log.push_back("main after Run");
    fw::yield();
    log.push_back("main after yield");
    ASSERT_TRUE(movarn::test::run_loop_until([&] { return a.State() == ThreadState::NotRunning && b.State() == ThreadState::NotRunning; }));

    EXPECT_EQ(log, (std::vector<std::string> {
        "main after Run",
        "a0 begins", "a0 ends", "b0 begins", "b0 ends",
        "main after yield",
        "a1 begins", "a1 ends", "b1 begins", "b1 ends",
        "a2 begins", "a2 ends", "b2 begins", "b2 ends" }));
}

TEST(Thread, YieldOnTheMainContextHandlesNoEvents)
{
    int timer_fired = 0;
    int thread_turns = 0;
    fw::Timer timer;
    timer.Action = [&] { ++timer_fired; };
    timer.SetPeriod(0);
    timer.SetMode(fw::TimerMode::Single);
    fw::Thread thread;
    thread.RunEvent = [&] { ++thread_turns; };
    thread.Run();

    fw::yield();

    EXPECT_EQ(thread_turns, 1);
    EXPECT_EQ(timer_fired, 0);
    run_pass();
    EXPECT_EQ(timer_fired, 1);
}

TEST(Thread, SleepWakesWhenTheClockHasMoved)
{
    fw::ManualClock clock;
    fw::ScopedOverride use(fw::clock_in_use, clock);
    std::vector<std::string> log;
    fw::Thread thread;
    thread.RunEvent = [&] {
        log.push_back("before");
        thread.Sleep(100);
        log.push_back("after");
    };
    thread.Run();
    run_pass();
    EXPECT_EQ(thread.State(), ThreadState::Sleeping);

    clock.advance_microseconds(99'999);
    run_pass();
    EXPECT_EQ(log, std::vector<std::string> { "before" });

    clock.advance_microseconds(1);
    run_pass();
    EXPECT_EQ(log, (std::vector<std::string> { "before", "after" }));
    EXPECT_EQ(thread.State(), ThreadState::NotRunning);
}

TEST(Thread, KillEndsASleepingThreadAndUnwindsItsStack)
{
    fw::ManualClock clock;
    fw::ScopedOverride use(fw::clock_in_use, clock);
    struct SetOnDestruction {
        bool* flag;
        ~SetOnDestruction() { *flag = true; }
    };
    bool unwound = false;
    bool woke = false;
    fw::Thread thread;
    thread.RunEvent = [&] {
        SetOnDestruction guard { &unwound };
        thread.Sleep(1'000'000);
        woke = true;
    };
    thread.Run();
    run_pass();
    ASSERT_EQ(thread.State(), ThreadState::Sleeping);

    thread.Kill();

    EXPECT_EQ(thread.State(), ThreadState::NotRunning);
    EXPECT_TRUE(unwound);
    EXPECT_FALSE(woke);
}

TEST(Thread, KillBeforeTheFirstTurnNeverRunsTheBody)
{
    bool ran = false;
    fw::Thread thread;
    thread.RunEvent = [&] { ran = true; };
    thread.Run();
    thread.Kill();
    run_pass();
    EXPECT_FALSE(ran);
    EXPECT_EQ(thread.State(), ThreadState::NotRunning);
}

TEST(Thread, AThreadThatKillsItselfEndsThere)
{
    bool went_on = false;
    fw::Thread thread;
    thread.RunEvent = [&] {
        thread.Kill();
        went_on = true;
    };
    thread.Run();
    run_pass();
    EXPECT_FALSE(went_on);
    EXPECT_EQ(thread.State(), ThreadState::NotRunning);
}

TEST(Thread, AnEscapedExceptionReachesTheUnhandledExceptionHook)
{
    movarn::test::CollectUnhandledExceptions unhandled;
    fw::Thread thread;
    thread.RunEvent = [] {
        fw::yield();
        throw fw::RuntimeException(7, "worker failed");
    };
    thread.Run();
    ASSERT_TRUE(movarn::test::run_loop_until([&] { return thread.State() == ThreadState::NotRunning; }));
    EXPECT_EQ(unhandled.messages, std::vector<std::string> { "worker failed (error 7)" });
}

TEST(Thread, SuspendedThreadGetsNoTurnsUntilResumed)
{
    int turns = 0;
    bool stop = false;
    fw::Thread thread;
    thread.RunEvent = [&] {
        while (!stop) {
            ++turns;
            fw::yield();
        }
    };
    thread.Run();
    run_pass();
    ASSERT_GT(turns, 0);

    thread.Suspend();
    EXPECT_EQ(thread.State(), ThreadState::Suspended);
    const int turns_when_suspended = turns;
    run_pass();
    EXPECT_EQ(turns, turns_when_suspended);

    thread.Resume();
    run_pass();
    EXPECT_GT(turns, turns_when_suspended);
    stop = true;
    ASSERT_TRUE(movarn::test::run_loop_until([&] { return thread.State() == ThreadState::NotRunning; }));
}

TEST(Thread, RunWhileRunningIsRefusedAndRunAfterTheEndStartsAgain)
{
    int runs = 0;
    fw::Thread thread;
    thread.RunEvent = [&] {
        ++runs;
        fw::yield();
    };
    thread.Run();
    EXPECT_THROW(thread.Run(), fw::RuntimeException);
    ASSERT_TRUE(movarn::test::run_loop_until([&] { return thread.State() == ThreadState::NotRunning; }));
    thread.Run();
    ASSERT_TRUE(movarn::test::run_loop_until([&] { return thread.State() == ThreadState::NotRunning; }));
    EXPECT_EQ(runs, 2);
}

TEST(Thread, DestroyingARunningThreadKillsIt)
{
    fw::ManualClock clock;
    fw::ScopedOverride use(fw::clock_in_use, clock);
    bool unwound = false;
    {
        struct SetOnDestruction {
            bool* flag;
            ~SetOnDestruction() { *flag = true; }
        };
        fw::Thread thread;
        thread.RunEvent = [&] {
            SetOnDestruction guard { &unwound };
            thread.Sleep(1'000'000);
        };
        thread.Run();
        run_pass();
    }
    EXPECT_TRUE(unwound);
}

}
