#pragma once

#include "framework/runtime/Event.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// Runs another program. Mode 0 (the default) is synchronous: Execute returns
// when the program has ended, with its output in Result and its exit code in
// ErrorCode; meanwhile the main thread is not blocked (the work goes to the
// worker pool and the calling thread yields). Mode 1 is asynchronous: Execute
// returns at once; IsRunning, PID, Result and ErrorCode follow the process,
// and Completed is raised on the main context when it ends on its own.
//
// Outside text (paths, names, anything from a file or a peer) goes only
// through the argument-vector form of Execute, which no shell ever sees.
// A running process belongs to its Shell: Close or destroying the Shell
// kills it.
class Shell final {
public:
    Shell();
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    [[nodiscard]] std::int32_t Mode() const;
    void SetMode(std::int32_t mode);

    // Runs the program with exactly these arguments, without a shell. The
    // program is a path, or a name looked up in PATH. May yield (mode 0).
    void Execute(const std::string& program, const std::vector<std::string>& arguments);
    // Runs a command line through /bin/sh; only for fixed command text that
    // holds no outside text. May yield (mode 0).
    void Execute(std::string_view command_line);

    [[nodiscard]] bool IsRunning() const;
    // The process id of the last process started; kept after it has ended.
    [[nodiscard]] std::int32_t PID() const;
    // The exit code of the last process that ended; -1 when it could not be
    // started or was ended by a signal.
    [[nodiscard]] std::int32_t ErrorCode() const;
    // What the process wrote to its standard output and error so far.
    [[nodiscard]] std::string Result() const;

    // Kills a running process; Completed is not raised for it.
    void Close();

    Event<void()> Completed;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Kills a process that a Shell of this program started and that still runs
// (an asynchronous Shell's is gone when this returns). Any other process id
// (another program's, an earlier run's, one that has ended) is left alone:
// answers false. Main thread.
bool kill_process(std::int32_t pid);

}
