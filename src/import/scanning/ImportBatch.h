#pragma once

#include "core/SortedFileNameList.h"
#include "core/SortedHashList.h"
#include "framework/runtime/NamedSemaphore.h"
#include "import/filter/ImportFilter.h"
#include "import/filter/ImportSource.h"
#include "import/scanning/DuplicatesList.h"
#include "import/scanning/PendingNode.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace movarn::import {

// A depth at or above this marks an item to be imported exactly as asked.
inline constexpr std::int32_t kExactDepth = 65500;
// Files smaller than this are no videos (except in a paste).
inline constexpr std::uint64_t kSmallestVideo = 24'576;

// The state of an import batch that the candidate intake and decision work
// on, beside the coordinator's own: the prepared filter, the batch's
// settings and counters, the pending list and the job file's lock. The
// coordinator is one; the workers reach it through their owner.
//
// read_mutex guards the pending list and the counters the decision changes,
// across the coordinator's tick, the workers and the helper processes. The
// workers take and give it through take_by_worker and give_back_by_worker,
// so that a lock held by this process is never taken for a dead helper's.
struct ImportBatch {
    ImportFilter filter;

    std::int32_t import_source { 0 };
    bool canceling { false };
    bool importing_copy_is_owner { false };
    bool importing_copy_to_same_library { false };
    // The library position the paste copied from, -1 for none.
    std::int32_t cp_library_index { -1 };

    std::optional<fw::NamedSemaphore> read_mutex;
    [[nodiscard]] bool take_by_worker()
    {
        m_workers_hold_read_mutex = read_mutex && read_mutex->try_wait();
        return m_workers_hold_read_mutex;
    }
    void give_back_by_worker()
    {
        if (m_workers_hold_read_mutex && read_mutex)
            (void)read_mutex->post();
        m_workers_hold_read_mutex = false;
    }
    [[nodiscard]] bool workers_hold_read_mutex() const { return m_workers_hold_read_mutex; }
    // The format number of the candidate in hand, set by the intake.
    std::int32_t file_filter_format_type { 0 };

    PendingList pending;
    std::int32_t num_files { 0 };
    std::int32_t num_found { 0 };
    std::int32_t max_updaters { 0 };
    std::int32_t absolute_max_updaters { 0 };
    std::uint64_t file_size_progress_total { 0 };

    // Fingerprints queued in this batch.
    std::shared_ptr<core::SortedHashList> files_list;
    // Names of the target's videos and of the files queued, to make names free.
    std::shared_ptr<core::SortedFileNameList> file_names_list;
    // "Movarn Duplicates" while the batch writes it.
    std::unique_ptr<DuplicatesList> duplicates_file;

private:
    bool m_workers_hold_read_mutex { false };
};

}
