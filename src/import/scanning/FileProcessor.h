#pragma once

#include "core/SortedCFStringList.h"
#include "import/scanning/ImportBatch.h"
#include "import/scanning/ProcessingThread.h"
#include "import/scanning/SearchIndex.h"

#include <memory>

namespace movarn::import {

// The worker that runs first in every batch: for a library update or a
// search for missing files the location refresh, then the search stage over the
// queued folders that a desktop search index covers (taking them from the
// folder walk), then the files queued to it, each handed to the intake.
class ImportManager_FileProcessor final : public ImportManager_ProcessingThread {
public:
    ImportManager_FileProcessor(ImportWorkerOwner& manager, ImportBatch& batch);
    ~ImportManager_FileProcessor() override;

    // The folder walk, whose queue the search stage takes covered folders from.
    ImportManager_ProcessingThread* folder_processor { nullptr };
    // The index the search stage asks; the default covers nothing.
    std::shared_ptr<SearchIndex> search_index;
    // Refresh the library's locations first (set by each request).
    bool update_locations { false };
    bool spotlight_search { true };

protected:
    void Event_Run() override;

private:
    void search_stage();
    void file_stage();

    ImportBatch& m_batch;
    // Paths already handed on (or known) in this run.
    std::unique_ptr<core::SortedCFStringList> location_list;
};

}
