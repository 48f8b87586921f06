// What the tick tells the host: the batch's start, when to show the
// progress sheet, the counts and bytes, and the file in hand.
#include "import/coordinator/ImportManager.h"

#include "import/coordinator/ImportClock.h"

namespace movarn::import {

namespace {

constexpr double kDialogDelay = 3.5;
constexpr double kReportInterval = 0.05;

std::string last_component(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}

void ImportManager::raise_start_reports()
{
    if (process_starting && !import_already_started)
        ImportStarting(import_source);
    if (import_showed_dialog)
        return;
    const bool at_once = import_source == import_source::drop && !undo_redo_mode;
    const bool after_a_while = import_source == import_source::add_files || import_source == import_source::finder_documents
        || import_source == import_source::paste || undo_redo_mode;
    if (at_once || (after_a_while && clock_seconds() - import_start_time > kDialogDelay)) {
        ShowImportDialog();
        import_showed_dialog = true;
    }
}

bool ImportManager::report(bool done, bool found_files_now, bool running_flag, bool idle, bool frozen)
{
    const double now = clock_seconds();
    const bool moment = now - last_update_time > kReportInterval || done || found_files_now || num_found != last_update_num_found;
    if (!moment)
        return false;
    const std::uint64_t in_flight = bytes_in_flight();
    if (num_imported != last_update_num_imported || num_errors != last_update_num_errors || found_files_now
        || num_found != last_update_num_found || done || in_flight > 0 || frozen) {
        UpdateProgress(num_imported, num_errors, process_found_files ? num_files : -1, num_found, library_type,
            file_size_progress_finished + in_flight, file_size_progress_total);
        last_update_num_imported = num_imported;
        last_update_num_errors = num_errors;
        last_update_num_found = num_found;
    }
    last_update_time = now;
    if (done) {
        end_batch();
        return true;
    }
    if (!running_flag && !idle)
        return false;
    if (process_previous_access_index == process_displayed_index) {
        if (current_updater_frozen != frozen || idle) {
            if (idle)
                process_displayed_name.clear();
            UpdateFileName(process_displayed_name, frozen, 0, 0);
            current_updater_frozen = frozen;
        }
        return false;
    }
    current_updater_frozen = frozen;
    const auto slot = memmap->slot(process_previous_access_index);
    const std::string name = slot ? last_component(slot.value().path) : std::string {};
    if (!name.empty()) {
        UpdateFileName(name, frozen, slot.value().source_library & 127, slot.value().source_entry);
        process_displayed_name = name;
    }
    process_last_import_time = now;
    process_displayed_index = process_previous_access_index;
    return false;
}

}
