// Reads any bytes as an alias record, as a stored file location from a
// library file or another computer is read, and resolves it among the
// sandbox's volumes. A record read must be written back the same, and
// whatever it resolves to must lie on one of the volumes.
#include "AliasSandbox.h"
#include "framework/files/AliasRecord.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {

void check(bool holds)
{
    if (!holds)
        __builtin_trap();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const movarn::fuzz::AliasSandbox sandbox;
    const fw::ScopedOverride volumes(fw::volume_table_in_use, sandbox.table());

    const auto record = fw::AliasRecord::from_bytes(std::span(data, size));
    if (!record)
        return 0;
    const std::string bytes = record->to_bytes();
    check(fw::AliasRecord::from_bytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))
        == record);

    const auto resolution = record->resolve();
    if (resolution)
        check(resolution->target.path.starts_with(sandbox.root() + "/"));
    return 0;
}
