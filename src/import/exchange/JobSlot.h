#pragma once

#include "framework/base/Result.h"
#include "import/exchange/FileIdentity.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace movarn::import {

// One file of the job file, as the program queues it.
struct JobSlot {
    FileIdentity identity;
    std::uint64_t file_hash { 0 };
    std::int16_t status { 0 };
    std::int16_t name_number { 0 };
    std::uint8_t type_and_extension { 0 };   // format code × 16 + extension length
    std::int8_t name_cut { 0 };
    std::int32_t updater_pid { 0 };          // the same bytes as the three fields above, once taken
    std::uint8_t source_library { 0 };
    std::int32_t source_entry { 0 };
    std::string path;                         // the file, at most 4,096 bytes of UTF-8
    std::string free_name;                    // its name in the library, at most 255 bytes

    [[nodiscard]] int format_code() const { return type_and_extension >> 4; }

    friend bool operator==(const JobSlot&, const JobSlot&) = default;
};

// The slot's bytes (job::kSlotSize of them); fails for a path or name that
// does not fit. updater_pid is not written: the queued fields take its bytes.
[[nodiscard]] fw::Result<void> encode_job_slot(const JobSlot& slot, std::span<std::byte> bytes);
// Reads a slot, refusing a length beyond its area.
[[nodiscard]] fw::Result<JobSlot> decode_job_slot(std::span<const std::byte> bytes);

// Refuses bytes that are not a job file of this layout.
[[nodiscard]] fw::Result<void> check_job_layout(std::span<const std::byte> file);

}
