// The helper slots: starting helpers, watching them, and ending one on a
// cancel or a skip.
#include "import/coordinator/ImportManager.h"

#include "framework/base/Log.h"
#include "framework/files/Volume.h"
#include "import/coordinator/ImportClock.h"
#include "import/exchange/HelperCleanUp.h"
#include "import/exchange/JobFileLayout.h"
#include "store/Settings.h"
#include "core/FileManagement.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace movarn::import {

namespace {

constexpr double kStalled = 10.0;   // seconds on one file
// Seconds are differences of doubles: a hair below a whole number still counts as it.
constexpr double kTimeTolerance = 1e-6;
constexpr int kFailedStartsAllowed = 3;
constexpr int kMovingFolderTries = 8;

}

void ImportManager::refresh_liveness()
{
    for (int i = max_updaters; i >= 0; --i) {
        ImportManager_Shell& helper = processes[static_cast<std::size_t>(i)];
        if (helper.import_shell) {
            helper.cached_running = helper.import_shell->running();
            if (helper.cached_running)
                helper.cached_pid = helper.import_shell->pid();
        } else {
            helper.cached_running = false;
            helper.cached_pid = 0;
        }
    }
}

void ImportManager::supervise_slot(int cursor, std::int16_t status, int k, int& oldest_busy, bool& frozen)
{
    ImportManager_Shell& helper = processes[static_cast<std::size_t>(k)];
    const double now = clock_seconds();
    if (helper.access_index != cursor) {
        helper.access_index = cursor;
        helper.start_time = now;
        helper.copy_fs_ref.clear();
    }
    helper.importing = true;
    failed_updater_starts = 0;
    bool killed = false;
    // A cancel waits for a helper in status 4 to finish, but not for ever.
    const bool finishing_too_long = status == slot_status::kFinishing && m_cancel_since >= 0
        && now - m_cancel_since >= kLockHeldTooLong - kTimeTolerance;
    if (canceling || (skipping && cursor == process_displayed_index)) {
        if (status != slot_status::kFinishing || (canceling && finishing_too_long)) {
            kill_updater(helper.cached_pid);
            helper.import_shell.reset();
            helper.copy_fs_ref.clear();
            helper.importing = false;
            const bool imported = settle_ended_helper(cursor, status);
            if (imported) {
                ++num_imported;
            } else if (!canceling) {
                const auto taken = memmap->slot(cursor);
                if (taken)
                    FileSkipped(fw::FileReference { taken.value().path, taken.value().identity.device, taken.value().identity.inode });
                process_last_import_time = now - 2;
            }
            (void)memmap->set_status(cursor, slot_status::kFree);
            file_size_progress_finished += file_size_lut[static_cast<std::size_t>(cursor)];
            killed = true;
        }
        skipping = false;
    }
    if (killed)
        return;
    if (status == slot_status::kWriting || status == slot_status::kFinishing)
        m_helper_placing = true;
    if (oldest_busy >= 0)
        return;
    oldest_busy = cursor;
    if (status == slot_status::kWriting && helper.copy_fs_ref.empty()) {
        const auto taken = memmap->slot(cursor);
        const std::optional<fw::FolderItem> copy
            = movies_folder_location && taken ? movies_folder_location->TrueChild(taken.value().free_name) : std::nullopt;
        if (copy)
            helper.copy_fs_ref = copy->NativePath();
    } else if (status == slot_status::kReading && now - helper.start_time >= kStalled - kTimeTolerance) {
        frozen = true;
    }
}

bool ImportManager::settle_ended_helper(int cursor, std::int16_t status)
{
    // In status 3 and 4 the helper held the write semaphore.
    if (status == slot_status::kWriting || status == slot_status::kFinishing)
        recreate_write_mutex();
    const auto taken = memmap->slot(cursor);
    if (!taken)
        return false;
    const std::optional<fw::FolderItem> data = data_folder();
    if (data && record_holds_slot(batch_records(*data), taken.value()))
        return true;
    const std::string stays_at = give_back_slot(taken.value(), status, file_name_lut[static_cast<std::size_t>(cursor)],
        BatchFolders { movies_folder_location, thumbnails_folder }, import_start_wall_time);
    if (!stays_at.empty()) {
        // The user's file could not go back: it is listed where it is.
        ++num_errors;
        FileError(fw::FileReference::of(fw::FolderItem(stays_at)), slot_status::kNotCopied,
            file_type_lut[static_cast<std::size_t>(cursor)]);
    }
    return false;
}

void ImportManager::recover_dead_slot(int cursor, std::int16_t status)
{
    const auto slot = static_cast<std::size_t>(cursor);
    if (settle_ended_helper(cursor, status)) {
        ++num_imported;
        file_size_progress_finished += file_size_lut[slot];
    } else if (!canceling && !queued_lut[slot].queued_again) {
        // Not this file's fault, perhaps: it is tried once more.
        pending_node again = queued_lut[slot];
        again.queued_again = true;
        pending.push_front(std::move(again));
    } else {
        add_error(slot_status::kUpdaterEnded, cursor);
        file_size_progress_finished += file_size_lut[slot];
    }
    (void)memmap->set_status(cursor, slot_status::kFree);
}

