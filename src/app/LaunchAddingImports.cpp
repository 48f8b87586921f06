#include "app/LaunchAddingImports.h"

#include "library/LibraryClass.h"
#include "model/ModelState.h"

namespace movarn::app {

void LaunchAddingImports::prepare_file_filter()
{
    const auto& library = Variables::state().LibraryCurrent;
    if (!library || !library->file_filter || m_manager.running())
        return;
    m_manager.filter.prepare_file_filter(m_manager.folder_processor->walk_filter);
    m_prepared = true;
}

void LaunchAddingImports::close_file_filter()
{
    if (!m_prepared)
        return;
    m_manager.filter.close_file_filter(m_manager.folder_processor->walk_filter);
    m_prepared = false;
}

void LaunchAddingImports::import_items(const std::vector<fw::FolderItem>& items, std::int32_t source)
{
    m_manager.import_items(items, source);
}

}
