#include "import/results/ImportRun.h"

#include "framework/runtime/CriticalSection.h"
#include "import/results/ImportRunSteps.h"
#include "import/results/ImportUndo.h"
#include "import/results/ResultsCoordinator.h"
#include "import/results/ResultsState.h"
#include "import/results/UpdateFiles.h"
#include "model/ModelState.h"
#include "model/MovieObject.h"

namespace movarn::import {

namespace {

constexpr std::int32_t kOpenedDocuments = 2;
constexpr std::int32_t kFindVideosScan = 3;
constexpr std::int32_t kAddingVideos = -1005;
constexpr std::int32_t kConvertedVideos = 2;

// Holds the library lock until left, or until the scope ends on an error.
class LibraryLock final {
public:
    LibraryLock() : m_lock(Variables::MovieDatabase_mutex()) { m_lock.Enter(); }
    ~LibraryLock() { leave(); }
    LibraryLock(const LibraryLock&) = delete;
    LibraryLock& operator=(const LibraryLock&) = delete;

    void leave()
    {
        if (m_held)
            m_lock.Leave();
        m_held = false;
    }

private:
    fw::CriticalSection& m_lock;
    bool m_held { true };
};

}

void process_update_files(bool after_batch)
{
    ResultsCoordinator& batch = coordinator();
    ImportRunValues run;
    run.argument = after_batch;
    run.records = open_update_files();
    // Results applied as a library loads come from a run that ended early:
    // its duplicates are not merged.
    if (!after_batch)
        results_state().duplicates_list.reset();
    drop_records_already_held(run.records);
    const bool have_records = !run.records.empty();

    if (batch.undo_redo_mode())
        undo().remove_last_undo();
    run.paste_within_library = batch.importing_copy_is_owner() && batch.importing_copy_to_same_library();
    run.new_batch = have_records && !run.paste_within_library;
    if (have_records) {
        if (run.paste_within_library) {
            run.trash_target = run.records.front()->save_to_index == -1;
            choose_row_for_paste(run);
        } else if (results_state().import_source != kOpenedDocuments && after_batch) {
            choose_row_for_batch();
        }
        if (after_batch && batch.importing_as() != kFindVideosScan)
            undo().modifying_movies(run.records, kAddingVideos);
    }
    if (Variables::state().RecentImportType == kConvertedVideos)
        undo().reset();

    LibraryLock lock;
    set_up_target(run);
    add_records_to_target(run);
    merge_and_renumber(run);
    lock.leave();
    finish_run(run);
}

}
