#pragma once

#include "framework/files/FileReference.h"
#include "framework/files/FolderItem.h"
#include "framework/runtime/CriticalSection.h"
#include "framework/runtime/Event.h"
#include "framework/runtime/Timer.h"
#include "import/coordinator/ImportManager_Shell.h"
#include "import/coordinator/UpdaterProcesses.h"
#include "import/exchange/JobFile.h"
#include "import/exchange/JobSemaphores.h"
#include "import/scanning/FileProcessor.h"
#include "import/scanning/FolderProcessor.h"
#include "import/scanning/ImportBatch.h"
#include "import/scanning/ImportRequests.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movarn::import {

// The import coordinator: the one object that holds an import batch from
// its first request to its last result. It is a timer whose tick
// (Event_Action) moves decided files into the job file, watches the
// helper processes, reports to its host through its eight events and ends
// the batch. It owns the two workers, the prepared filter, the job file and
// its semaphores, and the two helper slots. Main thread; the workers run
// as cooperative threads.
class ImportManager : public fw::Timer, public ImportBatch, public ImportWorkerOwner {
public:
    static constexpr int kSlotCount = 40;
    static constexpr std::int64_t kStartPeriod = 250;
    static constexpr std::int64_t kRunPeriod = 100;
    static constexpr std::int64_t kRetryPeriod = 10;
    // Seconds a lock may stay taken with no progress, a helper may stay in
    // status 4 after a cancel, or linger after it was told to end, before
    // the coordinator counts it as dead and ends it: well above any step.
    static constexpr double kLockHeldTooLong = 5.0;

    ImportManager();
    ~ImportManager() override;
    ImportManager(const ImportManager&) = delete;
    ImportManager& operator=(const ImportManager&) = delete;

    // The events, in their order. Each is raised on the main context.
    fw::Event<void(std::int32_t source)> ImportStarting;
    // result: 1 finished, -1 canceled, -2 the disk ran out of space.
    fw::Event<void(std::int32_t result, std::int32_t num_imported, std::int32_t num_errors)> ImportCompleted;
    // total is -1 until both workers have finished finding files.
    fw::Event<void(std::int32_t num_imported, std::int32_t num_errors, std::int32_t total, std::int32_t num_found,
        std::int32_t library_type, std::uint64_t bytes_done, std::uint64_t bytes_total)>
        UpdateProgress;
    fw::Event<void(const fw::FileReference& file, std::int32_t code, std::int32_t format)> FileError;
    fw::Event<void(const std::string& name, bool stalled, std::int32_t source_library, std::int32_t source_entry)> UpdateFileName;
    fw::Event<void(const fw::FileReference& file)> FileSkipped;
    fw::Event<void()> ShowImportDialog;
    // Asked by every request; true refuses it.
    fw::Event<bool()> ImportTest;

    // Requests.
    void import_items(const std::vector<fw::FolderItem>& items, std::int32_t source);
    void import_item(const fw::FolderItem& item, std::int32_t source);
    void import_FSRefs(const std::vector<RequestedReference>& refs, std::int32_t source);
    void import_FSRef(const fw::FileReference& ref, std::int32_t depth, std::int32_t source);
    void import_sub(const std::vector<fw::FolderItem>& items, const std::vector<RequestedReference>& refs, std::int32_t source);
    // Starts the workers for what the requests queued (requesters call it last).
    void run();
    void run_processor(ImportManager_ProcessingThread& thread);

    [[nodiscard]] bool running() const { return Mode() != fw::TimerMode::Off; }
    void cancel();
    void skip();
    // With read_mutex held: tells the helpers no more files come, once the
    // workers have finished and nothing waits.
    void test_finished();
    void processor_finished(ImportManager_ProcessingThread& thread) override;
    // A failed file: counted and reported with the format of its slot.
    void add_error(std::int16_t code, int slot);
    // Starts a batch unless one runs.
    void test_new_batch_import(std::int32_t source);
    // Ends the helpers of this program that still run.
    void force_quit_updaters();
    // Ends everything that runs.
    void close();
    // A job file that a program which ended in the middle of a batch left in
    // the current library's Data folder: what its helpers made that no
    // record holds is given back (HelperCleanUp.h). Called as a library
    // loads, before its results are applied, and before a batch makes its
    // own job file.
    void clean_up_dead_batch();

    // The tick.
    void Event_Action();

    std::unique_ptr<ImportManager_FolderProcessor> folder_processor;
    std::unique_ptr<ImportManager_FileProcessor> file_processor;
    fw::CriticalSection add_mutex;
    std::array<ImportManager_Shell, 2> processes;
    std::int32_t main_pid { 0 };
    // Where helpers come from: movarn-updater beside the executable, started
    // through fw::Shell, unless a test gives others.
    std::string updater_program;
    std::shared_ptr<UpdaterProcesses> updater_processes;

