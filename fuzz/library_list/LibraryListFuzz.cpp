// Reads any bytes as the list of libraries, makes what was read the
// program's list and writes it back, as the start-up and the next save do.
#include "framework/base/Log.h"
#include "framework/base/ProgramContext.h"
#include "library/MovieFormats.h"
#include "model/ModelState.h"
#include "store/LibraryListFile.h"
#include "store/LibraryStream.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The formats are loaded once per run, as the start-up does; damaged
    // input is the rule here, and its warnings would drown the run.
    static const bool once = (movarn::library::LoadMovieFormats(), fw::set_log_threshold(fw::LogLevel::Error), true);
    (void)once;
    const fw::ScopedProgramContext context;
    movarn::store::LibraryList list;
    movarn::store::LibraryStream in(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)in.load_library_data(list, movarn::Variables::movie_formats.size());
    // The older "File Filter" files of the user's libraries are not this
    // target's input (fuzz/file_filter reads that format).
    list.removed_files_in_file_filter.clear();
    movarn::store::apply_library_list(list);

    const movarn::Variables::State& state = movarn::Variables::state();
    movarn::store::LibraryList saved;
    saved.LibraryData = state.LibraryData;
    saved.LibraryData_format_enabled = state.LibraryData_format_enabled;
    movarn::store::LibraryStream out { std::string_view() };
    out.save_library_data(saved);
    (void)movarn::store::generate_ID_mapping();
    return 0;
}
