// The tick: one step of a running batch.
#include "import/coordinator/ImportManager.h"

#include "core/FileManagement.h"
#include "framework/base/Log.h"
#include "framework/files/Volume.h"
#include "import/coordinator/ImportClock.h"

#include <algorithm>
#include "import/exchange/JobFileLayout.h"

namespace movarn::import {

namespace {

constexpr std::uint64_t kLowSpace = 20'480ull * 1024;

int next_slot(int slot)
{
    return (slot + 1) % ImportManager::kSlotCount;
}

bool finished(std::int16_t status)
{
    return status == slot_status::kImported || status < 0;
}

bool in_work(std::int16_t status)
{
    return status == slot_status::kReading || status == slot_status::kWriting || status == slot_status::kFinishing;
}

}

void ImportManager::Event_Action()
{
    raise_start_reports();
    if (!read_mutex || !memmap)
        return;
    if (!read_mutex->try_wait()) {
        take_back_read_mutex_if_stuck();
        SetPeriod(kRetryPeriod);
        SetMode(fw::TimerMode::Off);
        SetMode(fw::TimerMode::Multiple);
        return;
    }
    m_read_mutex_busy_since = -1;
    if (Period() == kRetryPeriod)
        SetPeriod(kRunPeriod);

    int take_position = 0;
    if (process_starting)
        start_batch_tick();
    else
        take_position = memmap->take_index();
    refresh_liveness();

    int oldest_busy = -1;
    bool frozen = false;
    scan_taken_slots(take_position, oldest_busy, frozen);
    take_back_write_mutex_if_stuck(m_helper_placing);
    fill_ring_or_clean_up(take_position);
    if (pending.empty())
        test_finished();

    bool running_flag = false;
    const bool done = start_updaters_or_test_done(take_position, running_flag);

    const double now = clock_seconds();
    bool idle = false;
    if (std::any_of(processes.begin(), processes.begin() + max_updaters + 1, [](const auto& p) { return p.importing; }))
        process_last_import_time = now;
    else
        idle = now - process_last_import_time > 2.5;
    bool found_files_now = false;
    if (!process_found_files && !folder_processor->processing && !file_processor->processing) {
        process_found_files = true;
        found_files_now = true;
    }
    if (report(done, found_files_now, running_flag, idle, frozen))
        return;   // the batch has ended
    (void)read_mutex->post();
    process_starting = false;
}

void ImportManager::start_batch_tick()
{
    (void)memmap->set_queue_command(0);
    process_new_insert_index = 0;
    process_previous_access_index = kSlotCount - 1;
    process_stalled_last_time = false;
    process_last_import_time = clock_seconds();
    last_update_time = process_last_import_time - 10;
    canceling_performed_cleanup = false;
    skipping = false;
    (void)memmap->reset_indexes();
}

void ImportManager::scan_taken_slots(int take_position, int& oldest_busy, bool& frozen)
{
    m_helper_placing = false;
    int cursor = process_previous_access_index;
    if (!process_stalled_last_time)
        cursor = next_slot(cursor);
    process_stalled_last_time = false;
    while (cursor != take_position) {
        process_previous_access_index = static_cast<std::int16_t>(cursor);
        const std::int16_t status = memmap->status(cursor);
        if (status != slot_status::kFree) {
            const auto taken = memmap->slot(cursor);
            const std::int32_t pid = taken ? taken.value().updater_pid : 0;
            int k = -1;
            for (int i = max_updaters; i >= 0; --i) {
                if (processes[static_cast<std::size_t>(i)].cached_pid == pid && pid != 0) {
                    k = i;
                    break;
                }
            }
            if (finished(status)) {
                settle_finished_slot(cursor, status, k);
            } else if (in_work(status)) {
                if (k < 0 || !processes[static_cast<std::size_t>(k)].cached_running) {
                    if (k >= 0)
                        processes[static_cast<std::size_t>(k)].importing = false;
                    recover_dead_slot(cursor, status);
                } else {
                    supervise_slot(cursor, status, k, oldest_busy, frozen);
                }
            }
        }
        cursor = next_slot(cursor);
    }
    if (oldest_busy >= 0) {
        process_previous_access_index = static_cast<std::int16_t>(oldest_busy);
        process_stalled_last_time = true;
    }
    skipping = false;
}

void ImportManager::settle_finished_slot(int cursor, std::int16_t status, int k)
{
    if (status == slot_status::kImported) {
        ++num_imported;
    } else {
        add_error(status, cursor);
        if (status == slot_status::kNotCopied && movies_folder_location) {
            const std::optional<std::uint64_t> free = fw::VolumeFreeSize(*movies_folder_location);
            if (free && *free < kLowSpace) {
                no_space_remaining = true;
                cancel();
            }
        }
    }
    file_size_progress_finished += file_size_lut[static_cast<std::size_t>(cursor)];
    if (k >= 0) {
        ImportManager_Shell& helper = processes[static_cast<std::size_t>(k)];
        if (library_type == 2 || library_type == 3)
            helper.copy_fs_ref.clear();
        helper.importing = false;
        helper.access_index = cursor;
        failed_updater_starts = 0;
    }
    (void)memmap->set_status(cursor, slot_status::kFree);
}

void ImportManager::fill_ring_or_clean_up(int take_position)
{
    if (canceling) {
        if (!canceling_performed_cleanup) {
            // A full disk stops the batch: the files it leaves out are
            // listed with the reason, not dropped unseen.
            if (no_space_remaining)
                fail_unqueued_files(slot_status::kNotCopied, take_position);
            pending.clear();
            (void)memmap->set_queue_command(2);
            canceling_performed_cleanup = true;
        }
        process_new_insert_index = process_previous_access_index;
        return;
    }
    while (process_new_insert_index != process_previous_access_index
        && next_slot(process_new_insert_index) != process_previous_access_index && !pending.empty()) {
        pending_node node = std::move(pending.front());
        pending.pop_front();
        const auto slot = static_cast<std::size_t>(process_new_insert_index);
        node.slot.status = slot_status::kFree;
        if (auto filled = memmap->fill_slot(process_new_insert_index, node.slot); !filled) {
            fw::log(fw::LogLevel::Error, "movarn.import", "cannot queue " + node.slot.path + ": " + filled.error().message);
            ++num_errors;
            FileError(fw::FileReference { node.slot.path, node.slot.identity.device, node.slot.identity.inode },
                slot_status::kUpdaterEnded, node.slot.format_code());
            file_size_progress_finished += node.file_size;
            continue;
        }
        file_type_lut[slot] = node.slot.format_code();
        file_name_lut[slot] = node.slot.free_name;
        file_size_lut[slot] = node.file_size;
        queued_lut[slot] = node;
        process_new_insert_index = static_cast<std::int16_t>(next_slot(process_new_insert_index));
        fw::yield();
    }
    (void)memmap->set_insert_index(process_new_insert_index);
}

bool ImportManager::start_updaters_or_test_done(int take_position, bool& running_flag)
{
    const bool work_waits = !canceling && (take_position != process_new_insert_index || !pending.empty());
    if (work_waits) {
        for (int i = max_updaters; i >= 0 && !canceling; --i) {
            ImportManager_Shell& helper = processes[static_cast<std::size_t>(i)];
            if (!helper.import_shell || !helper.cached_running)
                start_updater(i, take_position);
            else
                running_flag = true;
        }
        return false;
    }
    end_helpers_that_linger();
    for (int i = max_updaters; i >= 0; --i) {
        const ImportManager_Shell& helper = processes[static_cast<std::size_t>(i)];
        if (helper.import_shell && helper.cached_running)
            running_flag = true;
    }
    return pending.empty() && !folder_processor->processing && !file_processor->processing && !running_flag;
}

void ImportManager::give_up_waiting_files(int take_position)
{
    fw::log(fw::LogLevel::Error, "movarn.import", "the import helper cannot start or keeps ending; the waiting files fail");
    for (int slot = take_position; slot != process_new_insert_index; slot = next_slot(slot)) {
        process_previous_access_index = static_cast<std::int16_t>(slot);
        add_error(slot_status::kUpdaterEnded, slot);
        file_size_progress_finished += file_size_lut[static_cast<std::size_t>(slot)];
    }
    for (const pending_node& node : pending) {
        ++num_errors;
        FileError(fw::FileReference { node.slot.path, node.slot.identity.device, node.slot.identity.inode },
            slot_status::kUpdaterEnded, node.slot.format_code());
        file_size_progress_finished += node.file_size;
    }
    pending.clear();
    // The ring reads as empty and nothing more is found.
    process_new_insert_index = static_cast<std::int16_t>(take_position);
    process_previous_access_index = static_cast<std::int16_t>((take_position + kSlotCount - 1) % kSlotCount);
    (void)memmap->set_insert_index(process_new_insert_index);
    (void)memmap->set_queue_command(1);
    for (ImportManager_ProcessingThread* worker : { static_cast<ImportManager_ProcessingThread*>(folder_processor.get()),
             static_cast<ImportManager_ProcessingThread*>(file_processor.get()) })
        worker->canceling = true;
    failed_updater_starts = 0;
}

void ImportManager::end_batch()
{
    SetMode(fw::TimerMode::Off);
    (void)read_mutex->post();
    file_names_list.reset();
    if (movies_moving_location && movies_moving_location->Exists())
        FileManagement::delete_folder(&*movies_moving_location);
    movies_moving_location.reset();
    std::int32_t result = 1;
    if (canceling)
        result = -1;
    if (no_space_remaining)
        result = -2;
    canceling = false;
    m_cancel_since = -1;
    m_helpers_idle_since = -1;
    write_mutex.reset();
    (void)fw::NamedSemaphore::unlink(semaphore_names.write);
    read_mutex.reset();
    (void)fw::NamedSemaphore::unlink(semaphore_names.read);
    close_exchange();
    for (ImportManager_Shell& helper : processes) {
        helper.import_shell.reset();
        helper.copy_fs_ref.clear();
    }
    ImportCompleted(result, num_imported, num_errors);
    undo_redo_mode = false;
    importing_copy_is_owner = false;
    importing_copy_to_same_library = false;
    filter.close_library_fs_refs();
}

void ImportManager::take_back_read_mutex_if_stuck()
{
    const double now = clock_seconds();
    if (m_read_mutex_busy_since < 0 || workers_hold_read_mutex()) {
        // The workers give theirs back.
        m_read_mutex_busy_since = now;
        return;
    }
    if (now - m_read_mutex_busy_since < kLockHeldTooLong)
        return;
    // A helper holds the job file's lock far longer than any step takes:
    // it died or hangs there. Every helper is ended, so that none holds the
    // old locks, and the locks are made anew; their slots are recovered as
    // those of ended helpers.
    fw::log(fw::LogLevel::Warn, "movarn.import", "the job file's lock was left taken; the helpers are ended and the locks made anew");
    for (ImportManager_Shell& helper : processes) {
        if (helper.import_shell && helper.import_shell->running())
            kill_updater(helper.import_shell->pid());
    }
    read_mutex.reset();
    (void)fw::NamedSemaphore::unlink(semaphore_names.read);
    if (auto read = fw::NamedSemaphore::open(semaphore_names.read, 1))
        read_mutex = std::move(read.value());
    recreate_write_mutex();
    m_read_mutex_busy_since = -1;
}

void ImportManager::take_back_write_mutex_if_stuck(bool helper_placing)
{
    const double now = clock_seconds();
    if (helper_placing || !write_mutex) {
        m_write_mutex_busy_since = -1;
        return;
    }
    if (write_mutex->try_wait()) {
        (void)write_mutex->post();
        m_write_mutex_busy_since = -1;
        return;
    }
    // Taken while no running helper shows that it writes: its holder ended
    // between taking it and showing status 3, or after showing its end.
    if (m_write_mutex_busy_since < 0) {
        m_write_mutex_busy_since = now;
        return;
    }
    if (now - m_write_mutex_busy_since < kLockHeldTooLong)
        return;
    fw::log(fw::LogLevel::Warn, "movarn.import", "the write semaphore was left taken; it is made anew");
    recreate_write_mutex();
    m_write_mutex_busy_since = -1;
}

void ImportManager::end_helpers_that_linger()
{
    const bool told_to_end = canceling || (memmap && memmap->queue_command() != 0);
    const bool idle_helper_runs = std::any_of(processes.begin(), processes.end(),
        [](const auto& p) { return p.import_shell && p.cached_running && !p.importing; });
    if (!told_to_end || !idle_helper_runs) {
        m_helpers_idle_since = -1;
        return;
    }
    const double now = clock_seconds();
    if (m_helpers_idle_since < 0)
        m_helpers_idle_since = now;
    if (now - m_helpers_idle_since < kLockHeldTooLong)
        return;
    // Told that no more files come, they should have ended long ago.
    for (ImportManager_Shell& helper : processes) {
        if (helper.import_shell && helper.cached_running && !helper.importing) {
            kill_updater(helper.cached_pid);
            helper.import_shell.reset();
            helper.cached_running = false;
        }
    }
    m_helpers_idle_since = -1;
}

}
