#include "app/ImportBridge.h"

#include "import/results/FileProblems.h"
#include "import/results/ImportProgress.h"
#include "import/results/ImportRun.h"
#include "import/results/ResultsState.h"
#include "import/scanning/DuplicatesList.h"
#include "model/ModelState.h"

namespace movarn::app {

ImportBridge::ImportBridge(import::ImportManager& manager)
    : m_manager(manager)
    , m_handlers(manager, *this)
{
}

void ImportBridge::copy_snapshot_to_results() const
{
    const import::ImportSnapshot& batch = m_handlers.snapshot;
    import::ResultsState& results = import::results_state();
    results.import_source = batch.import_source;
    results.import_num_imported = batch.import_num_imported;
    results.import_num_errors = batch.import_num_errors;
    results.import_num_files = batch.import_num_files;
    results.import_num_found = batch.import_num_found;
    results.import_library_type = batch.import_library_type;
    results.import_file_size_current = batch.import_file_size_current;
    results.import_file_size_total = batch.import_file_size_total;
}

void ImportBridge::process_update_files(bool from_import)
{
    copy_snapshot_to_results();
    import::process_update_files(from_import);
}

void ImportBridge::handle_file_error(const fw::FileReference& file, std::int32_t code, std::int32_t format)
{
    copy_snapshot_to_results();
    import::handle_file_error(file, code, format);
}

void ImportBridge::update_progress()
{
    copy_snapshot_to_results();
    import::update_progress();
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

}
