#include "framework/runtime/backend/TerminationSignals.h"

#include "framework/base/Exceptions.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace fw::backend {

namespace {

constexpr std::array<int, 3> termination_signals { SIGTERM, SIGINT, SIGHUP };

// The self-pipe, made once for the process and kept: a signal may arrive
// while a watcher is being taken down.
int g_pipe[2] { -1, -1 };

void write_to_pipe(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

// Answers whether anything was written since the last time.
bool drain_pipe()
{
    char bytes[64];
    bool written = false;
    while (::read(g_pipe[0], bytes, sizeof bytes) > 0)
        written = true;
    return written;
}

void make_pipe_once()
{
    if (g_pipe[0] >= 0)
        return;
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw RuntimeException(errno, "cannot make the pipe for termination signals");
}

}

struct TerminationSignals::Impl {
    std::function<void()> on_signal;
    std::array<struct sigaction, termination_signals.size()> previous {};
    std::unique_ptr<QSocketNotifier> notifier;
};

TerminationSignals::TerminationSignals(std::function<void()> on_signal)
    : m_impl(std::make_unique<Impl>())
{
    make_pipe_once();
    // A signal that came after the last watcher stopped reading is old news.
    drain_pipe();
    m_impl->on_signal = std::move(on_signal);
    m_impl->notifier = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
    QObject::connect(m_impl->notifier.get(), &QSocketNotifier::activated, [impl = m_impl.get()] {
        if (drain_pipe())
            impl->on_signal();
    });
    struct sigaction action {};
    action.sa_handler = write_to_pipe;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < termination_signals.size(); ++i)
        ::sigaction(termination_signals[i], &action, &m_impl->previous[i]);
}

TerminationSignals::~TerminationSignals()
{
    for (std::size_t i = 0; i < termination_signals.size(); ++i)
        ::sigaction(termination_signals[i], &m_impl->previous[i], nullptr);
}

}
