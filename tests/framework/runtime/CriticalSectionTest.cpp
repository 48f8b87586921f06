#include "framework/runtime/CriticalSection.h"

#include "framework/base/Exceptions.h"
#include "framework/runtime/Thread.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fw::ThreadState;

bool all_ended(const std::vector<const fw::Thread*>& threads)
{
    for (const auto* thread : threads) {
        if (thread->State() != ThreadState::NotRunning)
            return false;
    }
    return true;
}

TEST(CriticalSection, AHolderThatYieldsKeepsTheOthersOut)
{
    fw::CriticalSection lock;
    std::vector<std::string> log;
    fw::Thread holder;
    holder.RunEvent = [&] {
        lock.Enter();
        log.push_back("holder in");
        for (int i = 0; i < 5; ++i)
            fw::yield();
        log.push_back("holder out");
        lock.Leave();
    };
    fw::Thread other;
    other.RunEvent = [&] {
        log.push_back("other wants it");
        lock.Enter();
        log.push_back("other in");
        lock.Leave();
    };
    holder.Run();
    other.Run();
    ASSERT_TRUE(movarn::test::run_loop_until([&] { return all_ended({ &holder, &other }); }));
    EXPECT_EQ(log, (std::vector<std::string> { "holder in", "other wants it", "holder out", "other in" }));
}

TEST(CriticalSection, IsRecursiveAndFreeOnlyAfterTheLastLeave)
{
    fw::CriticalSection lock;
    std::vector<std::string> log;
    fw::Thread holder;
    holder.RunEvent = [&] {
        lock.Enter();
        lock.Enter();
        EXPECT_TRUE(lock.TryEnter());
        lock.Leave();
        lock.Leave();
        log.push_back("holder left once more to go");
        fw::yield();
        fw::yield();
        lock.Leave();
        log.push_back("holder left");
    };
    fw::Thread other;
    other.RunEvent = [&] {
        EXPECT_FALSE(lock.TryEnter());
        lock.Enter();
        log.push_back("other in");
        lock.Leave();
    };
    holder.Run();
    other.Run();
    ASSERT_TRUE(movarn::test::run_loop_until([&] { return all_ended({ &holder, &other }); }));
    EXPECT_EQ(log, (std::vector<std::string> { "holder left once more to go", "holder left", "other in" }));
}

TEST(CriticalSection, TheMainContextWaitsWhileTheHolderRuns)
{
    fw::CriticalSection lock;
    int holder_steps = 0;
    fw::Thread holder;
    holder.RunEvent = [&] {
        lock.Enter();
        for (; holder_steps < 10; ++holder_steps)
            fw::yield();
        lock.Leave();
    };
    holder.Run();
    fw::yield();
    ASSERT_EQ(holder_steps, 0);

    lock.Enter();

    EXPECT_EQ(holder_steps, 10);
    lock.Leave();
}

TEST(CriticalSection, TheMainContextRefusesToWaitForAHolderThatCannotGoOn)
{
    fw::CriticalSection lock;
    fw::Thread holder;
    holder.RunEvent = [&] {
        lock.Enter();
        holder.Suspend();
        lock.Leave();
    };
    holder.Run();
    fw::yield();
    ASSERT_EQ(holder.State(), ThreadState::Suspended);

    EXPECT_THROW(lock.Enter(), fw::RuntimeException);

    holder.Resume();
    ASSERT_TRUE(movarn::test::run_loop_until([&] { return holder.State() == ThreadState::NotRunning; }));
    EXPECT_TRUE(lock.TryEnter());
    lock.Leave();
}

TEST(CriticalSection, LeaveWithoutHoldingItIsAnError)
{
    fw::CriticalSection lock;
    EXPECT_THROW(lock.Leave(), fw::RuntimeException);
    fw::Thread holder;
    holder.RunEvent = [&] {
        lock.Enter();
        fw::yield();
        lock.Leave();
    };
    holder.Run();
    fw::yield();
    EXPECT_THROW(lock.Leave(), fw::RuntimeException);
    ASSERT_TRUE(movarn::test::run_loop_until([&] { return holder.State() == ThreadState::NotRunning; }));
}

}
