#include "app/ImportBridge.h"

#include "app/MainWindowAccess.h"
#include "ui/main/MainWindow.h"
#include "ui/main/adding/ImportWindow.h"
#include "ui/toolkit/windows/WindowManager.h"

#include "import/results/FileProblems.h"
#include "import/results/ImportProgress.h"
#include "import/results/ImportRun.h"
#include "import/results/ResultsState.h"
#include "import/scanning/DuplicatesList.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "ui/main/layout/MainLayoutServices.h"

namespace movarn::app {

ImportBridge::ImportBridge(import::ImportManager& manager)
    : m_manager(manager)
    , m_handlers(manager, *this)
{
}

void ImportBridge::copy_source_to_results() const
{
    import::results_state().import_source = m_handlers.snapshot.import_source;
}

void ImportBridge::process_update_files(bool from_import)
{
    copy_source_to_results();
    // Results left by a program that ended in the middle of a batch: what
    // its helpers made that no record holds goes first.
    if (!from_import)
        m_manager.clean_up_dead_batch();
    import::process_update_files(from_import);
}

void ImportBridge::tell_files_not_added()
{
    import::tell_files_not_added();
}

void ImportBridge::handle_file_error(const fw::FileReference& file, std::int32_t code, std::int32_t format)
{
    copy_source_to_results();
    import::handle_file_error(file, code, format);
}

void ImportBridge::update_progress()
{
    const import::ImportSnapshot& batch = m_handlers.snapshot;
    import::update_progress(batch.import_num_imported, batch.import_num_files, batch.import_num_found);
}

void ImportBridge::release_unsupported_file()
{
    import::start_batch_problems();
}

void ImportBridge::close_unsupported_file()
{
    import::close_unsupported_file();
}

void ImportBridge::clear_file_errors()
{
    Variables::clear_file_errors();
}

void ImportBridge::ClearDrawPictures()
{
    ui::layout_services().ClearDrawPictures();
}

std::int32_t ImportBridge::import_source() const
{
    return m_manager.import_source;
}

std::int32_t ImportBridge::importing_as() const
{
    return m_manager.importing_as;
}

bool ImportBridge::undo_redo_mode() const
{
    return m_manager.undo_redo_mode;
}

bool ImportBridge::importing_copy_is_owner() const
{
    return m_manager.importing_copy_is_owner;
}

bool ImportBridge::importing_copy_to_same_library() const
{
    return m_manager.importing_copy_to_same_library;
}

void ImportBridge::close_duplicates_file()
{
    if (m_manager.duplicates_file)
        m_manager.duplicates_file->close();
}

void ImportBridge::update_files_removed()
{
    m_manager.importing_as = 1;
    m_manager.duplicates_file.reset();
}

namespace {

ui::MainWindow* open_main_window()
{
    return dynamic_cast<ui::MainWindow*>(main_window_access().existing());
}

}

bool ImportBridge::import_window_open() const
{
    return WindowManager::state().ImportWindow_open;
}

void ImportBridge::show_import_window()
{
    if (ui::MainWindow* main = open_main_window())
        main->show_sheet("ImportWindow");
}

void ImportBridge::close_import_window()
{
    if (auto sheet = ui::ImportWindow::open_instance())
        sheet->Close();
}

void ImportBridge::update_import_window_file_name()
{
    if (auto sheet = ui::ImportWindow::open_instance())
        sheet->update_file_name();
}

void ImportBridge::focus_browser()
{
    if (ui::MainWindow* main = open_main_window())
        main->state.activity.FocusOn = 1;
}

bool ImportBridge::running() const
{
    return m_manager.running();
}

void ImportBridge::prepare_file_filter()
{
    const auto& library = Variables::state().LibraryCurrent;
    if (!library || !library->file_filter || m_manager.running())
        return;
    m_manager.filter.prepare_file_filter(m_manager.folder_processor->walk_filter);
    m_filter_prepared = true;
}

void ImportBridge::close_file_filter()
{
    if (!m_filter_prepared)
        return;
    m_manager.filter.close_file_filter(m_manager.folder_processor->walk_filter);
    m_filter_prepared = false;
}

void ImportBridge::import_items(const std::vector<fw::FolderItem>& items, std::int32_t source)
{
    m_manager.import_items(items, source);
}

void ImportBridge::import_item(const fw::FolderItem& item, std::int32_t source)
{
    m_manager.import_item(item, source);
}

void ImportBridge::run()
{
    m_manager.run();
}

void ImportBridge::import_cancel()
{
    m_manager.cancel();
}

void ImportBridge::import_skip()
{
    m_manager.skip();
}

}
