#pragma once

#include "framework/time/Date.h"
#include "import/exchange/ResultRecords.h"

#include <cstdint>
#include <span>
#include <vector>

// Result files: a format version (Int32), then records one after the other
// up to the end of the file, with no count, length or terminator. Numbers
// are big-endian; a text is an Int32 byte count and that many bytes of
// UTF-8 (none for a count of 0 or below).
//
// A record begins with a flags byte (bits 0-6 the library number, bit 7
// the Trash bit), the name, the file reference (80 opaque bytes up to
// version 3, a text from version 4) and a moved byte (1: moved). Library
// number 0 makes a file record, 1 to 127 a library video record.
//
// Versions: 0 (converted videos: library video records carry the tail),
// 1 (4 texts), 2 (6 texts), 3 (the display number), 4 (the file reference
// as a path).
namespace movarn::import {

inline constexpr std::int32_t kResultFileVersion = 4;

// Dates are coded as 32 bits from which the reader takes
// (bits + 2147474648 as a signed number) + 2147474648 seconds since 1904,
// and an hour more while daylight saving time is in effect as it reads.
// Dates between -9000 and 4294958295 seconds round-trip; others are held
// at those ends.
[[nodiscard]] std::uint32_t encode_result_date(const fw::Date& date, bool daylight);
[[nodiscard]] fw::Date decode_result_date(std::uint32_t bits, bool daylight);

[[nodiscard]] std::vector<std::uint8_t> encode_result_version(std::int32_t version);
[[nodiscard]] std::vector<std::uint8_t> encode_result_record(const ResultRecord& record, std::int32_t version,
    bool daylight);

struct ResultFileContents {
    std::int32_t version { 0 };
    std::vector<ResultRecord> records;
    // The end of the file cut the last record (or the version) short; the
    // record holds zeros and empty texts for what was missing.
    bool cut_short { false };
};

// Reads every record; never fails. No count read from the bytes is trusted
// beyond what is left of them.
[[nodiscard]] ResultFileContents decode_result_file(std::span<const std::uint8_t> bytes, bool daylight);

}
