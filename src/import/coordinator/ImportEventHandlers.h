#pragma once

#include "import/coordinator/ImportHost.h"
#include "import/coordinator/ImportManager.h"

#include <cstdint>
#include <string>

namespace movarn::import {

// The running batch as the host's handlers last heard it; the progress
// texts and sheet read it. Kept until the next batch starts.
struct ImportSnapshot {
    std::int32_t import_source { 0 };
    bool import_starting { false };   // no file named yet in this batch
    std::string import_file_name;
    bool import_updater_frozen { false };
    double import_updater_frozen_start_time { 0 };   // seconds, when the stall mark last changed
    std::int32_t import_library_index { 0 };
    std::int32_t import_library_mov_index { 0 };
    std::int32_t import_num_imported { 0 };
    std::int32_t import_num_errors { 0 };
    std::int32_t import_num_files { 0 };   // -1 while not known
    std::int32_t import_num_found { 0 };
    std::int32_t import_library_type { 0 };
    std::uint64_t import_file_size_current { 0 };
    std::uint64_t import_file_size_total { 0 };
    bool function_error { false };   // failed files of this batch are recorded without details
};

// The host's handlers of the coordinator's eight events: they keep the
// snapshot, drive the windows through the host and hand failed files and
// the ended batch to the result application. Binding them takes the
// coordinator's events over.
class ImportEventHandlers final {
public:
    ImportEventHandlers(ImportManager& manager, ImportHost& host);

    void ImportStarting(std::int32_t source);
    void ImportCompleted(std::int32_t result, std::int32_t num_imported, std::int32_t num_errors);
    void UpdateProgress(std::int32_t num_imported, std::int32_t num_errors, std::int32_t num_files, std::int32_t num_found,
        std::int32_t library_type, std::uint64_t file_size_current, std::uint64_t file_size_total);
    void FileError(const fw::FileReference& file, std::int32_t code, std::int32_t format);
    void UpdateFileName(const std::string& name, bool stalled, std::int32_t source_library, std::int32_t source_entry);
    void FileSkipped(const fw::FileReference& file);
    void ShowImportDialog();
    [[nodiscard]] bool ImportTest();

    ImportSnapshot snapshot;

private:
    ImportHost& m_host;
};

}
