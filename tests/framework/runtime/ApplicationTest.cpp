#include "framework/runtime/Application.h"
#include "framework/runtime/ExceptionGuard.h"

#include "framework/base/Exceptions.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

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

}
