// The coordinator itself: its making and closing, the requests, and the
// small operations the workers and the host call.
#include "import/coordinator/ImportManager.h"

#include "framework/time/Clock.h"
#include "import/coordinator/ImportClock.h"
#include "import/coordinator/StaleExchangeFiles.h"

#include <unistd.h>

namespace movarn::import {

ImportManager::ImportManager()
    : main_pid(static_cast<std::int32_t>(::getpid()))
    , updater_program(updater_beside_executable())
    , updater_processes(shell_updater_processes())
    , semaphore_names(job_semaphore_names(main_pid))
{
    Action = [this] { Event_Action(); };
    folder_processor = std::make_unique<ImportManager_FolderProcessor>(*this, *this);
    file_processor = std::make_unique<ImportManager_FileProcessor>(*this, *this);
    folder_processor->file_processor = file_processor.get();
    file_processor->folder_processor = folder_processor.get();
    SetMode(fw::TimerMode::Off);
    (void)fw::NamedSemaphore::unlink(semaphore_names.write);
    (void)fw::NamedSemaphore::unlink(semaphore_names.read);
    remove_stale_semaphores();
}

ImportManager::~ImportManager()
{
    SetMode(fw::TimerMode::Off);
    close();
    write_mutex.reset();
    read_mutex.reset();
    (void)fw::NamedSemaphore::unlink(semaphore_names.write);
    (void)fw::NamedSemaphore::unlink(semaphore_names.read);
}

void ImportManager::close()
{
    force_quit_updaters();
    for (ImportManager_Shell& slot : processes) {
        slot.import_shell.reset();
        slot.copy_fs_ref.clear();
    }
    if (folder_processor)
        folder_processor->close();
    if (file_processor)
        file_processor->close();
    close_exchange();
}

void ImportManager::force_quit_updaters()
{
    for (ImportManager_Shell& slot : processes) {
        if (slot.import_shell && slot.import_shell->running())
            slot.import_shell->close();
    }
}

void ImportManager::import_items(const std::vector<fw::FolderItem>& items, std::int32_t source)
{
    import_sub(items, {}, source);
}

void ImportManager::import_item(const fw::FolderItem& item, std::int32_t source)
{
    import_items({ item }, source);
}

void ImportManager::import_FSRefs(const std::vector<RequestedReference>& refs, std::int32_t source)
{
    import_sub({}, refs, source);
}

void ImportManager::import_FSRef(const fw::FileReference& ref, std::int32_t depth, std::int32_t source)
{
    import_FSRefs({ RequestedReference { ref, depth } }, source);
}

void ImportManager::import_sub(const std::vector<fw::FolderItem>& items, const std::vector<RequestedReference>& refs,
    std::int32_t source)
{
    if (canceling)
        return;
    if (ImportTest && ImportTest())
        return;
    if (running() && source != import_source)
        return;
    if (items.empty() && refs.empty())
        return;
    add_mutex.Enter();
    try {
        if (queue_request(items, refs, running(), importing_as, *folder_processor, *file_processor))
            test_new_batch_import(source);
        file_processor->update_locations = source == import_source::library_update || source == import_source::missing_files;
    } catch (...) {
        add_mutex.Leave();
        throw;
    }
    add_mutex.Leave();
}

void ImportManager::run()
{
    run_processor(*file_processor);
    run_processor(*folder_processor);
}

void ImportManager::run_processor(ImportManager_ProcessingThread& thread)
{
    if (thread.processing)
        return;
    while (thread.State() == fw::ThreadState::Running || thread.State() == fw::ThreadState::Sleeping
        || thread.State() == fw::ThreadState::Waiting)
        fw::yield();
    thread.canceling = false;
    thread.processing = true;
    thread.Run();
}

void ImportManager::cancel()
{
    if (!canceling)
        m_cancel_since = clock_seconds();
    canceling = true;
    if (folder_processor)
        folder_processor->canceling = true;
    if (file_processor)
        file_processor->canceling = true;
}

void ImportManager::skip()
{
    skipping = true;
}

void ImportManager::test_finished()
{
    if (canceling || !pending.empty() || !memmap)
        return;
    if ((folder_processor && folder_processor->processing) || (file_processor && file_processor->processing))
        return;
    (void)memmap->set_queue_command(1);
}

void ImportManager::processor_finished(ImportManager_ProcessingThread& thread)
{
    if (!read_mutex)
        return;
    while (read_mutex && !take_by_worker()) {
        if (fw::in_thread())
            thread.Sleep(50);
        fw::yield();
    }
    if (!read_mutex)
        return;
    test_finished();
    give_back_by_worker();
}

void ImportManager::add_error(std::int16_t code, int slot)
{
    ++num_errors;
    fw::FileReference file;
    if (memmap) {
        if (auto taken = memmap->slot(slot))
            file = fw::FileReference { taken.value().path, taken.value().identity.device, taken.value().identity.inode };
    }
    const auto index = static_cast<std::size_t>(slot);
    FileError(file, code, index < file_type_lut.size() ? file_type_lut[index] : 0);
}

}
