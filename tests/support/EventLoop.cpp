#include "support/EventLoop.h"

#include "framework/runtime/Application.h"
#include "framework/runtime/ExceptionGuard.h"
#include "framework/runtime/backend/Runtime.h"
#include "framework/time/Clock.h"

#include <QCoreApplication>
#include <QTimer>

namespace movarn::test {

bool run_loop_until(const std::function<bool()>& done, std::chrono::milliseconds watchdog)
{
    bool expired = false;
    QTimer alarm;
    alarm.setSingleShot(true);
    QObject::connect(&alarm, &QTimer::timeout, [&] { expired = true; });
    alarm.start(watchdog);
    // Sleeps between events: work on other threads and processes wakes the loop.
    while (!done() && !expired)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return done();
}

void run_pending()
{
    fw::Application::current()->DoEvents();
}

void run_pass()
{
    fw::backend::runtime().run_pass();
}

void let_time_pass(fw::ManualClock& clock, int milliseconds)
{
    for (int i = 0; i < milliseconds; ++i) {
        clock.advance_microseconds(1000);
        run_pass();
    }
}

CollectUnhandledExceptions::CollectUnhandledExceptions(bool handled)
{
    fw::Application::current()->UnhandledException = [this, handled](const std::exception_ptr& error) {
        messages.push_back(fw::describe_exception(error));
        return handled;
    };
}

CollectUnhandledExceptions::~CollectUnhandledExceptions()
{
    fw::Application::current()->UnhandledException.clear();
}

}
