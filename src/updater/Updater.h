#pragma once

#include "import/exchange/JobFile.h"
#include "import/exchange/ResultFileWriter.h"
#include "import/exchange/UpdaterArguments.h"
#include "updater/SharedLock.h"
#include "updater/SlotImport.h"
#include "updater/SlotWatchdog.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

namespace movarn::updater {

// How long the helper may spend reading one file (well above the 10 s
// after which the program shows it as stalled).
inline constexpr std::chrono::seconds kTimePerFile { 60 };

// The helper's side of the job file: it takes queued slots one after the
// other, imports each and reports its end, until the program says that no
// more files come (and none wait) or cancels, or the program has gone.
class Updater final : private SlotStages {
public:
    // Exit codes of the program.
    static constexpr int kFinished = 0;
    static constexpr int kRefused = 1;

    [[nodiscard]] static fw::Result<std::unique_ptr<Updater>> start(import::UpdaterArguments arguments);
    ~Updater() override;

    [[nodiscard]] int run();

private:
    Updater(import::UpdaterArguments arguments, import::JobFile job, import::ResultFileWriter results);

    [[nodiscard]] bool program_still_runs() const;
    [[nodiscard]] bool lock_job();
    // The slot's status, written under the job file's lock.
    [[nodiscard]] bool show_status(int index, std::int16_t status);
    // Gives up the file in hand when reading it has run far past its time.
    [[noreturn]] void give_up_file();

    bool take_write_lock() override;
    bool show_placing(std::int16_t status, const std::string& name) override;
    // Gives back the write semaphore, when held.
    void end_writing();
    void report_file_at(const std::string& path) override;

    import::UpdaterArguments m_arguments;
    import::JobFile m_job;
    import::ResultFileWriter m_results;
    SharedLock m_read_lock;
    SharedLock m_write_lock;
    std::int32_t m_pid;
    std::atomic<int> m_slot_in_hand { -1 };
    bool m_holding_write_lock { false };
    std::unique_ptr<SlotWatchdog> m_watchdog;
};

}
