// Reads any bytes as a result file, as the program does after an import.
#include "import/exchange/ResultFileCodec.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (const bool daylight : { false, true })
        (void)movarn::import::decode_result_file({ data, size }, daylight);
    return 0;
}
