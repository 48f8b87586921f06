#include "framework/runtime/Application.h"
#include "framework/runtime/ExceptionGuard.h"

#include "framework/base/Exceptions.h"
#include "framework/runtime/Timer.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>

namespace {

TEST(ExceptionGuard, HandsAnEscapedExceptionToTheHook)
{
    movarn::test::CollectUnhandledExceptions handler(true);
    EXPECT_TRUE(fw::guarded([] { }));
    EXPECT_FALSE(fw::guarded([] { throw fw::RuntimeException(42, "disk on fire"); }));
    EXPECT_FALSE(fw::guarded([] { throw std::logic_error("bad state"); }));
    EXPECT_FALSE(fw::guarded([] { throw 7; }));
    EXPECT_EQ(handler.messages,
        (std::vector<std::string> { "disk on fire (error 42)", "bad state", "an exception of an unknown type" }));
}

TEST(ExceptionGuard, UnhandledExceptionEndsTheLoopWithExitCodeOne)
{
    movarn::test::CollectUnhandledExceptions handler(false);
    fw::guarded([] { throw std::runtime_error("nobody catches this"); });
    EXPECT_EQ(fw::Application::current()->run(), 1);
    EXPECT_EQ(handler.messages.size(), 1u);
}

TEST(Application, QuitBeforeRunReturnsAtOnce)
{
    fw::Application::current()->Quit(3);
    EXPECT_EQ(fw::Application::current()->run(), 3);
}

// Sends the signal to this process at the first pass of the loop.
class SignalAtFirstPass {
public:
    explicit SignalAtFirstPass(int signal)
    {
        m_timer.SetPeriod(0);
        m_timer.Action = [signal] { std::raise(signal); };
        m_timer.SetMode(fw::TimerMode::Single);
    }

private:
    fw::Timer m_timer;
};

class TerminationSignal : public testing::TestWithParam<int> { };

TEST_P(TerminationSignal, RaisesTerminationRequestedWhileTheLoopRuns)
{
    auto& app = *fw::Application::current();
    int requests = 0;
    app.TerminationRequested = [&] {
        ++requests;
        app.Quit(4);
    };
    const SignalAtFirstPass signal(GetParam());
    EXPECT_EQ(app.run(), 4);
    EXPECT_EQ(requests, 1);
    app.TerminationRequested.clear();
}

INSTANTIATE_TEST_SUITE_P(Application, TerminationSignal, testing::Values(SIGTERM, SIGINT, SIGHUP));

TEST(Application, WithoutAHandlerATerminationSignalEndsTheLoopWithZero)
{
    const SignalAtFirstPass signal(SIGTERM);
    EXPECT_EQ(fw::Application::current()->run(), 0);
}

}
