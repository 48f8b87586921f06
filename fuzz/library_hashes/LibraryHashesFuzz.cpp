// Reads any bytes as another library's database file for its fingerprints
// alone, as the library file lists do; every row entry must be a video.
#include "framework/base/ProgramContext.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "store/DatabaseStream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fw::ScopedProgramContext context;
    std::vector<std::shared_ptr<movarn::model::MovieDatabase>> rows { std::make_shared<movarn::model::MovieDatabase>(false),
        std::make_shared<movarn::model::MovieDatabase>(false) };
    movarn::store::DatabaseStream in(std::string_view(reinterpret_cast<const char*>(data), size));
    in.load_hashes(rows);
    for (const auto& row : rows) {
        for (const auto& movie : row->itemMovs) {
            if (!movie)
                std::abort();
        }
    }
    return 0;
}
