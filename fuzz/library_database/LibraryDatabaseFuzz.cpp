// Loads any bytes as a library database file, as a damaged or foreign file
// in a library's Data folder would be loaded, and repairs what was read.
#include "framework/base/ProgramContext.h"
#include "model/ModelState.h"
#include "store/DatabaseStream.h"
#include "store/RepairDatabase.h"
#include "store/library_store/NewLibraryRows.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fw::ScopedProgramContext context;
    movarn::store::start_empty_library();

    movarn::store::DatabaseStream in(std::string_view(reinterpret_cast<const char*>(data), size));
    if (in.load_database())
        movarn::Variables::RepairDatabase();
    return 0;
}
