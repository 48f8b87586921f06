#pragma once

#include "framework/runtime/NamedSemaphore.h"
#include "framework/runtime/Shell.h"
#include "framework/runtime/Timer.h"
#include "import/exchange/JobFile.h"
#include "import/exchange/JobSemaphores.h"
#include "import/exchange/ResultFileCodec.h"
#include "import/exchange/UpdaterArguments.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movarn::tools {

// Plays the program's import coordinator against real movarn-updater
// processes: it makes a library's folders below root, the job file and the
// semaphores of this process, queues files, starts helpers, frees the
// slots they end and, like the program, cleans up after a helper it kills.
// Everything runs on the main thread; tick() never waits for a semaphore.
class ImportDriver final {
public:
    struct Options {
        std::string updater;                  // the helper's executable
        std::int32_t library_type { 1 };
        std::int32_t list_index { 0 };
        std::int32_t preview_from { 10 };
        bool library_folders { true };
        int helpers { 2 };
        // Where the helpers write their records; empty: "Movarn Update 1",
        // "2", ... in the data folder. "/dev/full" makes every record fail.
        std::string result_file;
    };

    // Folders below root: "Data" (job and result files), "Library/All
    // Videos", "Library/Trash", "Library/Movarn Moving" (moves), "Caches/All
    // Videos" and "Caches/Trash" (thumbnails).
    ImportDriver(std::string root, Options options);
    ~ImportDriver();
    ImportDriver(const ImportDriver&) = delete;
    ImportDriver& operator=(const ImportDriver&) = delete;

    [[nodiscard]] std::string data_folder() const { return m_root + "/Data"; }
    [[nodiscard]] std::string all_videos() const { return m_root + "/Library/All Videos"; }
    [[nodiscard]] std::string trash() const { return m_root + "/Library/Trash"; }
    [[nodiscard]] std::string moving_folder() const { return m_root + "/Library/Movarn Moving"; }
    [[nodiscard]] std::string thumbnails() const { return m_root + "/Caches/All Videos"; }
    [[nodiscard]] std::string trashed_thumbnails() const { return m_root + "/Caches/Trash"; }
    // Where the batch's files go (All Videos, or the Trash for a list index
    // of -1), and their thumbnails.
    [[nodiscard]] std::string library_folder() const;
    [[nodiscard]] std::string thumbnail_folder() const;
    // Where the file of that free name goes, and its thumbnail.
    [[nodiscard]] std::string library_file(const std::string& name) const;
    [[nodiscard]] std::string thumbnail_file(const std::string& name) const;

    // Queues a file under its free name; answers its number (0, 1, ...).
    int queue(const std::string& path, const std::string& free_name, int format_code);
    // No file comes after the ones queued.
    void no_more_files() { m_no_more_files = true; }
    void cancel() { m_cancelling = true; }
    // Starts the helpers and ticks every 10 ms, as the program's timer
    // does; the driver restarts a helper that ended while work waits.
    void start();

    // One step of the coordinator; does nothing when someone else holds the
    // job file's lock. Before start it only queues.
    void tick();
    // Every file has ended and no helper runs.
    [[nodiscard]] bool finished() const;

    // How each queued file ended, by its number: the slot's final status,
    // or kKilled when the driver killed its helper.
    static constexpr std::int16_t kKilled = -100;
    [[nodiscard]] const std::map<int, std::int16_t>& ends() const { return m_ends; }
    // How many times each file's end was seen (every file ends once).
    [[nodiscard]] const std::map<int, int>& end_counts() const { return m_end_counts; }

    // Control of the exchange for tests that catch a helper at a step.
    [[nodiscard]] bool hold_job_lock();
    void release_job_lock();
    [[nodiscard]] bool hold_write_lock();
    void release_write_lock();
    // With the job lock held: the slot and file of a taken file in that status.
    struct SlotInWork {
        int slot;
        int file;
        std::int32_t pid;
    };
    [[nodiscard]] std::optional<SlotInWork> slot_in_status(std::int16_t status);
    // With the job lock held: kills the slot's helper and cleans up after it
    // as the program does (the write semaphore made anew after status 3 and
    // 4; unless its record was written, a moved file back in its place and
    // the link, copy and thumbnail of its name removed; status back to 0).
    bool kill_helper_of(const SlotInWork& work);

    // The records of every result file, in the order of the files.
    [[nodiscard]] std::vector<import::ResultRecord> results() const;
    // What the helpers wrote on their standard output and error.
    [[nodiscard]] std::string helper_output() const;
    [[nodiscard]] int helpers_started() const { return static_cast<int>(m_helpers.size()); }
    [[nodiscard]] std::vector<std::int32_t> running_helpers() const;

private:
    struct QueuedFile {
        std::string path;
        std::string free_name;
        int format_code;
    };
    void start_helper();
    [[nodiscard]] bool helper_runs(std::int32_t pid) const;
    [[nodiscard]] bool work_waits() const;
    void end_slot(int slot, std::int16_t status);
    // After a helper ended holding the slot, which read `was`: the file ends
    // imported when its record was written, else with final_status.
    void give_back(int slot, std::int16_t was, std::int16_t final_status);
    void collect_ended_slots();
    void fill_free_slots();

    std::string m_root;
    Options m_options;
    import::JobSemaphoreNames m_names;
    std::optional<fw::NamedSemaphore> m_read;
    std::optional<fw::NamedSemaphore> m_write;
    std::optional<import::JobFile> m_job;
    std::vector<QueuedFile> m_files;
    std::deque<int> m_pending;
    std::array<int, 40> m_slot_file;
    int m_insert { 0 };
    bool m_no_more_files { false };
    bool m_cancelling { false };
    bool m_started { false };
    double m_start_wall_time { 0 };   // when start ran, to tell the helpers' files from older ones
    std::vector<std::unique_ptr<fw::Shell>> m_helpers;
    fw::Timer m_ticker;
    std::map<int, std::int16_t> m_ends;
    std::map<int, int> m_end_counts;
};

}
