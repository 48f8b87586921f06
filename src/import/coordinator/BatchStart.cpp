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
#include "store/MessageServices.h"
#include "store/library_store/LibraryFolders.h"
#include "import/exchange/HelperCleanUp.h"

#include <cstring>

namespace movarn::import {

namespace {

constexpr std::string_view kJobFileName = "Movarn Importing";

}

std::optional<fw::FolderItem> ImportManager::data_folder() const
{
    return Variables::LibraryDataFolder();
}

std::string ImportManager::open_exchange()
{
    close_exchange();
    (void)fw::NamedSemaphore::unlink(semaphore_names.write);
    (void)fw::NamedSemaphore::unlink(semaphore_names.read);
    auto write = fw::NamedSemaphore::open(semaphore_names.write, 1);
    auto read = fw::NamedSemaphore::open(semaphore_names.read, 1);
    if (!write || !read)
        return "cannot make the import semaphores: " + (!write ? write.error().message : read.error().message);
    const std::optional<fw::FolderItem> folder = data_folder();
    const std::optional<fw::FolderItem> file = folder ? folder->TrueChild(kJobFileName) : std::nullopt;
    if (!file)
        return "the library has no Data folder for the import's job file";
    // A job file still there is a batch's that ended with its program.
    clean_up_dead_batch();
    const auto start_nanoseconds = static_cast<std::int64_t>(import_start_wall_time * 1e9);
    auto job = JobFile::create(*file, start_nanoseconds, import_to_list_index == -1);
    if (!job)
        return "cannot make the import's job file: " + job.error().message;
    write_mutex = std::move(write.value());
    read_mutex = std::move(read.value());
    memmap = std::move(job.value());
    mmap_file = *file;
    return {};
}

void ImportManager::clean_up_dead_batch()
{
    const std::optional<fw::FolderItem> data = data_folder();
    const std::optional<fw::FolderItem> file = data ? data->TrueChild(kJobFileName) : std::nullopt;
    if (!file || !file->Exists() || memmap)
        return;
    const std::shared_ptr<library::LibraryClass> library = Variables::state().LibraryCurrent;
    const std::optional<fw::FolderItem> cache = Variables::LibraryFolder();
    const BatchFolders into_library { library ? library->location.folderItem(true, 0) : std::nullopt,
        cache ? cache->TrueChild("All Videos") : std::nullopt };
    const BatchFolders into_trash { library ? library->trash_location.folderItem(true, 0) : std::nullopt,
        cache ? cache->TrueChild("Trash") : std::nullopt };
    for (const std::string& path : clean_up_after_dead_batch(*file, *data, into_library, into_trash))
        fw::log(fw::LogLevel::Error, "movarn.import", "a file an import was moving stays at " + path);
}

bool ImportManager::make_missing_media_folders()
{
    const std::shared_ptr<library::LibraryClass> library = Variables::state().LibraryCurrent;
    if (!library)
        return true;
    Variables::CreateDirectories(false);
    std::optional<fw::FolderItem> main = library->location.folderItem(true, 0);
    std::optional<fw::FolderItem> trash = library->trash_location.folderItem(true, 0);
    if (main && main->Directory() && trash && trash->Directory())
        return true;
    // As locating the library does: the twin beside the one that stands.
    const std::optional<fw::FolderItem> media = main ? main->Parent() : trash ? trash->Parent() : std::nullopt;
    const bool needs_folders = library_type == library::library_type::copy_to_library
        || library_type == library::library_type::move_to_library;
    std::string problem;
    if (!media)
        problem = "the library's folder cannot be found";
    for (const char* name : { "All Videos", "Trash" }) {
        std::optional<fw::FolderItem> folder = media ? media->TrueChild(name) : std::nullopt;
        if (!problem.empty() || !folder)
            continue;
        if (folder->Exists() && !folder->Directory())
            problem = "cannot make " + folder->NativePath() + ": a file stands there";
        else if (!folder->Exists() && !folder->CreateAsFolder())
            problem = "cannot make " + folder->NativePath() + ": " + std::strerror(folder->LastErrorCode());
    }
    if (problem.empty())
        return true;
    // A link library names the files where they stand without its folders.
    fw::log(fw::LogLevel::Warn, "movarn.import", problem);
    if (needs_folders)
        m_start_problem = problem;
    return !needs_folders;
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
    // The target first: the library's folders are made and the filter
    // prepared before the job file names the batch's target.
    import_start_wall_time = fw::clock().unix_time();
    m_start_problem.clear();
    library_type = source == import_source::paste ? library::library_type::copy_to_library
        : (Variables::state().LibraryCurrent ? Variables::state().LibraryCurrent->type : 0);
    const bool folders_made = make_missing_media_folders();
    if (folders_made)
        prepare_target(source);
    if (folders_made && m_start_problem.empty())
        m_start_problem = open_exchange();
    if (!folders_made || !m_start_problem.empty()) {
        // Nothing of the request stays queued for a later batch.
        for (ImportManager_ProcessingThread* worker : { static_cast<ImportManager_ProcessingThread*>(folder_processor.get()),
                 static_cast<ImportManager_ProcessingThread*>(file_processor.get()) }) {
            worker->item_mutex.Enter();
            worker->queue.clear();
            worker->item_mutex.Leave();
        }
        close_exchange();
        fw::log(fw::LogLevel::Error, "movarn.import", "the import cannot start: " + m_start_problem);
        store::messages().ShowMessage("import cannot start", m_start_problem);
        return;
    }
    SetPeriod(kStartPeriod);
    SetMode(fw::TimerMode::Multiple);

    import_start_time = clock_seconds();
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
    movies_moving_location.reset();
}

}
