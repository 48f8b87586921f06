#include "framework/runtime/backend/Scheduler.h"

#include "framework/base/Exceptions.h"
#include "framework/runtime/backend/Runtime.h"
#include "framework/runtime/backend/ThreadKilled.h"
#include "framework/runtime/backend/Unhandled.h"
#include "framework/time/Clock.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace fw::backend {

namespace {

// How long the loop lets threads run before it handles events again.
constexpr auto time_slice = std::chrono::milliseconds(4);

// The longest a waiting main context blocks before it looks at the clock
// again (a test's manual clock may have moved).
constexpr std::int64_t longest_idle_wait_microseconds = 20'000;

std::int64_t now_microseconds()
{
    return clock().monotonic_microseconds();
}

}

Task::Task(std::uint64_t task_id, std::function<void()> task_body)
    : id(task_id)
    , body(std::move(task_body))
    , fiber([this] {
        try {
            body();
        } catch (const ThreadKilled&) {
            // The thread was killed; its stack has unwound.
        } catch (...) {
            error = std::current_exception();
        }
    })
{
}

Scheduler::Scheduler(Runtime& runtime)
    : m_runtime(runtime)
{
}

Scheduler::~Scheduler() = default;

TaskPtr Scheduler::start(std::function<void()> body)
{
    auto task = std::make_shared<Task>(++m_last_task_id, std::move(body));
    m_tasks.push_back(task);
    m_runtime.reschedule();
    return task;
}

bool Scheduler::in_thread()
{
    return Fiber::current() != nullptr;
}

void Scheduler::yield()
{
    if (m_current) {
        suspend_current(TaskState::Running);
        return;
    }
    // A round that ran no thread changed nothing the wake timer follows
    // (timers and threads re-arm it when they change), so loops that yield
    // on every item cost little while no thread runs.
    if (run_round())
        m_runtime.reschedule();
}

void Scheduler::sleep_current(std::int64_t wake_at_microseconds, bool wake_early)
{
    if (!m_current)
        return;
    m_current->wake_at_microseconds = wake_at_microseconds;
    m_current->wake_early = wake_early;
    suspend_current(TaskState::Sleeping);
}

void Scheduler::wait_until(const std::function<bool()>& ready, Interruptible interruptible)
{
    if (!m_current) {
        wait_on_main_context(ready);
        return;
    }
    Task& task = *m_current;
    while (!ready()) {
        task.wait_ready = ready;
        task.interruptible = interruptible;
        suspend_current(TaskState::Waiting);
    }
    task.wait_ready = nullptr;
    task.interruptible = Interruptible::Yes;
    // A kill that came during an uninterruptible wait ends the thread now.
    if (task.kill_requested && !task.kill_delivered) {
        task.kill_delivered = true;
        throw ThreadKilled {};
    }
}

void Scheduler::sleep(Task& task, std::int64_t wake_at_microseconds, bool wake_early)
{
    if (&task == m_current) {
        sleep_current(wake_at_microseconds, wake_early);
        return;
    }
    if (task.state != TaskState::Running)
        return;
    task.wake_at_microseconds = wake_at_microseconds;
    task.wake_early = wake_early;
    task.state = TaskState::Sleeping;
    m_runtime.reschedule();
}

void Scheduler::suspend(Task& task)
{
    if (&task == m_current) {
        suspend_current(TaskState::Suspended);
        return;
    }
    if (task.state == TaskState::Running || task.state == TaskState::Sleeping)
        task.state = TaskState::Suspended;
}

void Scheduler::resume(Task& task)
{
    if (task.state != TaskState::Suspended && task.state != TaskState::Sleeping)
        return;
    task.state = TaskState::Running;
    m_runtime.reschedule();
}

void Scheduler::kill(Task& task)
{
    if (task.state == TaskState::NotRunning || task.kill_requested)
        return;
    task.kill_requested = true;
    if (&task == m_current) {
        task.kill_delivered = true;
        throw ThreadKilled {};
    }
    const auto found = std::find_if(m_tasks.begin(), m_tasks.end(), [&](const TaskPtr& t) { return t.get() == &task; });
    if (found == m_tasks.end())
        return;
    const TaskPtr held = *found;
    if (!task.fiber.started())
        finish(held);
    else if (!m_current && !m_in_round && can_run(task, now_microseconds(), false))
        run_task(held);   // unwinds it now, from the main context
    m_runtime.reschedule();
}

