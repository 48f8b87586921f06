// Reads any bytes as one video record, as a "mov:" message from another
// computer or a record of a library file is read. The first byte chooses
// the variant (odd: sharing).
#include "framework/base/ProgramContext.h"
#include "model/ModelState.h"
#include "model/MovieObject.h"
#include "store/DatabaseStream.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const fw::ScopedProgramContext context;
    const bool for_sharing = (data[0] & 1) != 0;
    movarn::store::DatabaseStream in(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    movarn::model::MovieObject movie;
    try {
        in.load_movie_object(movie, for_sharing);
    } catch (const movarn::core::StringBinaryStreamException&) {
        // A damaged record is refused; anything else is a fault.
    }
    return 0;
}
