// Reads any bytes as a library's "File Filter" file, as a damaged or foreign
// file in a library's Data folder would be read: the filter with its removed
// files, the ignore-duplicates switch alone, and the rewriting of library
// references in place, which must never change the file's length.
#include "framework/base/ProgramContext.h"
#include "library/FileFilter.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "store/FileFilterStream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fw::ScopedProgramContext context;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (std::int32_t id : { 0, 2 }) {
        auto library = std::make_shared<movarn::library::LibraryClass>();
        library->id = id;
        movarn::Variables::state().LibraryData.push_back(library);
    }

    {
        movarn::store::FileFilterStream in(bytes);
        movarn::library::FileFilter filter;
        (void)in.load_filter(filter, movarn::Variables::state().LibraryData.front().get());
        (void)filter.numMainRules();
    }
    {
        movarn::store::FileFilterStream in(bytes);
        (void)in.load_ignore_duplicates();
    }
    for (const bool by_id : { false, true }) {
        movarn::store::FileFilterStream file(bytes);
        file.update_filter({ 0, -1, 1 }, by_id);
        if (file.stream->memory_contents().size() != size)
            std::abort();
    }
    return 0;
}
