#pragma once

#include "framework/files/FolderItem.h"

#include <cstdint>
#include <vector>

namespace movarn::import {
class ImportFilter;
}

namespace movarn::ui {

// What adding videos asks of the import coordinator (the start-up window's
// ImportManager1), which the start-up installs in the program context.
// Until then no import runs and nothing is imported.
class AddingImports {
public:
    virtual ~AddingImports() = default;

    // An import batch is under way.
    [[nodiscard]] virtual bool running() const { return false; }
    // Readies the current library's file filter for a test of candidate
    // files (prepared_filter), and lets it go.
    virtual void prepare_file_filter() { }
    virtual void close_file_filter() { }
    // The filter between prepare_file_filter and close_file_filter; null
    // otherwise, or when the library has none.
    [[nodiscard]] virtual import::ImportFilter* prepared_filter() { return nullptr; }
    // Queues files and folders as a batch of that import source.
    virtual void import_items(const std::vector<fw::FolderItem>& /*items*/, std::int32_t /*source*/) { }
    // Starts the batch's work (requesters call it last).
    virtual void run() { }
};

// The implementation in the program context.
[[nodiscard]] AddingImports& adding_imports();

}
