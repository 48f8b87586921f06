#pragma once

#include "framework/files/FolderItem.h"
#include "import/coordinator/ImportEventHandlers.h"

#include <cstdint>
#include <vector>

namespace movarn::import {
class ImportFilter;
}

namespace movarn::ui {

// The import coordinator as the main window and its progress sheet reach
// it: the start-up window's ImportManager1 and what its event handlers last
// heard of the batch. The start-up window installs it; until then no
// import runs and nothing is queued.
class ImportEngine {
public:
    virtual ~ImportEngine() = default;

    [[nodiscard]] virtual bool running() const { return false; }
    // Readies the current library's file filter for a test of candidate
    // files (prepared_filter), and lets it go.
    virtual void prepare_file_filter() { }
    virtual void close_file_filter() { }
    // The filter between prepare_file_filter and close_file_filter; null
    // otherwise, or when the library has none.
    [[nodiscard]] virtual import::ImportFilter* prepared_filter() { return nullptr; }
    // Queue items for the next run under an import source (0 dropped
    // files, 3 a library update, 5 a search for missing files ...).
    virtual void import_items(const std::vector<fw::FolderItem>& /*items*/, std::int32_t /*source*/) { }
    virtual void import_item(const fw::FolderItem& /*item*/, std::int32_t /*source*/) { }
    // Starts what was queued.
    virtual void run() { }
    // The batch running now, or the last one, as the host heard it.
    [[nodiscard]] virtual const import::ImportSnapshot& snapshot() const;
};

// The implementation in the program context.
[[nodiscard]] ImportEngine& import_engine();

}
