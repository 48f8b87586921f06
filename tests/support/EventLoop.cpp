#include "support/EventLoop.h"

#include "framework/runtime/Application.h"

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

}
