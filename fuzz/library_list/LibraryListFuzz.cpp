// Reads any bytes as the list of libraries, makes what was read the
// program's list and writes it back, as the start-up and the next save do.
// The first byte chooses the file (odd: a library's "File Filter" of an
// older version, which holds that library's removed files).
#include "framework/base/Log.h"
#include "library/MovieFormats.h"
#include "model/ProgramState.h"
#include "store/FileFilterRemovedFiles.h"
#include "store/LibraryListFile.h"
#include "store/LibraryStream.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

void read_list(std::string_view bytes)
{
    movarn::store::LibraryList list;
    movarn::store::LibraryStream in(bytes);
    (void)in.load_library_data(list, movarn::Variables::movie_formats.size());
    movarn::store::apply_library_list(list);

    const movarn::Variables::State& state = movarn::Variables::state();
    movarn::store::LibraryList saved;
    saved.LibraryData = state.LibraryData;
    saved.LibraryData_format_enabled = state.LibraryData_format_enabled;
    movarn::store::LibraryStream out { std::string_view() };
    out.save_library_data(saved);
    (void)movarn::store::generate_ID_mapping();
}

void read_file_filter(std::string_view bytes)
{
    movarn::core::SortedHashList removed;
    movarn::core::HierarchyStream in(bytes);
    (void)movarn::store::load_file_filter_removed_files(in, removed);
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The formats are loaded once per run, as the start-up does; damaged
    // input is the rule here, and its warnings would drown the run.
    static const bool once = (movarn::library::LoadMovieFormats(), fw::set_log_threshold(fw::LogLevel::Error), true);
    (void)once;
    if (size == 0)
        return 0;
    movarn::model::ScopedProgramState program;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if ((data[0] & 1) != 0)
        read_file_filter(bytes);
    else
        read_list(bytes);
    return 0;
}
