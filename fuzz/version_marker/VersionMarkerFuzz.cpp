// Reads the version line of any text, as the start-up reads the version
// marker; the line is a part of the text, never more.
#include "store/VersionMarker.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto line = movarn::store::version_line_of(text);
    if (line.size() > size || text.find(line) == std::string_view::npos)
        std::abort();
    return 0;
}