void Scheduler::kill_and_wait(const TaskPtr& task)
{
    if (task.get() == m_current)
        std::abort();   // a thread cannot wait for its own end
    kill(*task);
    wait_until([&] { return task->state == TaskState::NotRunning; }, Interruptible::Yes);
}

void Scheduler::kill_all()
{
    while (!m_tasks.empty())
        kill_and_wait(m_tasks.front());
}

void Scheduler::run_turns()
{
    if (m_current || m_in_round)
        return;
    const auto start = std::chrono::steady_clock::now();
    while (run_round() && has_ready() && std::chrono::steady_clock::now() - start < time_slice) {
    }
}

bool Scheduler::has_ready() const
{
    const std::int64_t now = now_microseconds();
    return std::any_of(m_tasks.begin(), m_tasks.end(), [&](const TaskPtr& task) {
        return task.get() != m_current && can_run(*task, now, false);
    });
}

std::optional<std::int64_t> Scheduler::next_wake() const
{
    std::optional<std::int64_t> next;
    for (const TaskPtr& task : m_tasks) {
        if (task->state == TaskState::Sleeping && (!next || task->wake_at_microseconds < *next))
            next = task->wake_at_microseconds;
    }
    return next;
}

// Whether the task may have a turn now. Only reads the task: its state
// changes when it gets the turn.
bool Scheduler::can_run(const Task& task, std::int64_t now, bool others_ready) const
{
    if (task.kill_requested && !task.kill_delivered)
        return task.state != TaskState::Waiting || task.interruptible == Interruptible::Yes || task.wait_ready();
    switch (task.state) {
    case TaskState::Running:
        return true;
    case TaskState::Sleeping:
        return now >= task.wake_at_microseconds || (task.wake_early && !others_ready);
    case TaskState::Waiting:
        return task.wait_ready && task.wait_ready();
    case TaskState::Suspended:
    case TaskState::NotRunning:
        return false;
    }
    return false;
}

// One turn for every ready thread, in order. Answers whether any ran.
bool Scheduler::run_round()
{
    // Without threads there is nothing to run and no clock to read: loops
    // that yield on every item pay only this test.
    if (m_current || m_in_round || m_tasks.empty())
        return false;
    m_in_round = true;
    const std::int64_t now = now_microseconds();
    const auto tasks = m_tasks;
    const bool others_ready = std::any_of(tasks.begin(), tasks.end(), [](const TaskPtr& task) {
        return task->state == TaskState::Running;
    });
    bool ran = false;
    for (const TaskPtr& task : tasks) {
        if (task->state == TaskState::NotRunning || !can_run(*task, now, others_ready))
            continue;
        run_task(task);
        ran = true;
    }
    m_in_round = false;
    return ran;
}

void Scheduler::run_task(const TaskPtr& task)
{
    task->state = TaskState::Running;
    m_current = task.get();
    task->fiber.resume();
    m_current = nullptr;
    if (task->fiber.finished())
        finish(task);
}

void Scheduler::finish(const TaskPtr& task)
{
    task->state = TaskState::NotRunning;
    task->wait_ready = nullptr;
    std::erase(m_tasks, task);
    if (task->error) {
        const std::exception_ptr error = std::exchange(task->error, nullptr);
        report_unhandled(error);
    }
}

// Leaves the running thread in the given state until the scheduler gives it
// its next turn; a kill requested meanwhile unwinds it from here.
void Scheduler::suspend_current(TaskState state)
{
    Task& task = *m_current;
    task.state = state;
    Fiber::suspend();
    task.state = TaskState::Running;
    if (task.kill_requested && !task.kill_delivered && task.interruptible == Interruptible::Yes) {
        task.kill_delivered = true;
        throw ThreadKilled {};
    }
}

void Scheduler::wait_on_main_context(const std::function<bool()>& ready)
{
    while (!ready()) {
        if (run_round() || ready())
            continue;
        if (has_ready())
            continue;
        const std::optional<std::int64_t> wake = next_wake();
        if (!wake && m_runtime.workers_in_flight() == 0) {
            // Work that ended just now has already made ready() true.
            if (ready())
                break;
            throw RuntimeException(0, "the main context waits for a thread that can never go on");
        }
        std::int64_t wait = longest_idle_wait_microseconds;
        if (wake)
            wait = std::clamp<std::int64_t>(*wake - now_microseconds(), 0, wait);
        m_runtime.wait_for_wake(std::chrono::microseconds(wait));
    }
    m_runtime.reschedule();
}

Scheduler& scheduler()
{
    return runtime().scheduler();
}

}