    bool process_starting { false };
    bool current_updater_frozen { false };
    bool process_stalled_last_time { false };
    double process_last_import_time { 0 };

    JobSemaphoreNames semaphore_names;
    std::optional<fw::NamedSemaphore> write_mutex;
    std::optional<JobFile> memmap;
    std::optional<fw::FolderItem> mmap_file;
    std::int16_t process_new_insert_index { 0 };
    std::int16_t process_previous_access_index { 0 };
    std::int32_t process_displayed_index { 0 };
    std::string process_displayed_name;
    std::array<std::string, kSlotCount> file_name_lut {};
    std::array<std::uint64_t, kSlotCount> file_size_lut {};
    std::array<std::int32_t, kSlotCount> file_type_lut {};
    // What each slot was filled with, to queue its file again.
    std::array<pending_node, kSlotCount> queued_lut {};

    std::int32_t num_imported { 0 };
    std::int32_t num_errors { 0 };
    bool process_found_files { false };
    std::uint64_t file_size_progress_finished { 0 };
    double last_update_time { 0 };
    std::int32_t last_update_num_imported { 0 };
    std::int32_t last_update_num_errors { 0 };
    std::int32_t last_update_num_found { 0 };
    std::int32_t library_file_index { 0 };

    double import_start_time { 0 };
    double import_start_wall_time { 0 };   // the same moment on the wall clock, to tell files made since
    bool import_already_started { false };
    bool import_showed_dialog { false };
    bool undo_redo_mode { false };
    std::int32_t importing_as { 0 };
    std::int32_t library_type { 0 };
    std::optional<fw::FolderItem> movies_folder_location;
    std::optional<fw::FolderItem> thumbnails_folder;
    std::int32_t import_to_list_index { 0 };
    std::optional<fw::FolderItem> movies_moving_location;
    bool no_space_remaining { false };
    bool canceling_performed_cleanup { false };
    bool skipping { false };
    // A helper could not start, or ended without taking a slot, this many
    // times running while work waited.
    std::int32_t failed_updater_starts { 0 };

private:
    // Tick steps.
    void raise_start_reports();
    void start_batch_tick();
    void refresh_liveness();
    void scan_taken_slots(int take_position, int& oldest_busy, bool& frozen);
    void settle_finished_slot(int cursor, std::int16_t status, int k);
    void supervise_slot(int cursor, std::int16_t status, int k, int& oldest_busy, bool& frozen);
    void fill_ring_or_clean_up(int take_position);
    [[nodiscard]] bool start_updaters_or_test_done(int take_position, bool& running_flag);
    void give_up_waiting_files(int take_position);
    // Answers whether the batch has ended.
    bool report(bool done, bool found_files_now, bool running_flag, bool idle, bool frozen);
    void end_batch();
    void start_updater(int i, int take_position);
    void kill_updater(std::int32_t pid);
    void recreate_write_mutex();
    // A lock held this long with no progress counts as its holder's, dead.
    void take_back_read_mutex_if_stuck();
    void take_back_write_mutex_if_stuck(bool helper_placing);
    // Helpers told that no more files come (or cancelled) that still run.
    void end_helpers_that_linger();
    // A slot whose helper ended (or was ended) in that status: the write
    // semaphore goes back, and the file is imported when its record was
    // written; else what the helper made is given back. Answers whether the
    // record was written.
    bool settle_ended_helper(int cursor, std::int16_t status);
    void recover_dead_slot(int cursor, std::int16_t status);
    void fail_unqueued_files(std::int16_t code, int take_position);
    // The library's "All Videos" and "Trash" beside whichever stands, and its
    // cache folders. False when a copy or move library cannot have them
    // (the reason in m_start_problem).
    [[nodiscard]] bool make_missing_media_folders();
    void make_moving_folder();
    [[nodiscard]] std::uint64_t bytes_in_flight() const;
    [[nodiscard]] std::optional<fw::FolderItem> data_folder() const;
    // Answers why the job file or its semaphores cannot be made; empty when made.
    [[nodiscard]] std::string open_exchange();
    void close_exchange();
    void prepare_target(std::int32_t source);

    double m_read_mutex_busy_since { -1 };
    double m_write_mutex_busy_since { -1 };
    bool m_helper_placing { false };   // a running helper shows status 3 or 4
    double m_cancel_since { -1 };
    std::string m_start_problem;   // why the batch cannot start, told to the user
    double m_helpers_idle_since { -1 };
};

}
