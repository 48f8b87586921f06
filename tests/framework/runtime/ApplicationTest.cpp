#include "framework/runtime/Application.h"
#include "framework/runtime/ExceptionGuard.h"

#include "framework/base/Exceptions.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Installs a handler for one test and takes it away afterwards.
class ScopedUnhandledHandler final {
public:
    explicit ScopedUnhandledHandler(bool answer)
    {
        fw::Application::current()->UnhandledException = [this, answer](const std::exception_ptr& error) {
            messages.push_back(fw::describe_exception(error));
            return answer;
        };
    }
    ~ScopedUnhandledHandler() { fw::Application::current()->UnhandledException.clear(); }
    ScopedUnhandledHandler(const ScopedUnhandledHandler&) = delete;
    ScopedUnhandledHandler& operator=(const ScopedUnhandledHandler&) = delete;

    std::vector<std::string> messages;
};

TEST(ExceptionGuard, HandsAnEscapedExceptionToTheHook)
{
    ScopedUnhandledHandler handler(true);
    EXPECT_TRUE(fw::guarded([] { }));
    EXPECT_FALSE(fw::guarded([] { throw fw::RuntimeException(42, "disk on fire"); }));
    EXPECT_FALSE(fw::guarded([] { throw std::logic_error("bad state"); }));
    EXPECT_FALSE(fw::guarded([] { throw 7; }));
    EXPECT_EQ(handler.messages,
        (std::vector<std::string> { "disk on fire (error 42)", "bad state", "an exception of an unknown type" }));
}

TEST(ExceptionGuard, UnhandledExceptionEndsTheLoopWithExitCodeOne)
{
    ScopedUnhandledHandler handler(false);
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
