// Reads any bytes as a batch's duplicates list (first byte 0) or its list
// of unsupported files (first byte 1), as an import run does.
#include "core/HierarchyStream.h"
#include "framework/base/ProgramContext.h"
#include "import/results/DuplicatesList.h"
#include "import/results/UnsupportedList.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const fw::ScopedProgramContext context;
    movarn::core::HierarchyStream in(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    if (data[0] == 0)
        (void)movarn::import::read_duplicates_list(in);
    else
        (void)movarn::import::read_unsupported_list(in);
    return 0;
}
