#pragma once

#include "framework/runtime/Event.h"

#include <exception>
#include <memory>

namespace fw {

namespace backend {
class Runtime;
Runtime& runtime();
struct ApplicationAccess;
}

// The program's one application object. It owns the single event loop on the
// main thread (Qt's, behind the backend), the cooperative thread scheduler,
// the timers and the worker pool for blocking calls. Headless programs and
// tests run the same loop as the windowed program; the windows layer only
// swaps the toolkit's application object through the backend.
//
// Every callback the loop makes (timer actions, thread bodies, window events)
// runs inside one exception guard (see ExceptionGuard.h): an exception that
// escapes reaches UnhandledException and never crosses the toolkit's loop.
class Application {
public:
    // argc and argv must outlive the object (the toolkit keeps them).
    Application(int& argc, char** argv);
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The live application object, or nullptr before it is made and after it
    // is gone. Made and used on the main thread only.
    [[nodiscard]] static Application* current();

    // Runs the event loop until Quit; answers the exit code given to Quit.
    // A Quit made before run starts makes run return at once. While it runs,
    // SIGTERM, SIGINT and SIGHUP raise TerminationRequested instead of ending
    // the process.
    int run();

    // Ends the loop after the current callback returns. Asked for while run
    // is not running, it waits for run, which then returns at once; loops
    // nested meanwhile (a modal dialog, a popup) run as usual.
    void Quit(int exit_code = 0);

    // Nested event processing: handles the pending events, fires due timers
    // and gives every ready thread a turn, then returns. The only way events
    // are handled inside a handler. Inside a cooperative thread it only
    // yields. May yield.
    void DoEvents();

    // Raised on the main context with an exception that escaped a callback.
    // Answer true when handled: the program goes on. Without a handler, or
    // when it answers false, the error is logged and the loop ends with
    // exit code 1.
    Event<bool(const std::exception_ptr&)> UnhandledException;

    // Raised on the main context when the program is asked from outside to
    // end: a termination signal while the loop runs, or the end of the
    // desktop session. Without a handler the loop ends with exit code 0.
    Event<void()> TerminationRequested;

protected:
    // Each event reaches the application through its hook, Event_ and the
    // event's name, whose default raises the event; a subclass overrides
    // the hook.
    virtual bool Event_UnhandledException(const std::exception_ptr& error);
    virtual void Event_TerminationRequested();

private:
    friend backend::Runtime& backend::runtime();
    friend struct backend::ApplicationAccess;

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}
