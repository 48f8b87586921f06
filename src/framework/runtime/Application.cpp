#include "framework/runtime/Application.h"

#include "framework/base/Exceptions.h"
#include "framework/base/Log.h"
#include "framework/runtime/backend/ApplicationFactory.h"
#include "framework/runtime/backend/Runtime.h"
#include "framework/runtime/backend/ApplicationAccess.h"
#include "framework/runtime/backend/Scheduler.h"
#include "framework/runtime/backend/TerminationSignals.h"
#include "framework/runtime/ExceptionGuard.h"

#include <QCoreApplication>

namespace fw {

namespace {

constexpr std::string_view log_category = "fw.runtime";

// The live application object; set and read on the main thread only.
Application* g_current = nullptr;

// Installed by the windows layer before the application object is made.
backend::ApplicationFactory g_application_factory;

std::unique_ptr<QCoreApplication> make_qt_application(int& argc, char** argv)
{
    if (g_application_factory)
        return g_application_factory(argc, argv);
    return std::make_unique<QCoreApplication>(argc, argv);
}

}

struct Application::Impl {
    Impl(int& argc, char** argv)
        : qt(make_qt_application(argc, argv))
    {
    }

    // The toolkit object first, so that it outlives the runtime's timers.
    std::unique_ptr<QCoreApplication> qt;
    backend::Runtime runtime;
    bool quit_requested { false };
    // run is in the toolkit's loop.
    bool running { false };
    int exit_code { 0 };
};

Application::Application(int& argc, char** argv)
{
    if (g_current)
        throw RuntimeException(0, "only one application object may exist");
    m_impl = std::make_unique<Impl>(argc, argv);
    g_current = this;
}

Application::~Application()
{
    m_impl->runtime.shut_down();
    g_current = nullptr;
}

Application* Application::current()
{
    return g_current;
}

int Application::run()
{
    if (!m_impl->quit_requested) {
        const backend::TerminationSignals termination([this] { backend::ApplicationAccess::request_termination(*this); });
        m_impl->runtime.reschedule();
        m_impl->running = true;
        m_impl->exit_code = QCoreApplication::exec();
        m_impl->running = false;
    }
    m_impl->quit_requested = false;
    return m_impl->exit_code;
}

void Application::Quit(int exit_code)
{
    log(LogLevel::Debug, log_category, "quit requested");
    m_impl->quit_requested = true;
    m_impl->exit_code = exit_code;
    // Outside run the request waits for it: the toolkit's exit would
    // instead end every nested loop started later (a modal dialog, a popup)
    // the moment it starts.
    if (m_impl->running)
        QCoreApplication::exit(exit_code);
}

void Application::DoEvents()
{
    if (backend::Scheduler::in_thread()) {
        m_impl->runtime.scheduler().yield();
        return;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    m_impl->runtime.run_pass();
}

bool Application::Event_UnhandledException(const std::exception_ptr& error)
{
    return UnhandledException(error);
}

void Application::Event_TerminationRequested()
{
    if (TerminationRequested)
        TerminationRequested();
    else
        Quit(0);
}

namespace backend {

bool ApplicationAccess::unhandled_exception(Application& application, const std::exception_ptr& error)
{
    return application.Event_UnhandledException(error);
}

void ApplicationAccess::request_termination(Application& application)
{
    log(LogLevel::Info, log_category, "termination requested");
    guarded([&] { application.Event_TerminationRequested(); });
}

void set_application_factory(ApplicationFactory factory)
{
    g_application_factory = std::move(factory);
}

QCoreApplication& qt_application()
{
    if (!g_current)
        throw RuntimeException(0, "no application object");
    return *QCoreApplication::instance();
}

Runtime& runtime()
{
    if (!g_current)
        throw RuntimeException(0, "no application object");
    return g_current->m_impl->runtime;
}

Runtime* runtime_if_any()
{
    return g_current ? &runtime() : nullptr;
}

}

}
