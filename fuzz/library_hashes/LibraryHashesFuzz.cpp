// Reads any bytes as another library's database file for its fingerprints
// alone, as the library file lists do.
#include "framework/base/ProgramContext.h"
#include "store/DatabaseStream.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fw::ScopedProgramContext context;
    std::vector<movarn::store::StoredVideoFile> library_row;
    std::vector<movarn::store::StoredVideoFile> trash;
    movarn::store::DatabaseStream in(std::string_view(reinterpret_cast<const char*>(data), size));
    in.load_hashes(library_row, trash);
    return 0;
}
