#include "framework/runtime/Shell.h"

#include "framework/base/Log.h"
#include "framework/runtime/BlockingCall.h"
#include "framework/runtime/ExceptionGuard.h"

#include <QProcess>

#include <map>
#include <mutex>
#include <signal.h>

namespace fw {

namespace {

constexpr std::string_view log_category = "fw.process";

// How long a kill waits for the process to be gone; SIGKILL ends it at once
// unless the system is stuck.
constexpr int kill_wait_milliseconds = 5000;

struct ProcessResult {
    std::string output;
    std::int32_t exit_code { -1 };
    std::int32_t pid { 0 };
};

// The processes that this program's Shells started and that still run. An
// asynchronous one is killed through its QProcess (main thread); a
// synchronous one runs on a worker, which reaps it, so it gets SIGKILL.
class ProcessRegistry final {
public:
    using Killer = std::function<void()>;

    void add(std::int32_t pid, Killer killer)
    {
        std::lock_guard lock(m_mutex);
        m_running[pid] = std::move(killer);
    }

    void remove(std::int32_t pid)
    {
        std::lock_guard lock(m_mutex);
        m_running.erase(pid);
    }

    [[nodiscard]] Killer killer_of(std::int32_t pid)
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_running.find(pid);
        return found == m_running.end() ? Killer {} : found->second;
    }

private:
    std::mutex m_mutex;
    std::map<std::int32_t, Killer> m_running;
};

ProcessRegistry g_registry;

void prepare(QProcess& process, const std::string& program, const std::vector<std::string>& arguments)
{
    QStringList list;
    for (const auto& argument : arguments)
        list << QString::fromStdString(argument);
    process.setProgram(QString::fromStdString(program));
    process.setArguments(list);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
}

std::int32_t exit_code_of(const QProcess& process)
{
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Runs one process to its end on the calling (worker) thread.
ProcessResult run_to_end(const std::string& program, const std::vector<std::string>& arguments)
{
    ProcessResult result;
    QProcess process;
    prepare(process, program, arguments);
    process.start();
    if (!process.waitForStarted(-1))
        return result;
    result.pid = static_cast<std::int32_t>(process.processId());
    g_registry.add(result.pid, [pid = result.pid] { ::kill(pid, SIGKILL); });
    process.waitForFinished(-1);
    g_registry.remove(result.pid);
    result.output = process.readAll().toStdString();
    result.exit_code = exit_code_of(process);
    return result;
}

}

struct Shell::Impl {
    std::int32_t mode { 0 };
    std::unique_ptr<QProcess> process;   // the asynchronous one
    std::string output;
    std::int32_t pid { 0 };
    std::int32_t exit_code { 0 };
    bool killing { false };

    void start_async(Shell& shell, const std::string& program, const std::vector<std::string>& arguments);
    void finished(Shell& shell);
    void kill();
};

void Shell::Impl::start_async(Shell& shell, const std::string& program, const std::vector<std::string>& arguments)
{
    process = std::make_unique<QProcess>();
    prepare(*process, program, arguments);
    QObject::connect(process.get(), &QProcess::readyRead, [this] { output += process->readAll().toStdString(); });
    QObject::connect(process.get(), &QProcess::finished, [this, &shell] { finished(shell); });
    QObject::connect(process.get(), &QProcess::errorOccurred, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            exit_code = -1;
    });
    process->start();
    if (process->state() == QProcess::NotRunning)
        return;
    pid = static_cast<std::int32_t>(process->processId());
    g_registry.add(pid, [this] { kill(); });
}

void Shell::Impl::finished(Shell& shell)
{
    g_registry.remove(pid);
    output += process->readAll().toStdString();
    exit_code = exit_code_of(*process);
    if (!killing)
        guarded([&] { shell.Completed(); });
}

void Shell::Impl::kill()
{
    if (!process || process->state() == QProcess::NotRunning)
        return;
    killing = true;
    process->kill();
    if (!process->waitForFinished(kill_wait_milliseconds))
        log(LogLevel::Warn, log_category, "a killed process did not end: " + std::to_string(pid));
    killing = false;
}

Shell::Shell()
    : m_impl(std::make_unique<Impl>())
{
}

Shell::~Shell()
{
    Close();
}

std::int32_t Shell::Mode() const
{
    return m_impl->mode;
}

void Shell::SetMode(std::int32_t mode)
{
    m_impl->mode = mode;
}

void Shell::Execute(const std::string& program, const std::vector<std::string>& arguments)
{
    Close();
    m_impl->process.reset();
    m_impl->output.clear();
    m_impl->exit_code = 0;
    if (m_impl->mode == 1) {
        m_impl->start_async(*this, program, arguments);
        return;
    }
    ProcessResult result = BlockingCall([program, arguments] { return run_to_end(program, arguments); });
    m_impl->output = std::move(result.output);
    m_impl->exit_code = result.exit_code;
    m_impl->pid = result.pid;
}

void Shell::Execute(std::string_view command_line)
{
    Execute("/bin/sh", { "-c", std::string(command_line) });
}

bool Shell::IsRunning() const
{
    return m_impl->process && m_impl->process->state() != QProcess::NotRunning;
}

std::int32_t Shell::PID() const
{
    return m_impl->pid;
}

std::int32_t Shell::ErrorCode() const
{
    return m_impl->exit_code;
}

std::string Shell::Result() const
{
    if (m_impl->process && m_impl->process->bytesAvailable() > 0)
        m_impl->output += m_impl->process->readAll().toStdString();
    return m_impl->output;
}

void Shell::Close()
{
    if (m_impl->process) {
        m_impl->kill();
        m_impl->process->disconnect();
    }
}

bool kill_process(std::int32_t pid)
{
    const ProcessRegistry::Killer killer = g_registry.killer_of(pid);
    if (!killer)
        return false;
    killer();
    return true;
}

}