void ImportManager::fail_unqueued_files(std::int16_t code, int take_position)
{
    for (int slot = take_position; slot != process_new_insert_index; slot = (slot + 1) % kSlotCount) {
        add_error(code, slot);
        file_size_progress_finished += file_size_lut[static_cast<std::size_t>(slot)];
    }
    for (const pending_node& node : pending) {
        ++num_errors;
        FileError(fw::FileReference { node.slot.path, node.slot.identity.device, node.slot.identity.inode }, code,
            node.slot.format_code());
        file_size_progress_finished += node.file_size;
    }
}

void ImportManager::kill_updater(std::int32_t pid)
{
    if (pid > 0)
        (void)updater_processes->kill(pid);
}

void ImportManager::recreate_write_mutex()
{
    const std::string failure = make_write_semaphore_anew(write_mutex, semaphore_names.write);
    if (!failure.empty())
        fw::log(fw::LogLevel::Error, "movarn.import", "cannot make the write semaphore anew: " + failure);
}

void ImportManager::start_updater(int i, int take_position)
{
    ImportManager_Shell& helper = processes[static_cast<std::size_t>(i)];
    // A helper of this slot that ended before it ever took a file.
    if (helper.import_shell && !helper.cached_running && helper.access_index == -1)
        ++failed_updater_starts;
    if (failed_updater_starts >= kFailedStartsAllowed) {
        give_up_waiting_files(take_position);
        return;
    }
    // A result file already there is a batch's whose library was not saved
    // yet: it is applied with this batch's, never written over.
    const std::optional<fw::FolderItem> data = data_folder();
    std::optional<fw::FolderItem> result;
    do {
        ++library_file_index;
        result = data ? data->TrueChild("Movarn Update " + std::to_string(library_file_index)) : std::nullopt;
    } while (result && (result->Exists() || result->IsSymbolicLink()));
    if (result)
        (void)result->CreateBinaryFile("pref");
    helper.import_shell.reset();
    helper.access_index = -1;
    helper.start_time = clock_seconds();
    if (!result || updater_program.empty() || !mmap_file) {
        ++failed_updater_starts;
        return;
    }

    UpdaterArguments arguments;
    arguments.program_pid = main_pid;
    arguments.library_type = library_type;
    arguments.preview_from = Variables::settings().GetPreviewFrom;
    arguments.list_index = import_to_list_index;
    arguments.job_file = mmap_file->NativePath();
    arguments.result_file = result->NativePath();
    if (library_type == 3 && movies_folder_location && !movies_moving_location)
        make_moving_folder();
    if (movies_moving_location)
        arguments.moving_folder = movies_moving_location->NativePath();
    if (filter.library_fs_refs_string.size() == 3) {
        const auto& folders = filter.library_fs_refs_string;
        arguments.library_folders = LibraryFolders { folders[0], folders[1], folders[2] };
    }
    helper.import_shell = updater_processes->start(updater_program, arguments);
    if (!helper.import_shell) {
        ++failed_updater_starts;
        fw::log(fw::LogLevel::Warn, "movarn.import", "cannot start the import helper " + updater_program);
    }
}

void ImportManager::make_moving_folder()
{
    // A name free among the batch's names and on disk, and a folder made
    // for this batch alone: one of the user's that has the name is neither
    // used nor removed at the end.
    std::string name = "Movarn Moving";
    std::int16_t number = 0;
    std::int8_t cut = 0;
    if (file_names_list)
        file_names_list->add_file_name_and_get_info(name, 0, number, cut);
    for (int tries = 0; tries < kMovingFolderTries; ++tries) {
        const std::string free_name = FileManagement::make_file_name_unique(*movies_folder_location, name, nullptr);
        std::optional<fw::FolderItem> folder = movies_folder_location->TrueChild(free_name);
        if (!folder)
            return;
        if (::mkdir(folder->NativePath().c_str(), S_IRWXU) == 0) {
            movies_moving_location = std::move(folder);
            if (memmap)
                (void)memmap->set_moving_folder(free_name);
            return;
        }
        if (errno != EEXIST) {
            fw::log(fw::LogLevel::Warn, "movarn.import", "cannot make " + folder->NativePath() + ": " + std::strerror(errno));
            return;
        }
    }
}

std::uint64_t ImportManager::bytes_in_flight() const
{
    if (library_type != 2 && library_type != 3)
        return 0;
    std::uint64_t bytes = 0;
    for (int i = max_updaters; i >= 0; --i) {
        const ImportManager_Shell& helper = processes[static_cast<std::size_t>(i)];
        if (!helper.copy_fs_ref.empty())
            bytes += fw::PhysicalFileTotalLength(fw::FolderItem(helper.copy_fs_ref));
    }
    return bytes;
}

}
