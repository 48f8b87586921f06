#pragma once

#include "core/SortedHashList.h"
#include "framework/runtime/CriticalSection.h"
#include "model/FileLocation.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace movarn::core {
class HierarchyStream;
}

namespace movarn::import {

// What the start-up window keeps of the running batch for its results, and
// the library lock. One instance in the program context.
struct ResultsState {
    ResultsState();
    ~ResultsState();
    ResultsState(const ResultsState&) = delete;
    ResultsState& operator=(const ResultsState&) = delete;

    // Held while import results are applied to the library and while
    // sharing requests that touch it are answered.
    fw::CriticalSection MovieDatabase_mutex;

    // The batch's source: 0 files dropped on the main window, 1 the Add
    // Files command, 2 files opened from the desktop, 3 an Update Library
    // scan, 4 a paste, 5 a search for missing files.
    std::int32_t import_source { 1 };
    // The one folder dropped on the main window for the batch.
    std::optional<model::FileLocation> last_import_folder;
    // The batch's list of files that could not be added, open from its
    // first problem until the batch completes.
    std::unique_ptr<core::HierarchyStream> unsupported_file;
    // The files' details are no longer probed for the rest of the batch.
    bool function_error { false };
    // The batch's duplicates list as read, until the batch's files are
    // removed; none when there is none.
    std::optional<core::SortedHashList> duplicates_list;
};

[[nodiscard]] ResultsState& results_state();

}

namespace movarn::Variables {
// The library lock.
[[nodiscard]] fw::CriticalSection& MovieDatabase_mutex();
}
