// Decodes what a later start of the program sends to the running one; any
// list that comes out must be within the message's limits and encode back
// to the same bytes.
#include "framework/gui/SingleInstanceMessage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    namespace message = fw::single_instance;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto paths = message::decode_documents(bytes);
    if (!paths)
        return 0;
    if (paths->size() > message::max_paths)
        std::abort();
    const auto again = message::encode_documents(*paths);
    if (!again || *again != bytes)
        std::abort();
    return 0;
}
