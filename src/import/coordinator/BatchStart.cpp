// The start of a batch: the job file and its semaphores, the prepared
// filter, the target folder and the names in use there.
#include "import/coordinator/ImportManager.h"

#include "framework/base/Log.h"
#include "import/coordinator/ImportClock.h"
#include "import/coordinator/ImportWindowState.h"
#include "import/filter/ExtensionGroups.h"
#include "import/filter/MountedVolumes.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/SidebarRows.h"
#include "store/FileFilters.h"
#include "store/library_store/LibraryFolders.h"
#include "util/ApplicationHost.h"

namespace movarn::import {

namespace {

constexpr std::string_view kJobFileName = "Movarn Importing";

}

std::optional<fw::FolderItem> ImportManager::data_folder() const
{
    return Variables::LibraryDataFolder();
}

bool ImportManager::open_exchange()
{
    close_exchange();
    (void)fw::NamedSemaphore::unlink(semaphore_names.write);
    (void)fw::NamedSemaphore::unlink(semaphore_names.read);
    auto write = fw::NamedSemaphore::open(semaphore_names.write, 1);
    auto read = fw::NamedSemaphore::open(semaphore_names.read, 1);
    if (!write || !read) {
        fw::log(fw::LogLevel::Error, "movarn.import",
            "cannot make the import semaphores: " + (!write ? write.error().message : read.error().message));
        return false;
    }
    const std::optional<fw::FolderItem> folder = data_folder();
    const std::optional<fw::FolderItem> file = folder ? folder->TrueChild(kJobFileName) : std::nullopt;
    if (!file) {
        fw::log(fw::LogLevel::Error, "movarn.import", "the library has no Data folder for the import's job file");
        return false;
    }
    auto job = JobFile::create(*file);
    if (!job) {
        fw::log(fw::LogLevel::Error, "movarn.import", "cannot make the import's job file: " + job.error().message);
        return false;
    }
    write_mutex = std::move(write.value());
    read_mutex = std::move(read.value());
    memmap = std::move(job.value());
    mmap_file = *file;
    return true;
}

void ImportManager::close_exchange()
{
    memmap.reset();
    if (mmap_file && (mmap_file->Exists() || mmap_file->IsSymbolicLink()))
        mmap_file->Delete();
    mmap_file.reset();
}

void ImportManager::test_new_batch_import(std::int32_t source)
{
    if (running())
        return;
    force_quit_updaters();
    pending.clear();
    num_imported = num_errors = num_files = num_found = 0;
    process_starting = true;
    process_found_files = false;
    process_displayed_index = kSlotCount - 1;
    process_displayed_name.clear();
    library_file_index = 0;
    file_size_progress_total = file_size_progress_finished = 0;
    current_updater_frozen = false;
    no_space_remaining = false;
    failed_updater_starts = 0;
    m_read_mutex_busy_since = -1;
    for (ImportManager_Shell& slot : processes) {
        slot.access_index = 0;
        slot.cached_pid = 0;
        slot.cached_running = false;
        slot.copy_fs_ref.clear();
        slot.importing = false;
    }
    if (!open_exchange()) {
        // Nothing of the request stays queued for a later batch.
        for (ImportManager_ProcessingThread* worker : { static_cast<ImportManager_ProcessingThread*>(folder_processor.get()),
                 static_cast<ImportManager_ProcessingThread*>(file_processor.get()) }) {
            worker->item_mutex.Enter();
            worker->queue.clear();
            worker->item_mutex.Leave();
        }
        Variables::application_host().Beep();
        return;
    }
    SetPeriod(kStartPeriod);
    SetMode(fw::TimerMode::Multiple);

    prepare_target(source);

    import_start_time = clock_seconds();
    import_start_wall_time = fw::clock().unix_time();
    import_source = source;
    import_showed_dialog = false;
    import_already_started = false;
    if (!undo_redo_mode
        && (source == import_source::library_update || source == import_source::finder_documents
            || source == import_source::missing_files)) {
        import_already_started = true;
        ImportStarting(source);
        import_showed_dialog = true;
        ShowImportDialog();
    }
    folder_processor->finder_show_all_files = false;
    absolute_max_updaters = static_cast<std::int32_t>(processes.size()) - 1;
    max_updaters = 0;
}

void ImportManager::prepare_target(std::int32_t source)
{
    filter.file_filter_accepted_formats.clear();
    const std::shared_ptr<library::LibraryClass> library = Variables::state().LibraryCurrent;
    if (library)
        Variables::LoadFileFilter(*library, false);
    if (library && library->file_filter) {
        filter.prepare_file_filter(folder_processor->walk_filter);
    } else {
        for (const std::int32_t format : kAcceptedFormatOrder)
            filter.file_filter_accepted_formats.push_back(file_filter_formats()[static_cast<std::size_t>(format)]);
        filter.is_system_volume.emplace();
        for (const MountedVolume& volume : searched_volumes())
            (*filter.is_system_volume)[volume.vrefnum] = calculate_is_system_volume(volume.root);
        FolderWalkFilter& walk = folder_processor->walk_filter;
        walk.potentially_reject_hidden = true;
        walk.potentially_reject_non_hidden = false;
        walk.potentially_reject_support = true;
        walk.potentially_reject_non_support = false;
        walk.potentially_reject_all = false;
    }
    if (!files_list)
        files_list = std::make_shared<core::SortedHashList>();
    if (library && import_window_state().alt_key_down())
        library->removed_files = core::SortedHashList {};
    filter.file_filter_accepted_extensions = std::make_shared<core::SortedCFStringList>();
    for (const auto& group : filter.file_filter_accepted_formats)
        filter.file_filter_accepted_extensions->add_list(group.get());

    const auto& rows = Variables::state().MovieData;
    const bool into_trash = (source == import_source::paste || source == import_source::missing_files) && !rows.empty()
        && Variables::GetCorrectIndex() == static_cast<std::int32_t>(rows.size()) - 1;
    std::shared_ptr<model::MovieDatabase> target_row;
    if (into_trash) {
        movies_folder_location = library ? library->trash_location.folderItem(true, 0) : std::nullopt;
        thumbnails_folder = filter.library_trash_thumb_fs_ref ? std::optional(filter.library_trash_thumb_fs_ref.item()) : std::nullopt;
        target_row = rows.back();
        import_to_list_index = -1;
    } else {
        movies_folder_location = library ? library->location.folderItem(true, 0) : std::nullopt;
        thumbnails_folder = filter.library_main_thumb_fs_ref ? std::optional(filter.library_main_thumb_fs_ref.item()) : std::nullopt;
        target_row = rows.empty() ? nullptr : rows.front();
        import_to_list_index = import_window_state().sidebar_list_index();
    }
    file_names_list = std::make_shared<core::SortedFileNameList>();
    if (target_row) {
        for (const auto& video : target_row->itemMovs) {
            if (video)
                file_names_list->file_names.push_back(video->name);
        }
    }
    file_names_list->sort();
    library_type = source == import_source::paste ? library::library_type::copy_to_library : (library ? library->type : 0);
    movies_moving_location.reset();
}

}
