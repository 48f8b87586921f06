#include "import/coordinator/ImportEventHandlers.h"

#include "import/coordinator/ImportClock.h"

namespace movarn::import {

namespace {

// The code a skipped file is recorded with.
constexpr std::int32_t kSkipped = -5;

}

ImportEventHandlers::ImportEventHandlers(ImportManager& manager, ImportHost& host)
    : m_host(host)
{
    manager.ImportStarting = [this](std::int32_t source) { ImportStarting(source); };
    manager.ImportCompleted = [this](std::int32_t result, std::int32_t imported, std::int32_t errors) {
        ImportCompleted(result, imported, errors);
    };
    manager.UpdateProgress = [this](std::int32_t imported, std::int32_t errors, std::int32_t files, std::int32_t found,
                                 std::int32_t type, std::uint64_t current, std::uint64_t total) {
        UpdateProgress(imported, errors, files, found, type, current, total);
    };
    manager.FileError = [this](const fw::FileReference& file, std::int32_t code, std::int32_t format) { FileError(file, code, format); };
    manager.UpdateFileName = [this](const std::string& name, bool stalled, std::int32_t library, std::int32_t entry) {
        UpdateFileName(name, stalled, library, entry);
    };
    manager.FileSkipped = [this](const fw::FileReference& file) { FileSkipped(file); };
    manager.ShowImportDialog = [this] { ShowImportDialog(); };
    manager.ImportTest = [this] { return ImportTest(); };
}

void ImportEventHandlers::ImportStarting(std::int32_t source)
{
    snapshot.import_file_name.clear();
    snapshot.import_updater_frozen = false;
    snapshot.import_updater_frozen_start_time = 0;
    snapshot.import_source = source;
    snapshot.import_num_errors = 0;
    snapshot.import_num_imported = 0;
    snapshot.import_num_found = 0;
    snapshot.import_num_files = -1;
    snapshot.import_file_size_current = 0;
    snapshot.import_file_size_total = 0;
    snapshot.import_starting = true;
    m_host.release_unsupported_file();
    m_host.clear_file_errors();
    snapshot.function_error = false;
    if (m_host.player_shown())
        m_host.GoToList();
}

void ImportEventHandlers::ImportCompleted(std::int32_t /*result*/, std::int32_t /*num_imported*/, std::int32_t /*num_errors*/)
{
    m_host.close_unsupported_file();
    m_host.process_update_files(true);
    if (m_host.import_window_open())
        m_host.close_import_window();
    m_host.tell_files_not_added();
    m_host.ClearDrawPictures();
    m_host.focus_browser();
    if (m_host.file_error_window_open())
        m_host.focus_file_error_window();
}

void ImportEventHandlers::UpdateProgress(std::int32_t num_imported, std::int32_t num_errors, std::int32_t num_files,
    std::int32_t num_found, std::int32_t library_type, std::uint64_t file_size_current, std::uint64_t file_size_total)
{
    snapshot.import_num_imported = num_imported;
    snapshot.import_num_errors = num_errors;
    snapshot.import_num_files = num_files;
    snapshot.import_num_found = num_found;
    snapshot.import_library_type = library_type;
    snapshot.import_file_size_current = file_size_current;
    snapshot.import_file_size_total = file_size_total;
    m_host.update_progress();
}

void ImportEventHandlers::FileError(const fw::FileReference& file, std::int32_t code, std::int32_t format)
{
    m_host.handle_file_error(file, code, format);
}

void ImportEventHandlers::UpdateFileName(const std::string& name, bool stalled, std::int32_t source_library,
    std::int32_t source_entry)
{
    snapshot.import_file_name = name;
    snapshot.import_library_index = source_library;
    snapshot.import_library_mov_index = source_entry;
    if (snapshot.import_starting && !name.empty())
        snapshot.import_starting = false;
    if (stalled != snapshot.import_updater_frozen) {
        snapshot.import_updater_frozen = stalled;
        snapshot.import_updater_frozen_start_time = clock_seconds();
    }
    if (m_host.import_window_open())
        m_host.update_import_window_file_name();
}

void ImportEventHandlers::FileSkipped(const fw::FileReference& file)
{
    m_host.handle_file_error(file, kSkipped, 0);
}

void ImportEventHandlers::ShowImportDialog()
{
    if (!m_host.import_window_open())
        m_host.show_import_window();
}

bool ImportEventHandlers::ImportTest()
{
    m_host.reach_media_folder();
    return false;
}

}
