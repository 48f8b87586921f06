#include "framework/runtime/BlockingCall.h"

#include "framework/runtime/Thread.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using fw::ThreadState;

TEST(BlockingCall, RunsOffTheMainThreadWhileOtherThreadsGoOn)
{
    const auto main_id = std::this_thread::get_id();
    std::atomic<bool> release { false };
    std::atomic<int> turns_seen_by_work { -1 };
    std::atomic<int> other_turns { 0 };
    std::thread::id work_id;
    std::string answer;

    fw::Thread caller;
    caller.RunEvent = [&] {
        answer = fw::BlockingCall([&] {
            work_id = std::this_thread::get_id();
            // The other thread must keep running while this one waits here.
            while (!release.load())
                std::this_thread::yield();
            turns_seen_by_work = other_turns.load();
            return std::string("done");
        });
    };
    fw::Thread other;
    other.RunEvent = [&] {
        while (other_turns < 50) {
            ++other_turns;
            fw::yield();
        }
        release = true;
    };
    caller.Run();
    other.Run();
    ASSERT_TRUE(movarn::test::run_loop_until([&] {
        return caller.State() == ThreadState::NotRunning && other.State() == ThreadState::NotRunning;
    }));

    EXPECT_EQ(answer, "done");
    EXPECT_NE(work_id, main_id);
    EXPECT_EQ(turns_seen_by_work, 50);
}

TEST(BlockingCall, RethrowsTheWorksExceptionInTheCaller)
{
    std::string caught;
    fw::Thread caller;
    caller.RunEvent = [&] {
        try {
            fw::BlockingCall([] { throw std::runtime_error("probe failed"); });
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    caller.Run();
    ASSERT_TRUE(movarn::test::run_loop_until([&] { return caller.State() == ThreadState::NotRunning; }));
    EXPECT_EQ(caught, "probe failed");
}

TEST(BlockingCall, FromTheMainContextAnswersTheResult)
{
    EXPECT_EQ(fw::BlockingCall([] { return 6 * 7; }), 42);
}

TEST(BlockingCall, AKilledCallerEndsWhenTheWorkHasReturned)
{
    std::atomic<bool> release { false };
    std::atomic<bool> work_returned { false };
    bool went_on = false;
    fw::Thread caller;
    caller.RunEvent = [&] {
        fw::BlockingCall([&] {
            while (!release.load())
                std::this_thread::yield();
            work_returned = true;
        });
        went_on = true;
    };
    caller.Run();
    fw::yield();
    caller.Kill();
    EXPECT_NE(caller.State(), ThreadState::NotRunning);

    release = true;
    ASSERT_TRUE(movarn::test::run_loop_until([&] { return caller.State() == ThreadState::NotRunning; }));
    EXPECT_TRUE(work_returned);
    EXPECT_FALSE(went_on);
}

}
