#include "updater/Updater.h"

#include "framework/time/Date.h"
#include "import/exchange/JobFileLayout.h"
#include "import/exchange/JobSemaphores.h"
#include "import/exchange/ResultFileCodec.h"
#include "updater/ProgramWatch.h"

#include <iostream>
#include <thread>

#include <unistd.h>

namespace movarn::updater {

namespace {

namespace status = import::slot_status;

constexpr std::int16_t kNoMoreFiles = 1;
constexpr std::int16_t kCancelled = 2;
// How long the helper waits for the next file before looking again.
constexpr auto kIdlePause = std::chrono::milliseconds(10);
// FFmpeg's reads give up at the file's time; the watchdog only ends a
// helper that is stuck where they cannot see it.
constexpr auto kWatchdogGrace = std::chrono::seconds(5);

}

fw::Result<std::unique_ptr<Updater>> Updater::start(import::UpdaterArguments arguments)
{
    auto job = import::JobFile::open(fw::FolderItem(arguments.job_file));
    if (!job)
        return job.error();
    auto results = import::ResultFileWriter::open(fw::FolderItem(arguments.result_file), import::kResultFileVersion,
        fw::daylight_saving_time_now());
    if (!results)
        return results.error();
    return std::unique_ptr<Updater>(
        new Updater(std::move(arguments), std::move(job.value()), std::move(results.value())));
}

Updater::Updater(import::UpdaterArguments arguments, import::JobFile job, import::ResultFileWriter results)
    : m_arguments(std::move(arguments))
    , m_job(std::move(job))
    , m_results(std::move(results))
    , m_read_lock(import::job_semaphore_names(m_arguments.program_pid).read)
    , m_write_lock(import::job_semaphore_names(m_arguments.program_pid).write)
    , m_pid(static_cast<std::int32_t>(::getpid()))
    , m_watchdog(std::make_unique<SlotWatchdog>(
          std::chrono::duration_cast<std::chrono::milliseconds>(kTimePerFile + kWatchdogGrace), [this] { give_up_file(); }))
{
}

Updater::~Updater() = default;

bool Updater::program_still_runs() const
{
    return program_runs(m_arguments.program_pid);
}

bool Updater::lock_job()
{
    return m_read_lock.take([this] { return program_still_runs(); });
}

bool Updater::show_status(int index, std::int16_t status)
{
    if (!lock_job())
        return false;
    const auto written = m_job.set_status(index, status);
    m_read_lock.release();
    return written.ok();
}

void Updater::give_up_file()
{
    std::cerr << "movarn-updater: reading a file took too long\n";
    // The main thread may be waiting on its own handle of the semaphore.
    SharedLock lock(import::job_semaphore_names(m_arguments.program_pid).read);
    if (lock.take([] { return false; })) {
        (void)m_job.set_status(m_slot_in_hand, status::kFileChanged);
        lock.release();
    }
    ::_exit(kRefused);
}

bool Updater::take_write_lock()
{
    m_watchdog->disarm();
    // Taken together with status 3, under the job file's lock, so that the
    // program never finds a helper holding it in another status.
    for (;;) {
        if (!lock_job())
            return false;
        if (m_write_lock.try_take()) {
            m_holding_write_lock = true;
            const bool shown = m_job.set_status(m_slot_in_hand, status::kWriting).ok();
            m_read_lock.release();
            return shown;
        }
        m_read_lock.release();
        // Waits until it is free and gives it straight back, to try again
        // under the job file's lock.
        if (!m_write_lock.take([this] { return program_still_runs(); }))
            return false;
        m_write_lock.release();
    }
}

bool Updater::show_placing(std::int16_t status, const std::string& name)
{
    if (!lock_job())
        return false;
    const bool shown = m_job.set_status_and_name(m_slot_in_hand, status, name).ok();
    m_read_lock.release();
    // On the disk before anything is made at that name, so that the clean-up
    // after a crash of the machine finds it; outside the lock.
    if (shown && status == status::kWriting)
        (void)m_job.flush();
    return shown;
}

void Updater::end_writing()
{
    if (m_holding_write_lock)
        m_write_lock.release();
    m_holding_write_lock = false;
}

void Updater::report_file_at(const std::string& path)
{
    if (!lock_job())
        return;
    (void)m_job.set_path(m_slot_in_hand, path);
    m_read_lock.release();
}

int Updater::run()
{
    for (;;) {
        if (!lock_job())
            return kFinished;
        const std::int16_t command = m_job.queue_command();
        const bool nothing_waits = m_job.take_index() == m_job.insert_index();
        if (command == kCancelled || (nothing_waits && command == kNoMoreFiles)) {
            m_read_lock.release();
            return kFinished;
        }
        if (nothing_waits) {
            m_read_lock.release();
            std::this_thread::sleep_for(kIdlePause);
            if (!program_still_runs())
                return kFinished;
            continue;
        }
        auto taken = m_job.take(m_pid);
        m_read_lock.release();
        if (!taken) {
            std::cerr << "movarn-updater: the job file is damaged: " << taken.error().message << '\n';
            return kRefused;
        }

        m_slot_in_hand = taken.value().index;
        const fw::Result<import::JobSlot>& slot = taken.value().slot;
        std::optional<std::int16_t> ended = status::kFileChanged;
        if (slot) {
            const auto deadline = std::chrono::steady_clock::now() + kTimePerFile;
            m_watchdog->arm();
            SlotImportContext context { m_arguments, m_results, *this, deadline };
            ended = import_slot(slot.value(), context);
            m_watchdog->disarm();
        } else {
            std::cerr << "movarn-updater: a damaged slot: " << slot.error().message << '\n';
        }
        // The write semaphore goes back only after the end is shown: while
        // the slot reads 3 or 4 its helper holds it.
        const bool shown = ended && show_status(m_slot_in_hand, *ended);
        end_writing();
        if (!shown)
            return kFinished;
        m_slot_in_hand = -1;
    }
}

}
