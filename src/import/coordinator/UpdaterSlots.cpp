// The helper slots: starting helpers, watching them, and ending one on a
// cancel or a skip.
#include "import/coordinator/ImportManager.h"

#include "framework/base/Log.h"
#include "framework/files/Volume.h"
#include "import/coordinator/ImportClock.h"
#include "import/exchange/HelperCleanUp.h"
#include "import/exchange/JobFileLayout.h"
#include "store/Settings.h"

namespace movarn::import {

namespace {

constexpr double kStalled = 10.0;   // seconds on one file
// Seconds are differences of doubles: a hair below a whole number still counts as it.
constexpr double kTimeTolerance = 1e-6;
constexpr int kFailedStartsAllowed = 3;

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
    if (canceling || (skipping && cursor == process_displayed_index)) {
        if (status != slot_status::kFinishing) {
            kill_updater(helper.cached_pid);
            helper.import_shell.reset();
            helper.copy_fs_ref.clear();
            helper.importing = false;
            if (!canceling) {
                const auto taken = memmap->slot(cursor);
                if (taken)
                    FileSkipped(fw::FileReference { taken.value().path, taken.value().identity.device, taken.value().identity.inode });
                process_last_import_time = now - 2;
            }
            if (status == slot_status::kWriting)
                recreate_write_mutex();
            (void)memmap->set_status(cursor, slot_status::kFree);
            file_size_progress_finished += file_size_lut[static_cast<std::size_t>(cursor)];
            killed = true;
        }
        skipping = false;
    }
    if (killed) {
        clean_up_partial_files(cursor);
        return;
    }
    if (oldest_busy >= 0)
        return;
    oldest_busy = cursor;
    if (status == slot_status::kWriting && helper.copy_fs_ref.empty()) {
        const std::optional<fw::FolderItem> copy
            = movies_folder_location ? movies_folder_location->TrueChild(file_name_lut[static_cast<std::size_t>(cursor)]) : std::nullopt;
        if (copy)
            helper.copy_fs_ref = copy->NativePath();
    } else if (status == slot_status::kReading && now - helper.start_time >= kStalled - kTimeTolerance) {
        frozen = true;
    }
}

void ImportManager::clean_up_partial_files(int cursor)
{
    const std::string& name = file_name_lut[static_cast<std::size_t>(cursor)];
    remove_partial_file(movies_folder_location, name, import_start_wall_time);
    remove_partial_file(thumbnails_folder, name, import_start_wall_time);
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
    ++library_file_index;
    const std::optional<fw::FolderItem> data = data_folder();
    std::optional<fw::FolderItem> result
        = data ? data->TrueChild("Movarn Update " + std::to_string(library_file_index)) : std::nullopt;
    if (result) {
        if (result->Exists() || result->IsSymbolicLink())
            (void)result->Delete();
        (void)result->CreateBinaryFile("pref");
    }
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
    if (library_type == 3 && movies_folder_location) {
        if (!movies_moving_location) {
            std::string name = "Movarn Moving";
            std::int16_t number = 0;
            std::int8_t cut = 0;
            if (file_names_list)
                file_names_list->add_file_name_and_get_info(name, 0, number, cut);
            movies_moving_location = movies_folder_location->TrueChild(name);
            if (movies_moving_location) {
                if ((movies_moving_location->Exists() || movies_moving_location->IsSymbolicLink())
                    && (!movies_moving_location->Directory() || movies_moving_location->IsSymbolicLink()))
                    (void)movies_moving_location->Delete();
                if (!movies_moving_location->Exists())
                    (void)movies_moving_location->CreateAsFolder();
            }
        }
        if (movies_moving_location && movies_moving_location->Directory())
            arguments.moving_folder = movies_moving_location->NativePath();
    }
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
