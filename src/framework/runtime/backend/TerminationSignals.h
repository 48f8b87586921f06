#pragma once

#include <functional>
#include <memory>

namespace fw::backend {

// While it lives, SIGTERM, SIGINT and SIGHUP no longer end the process: the
// signal handler only writes to a pipe (the one thing a handler may safely
// do), and the loop, reading the other end, calls on_signal on the main
// thread. The signals' previous handling comes back at the end.
class TerminationSignals final {
public:
    explicit TerminationSignals(std::function<void()> on_signal);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}
