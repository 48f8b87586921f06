#pragma once

#include "framework/base/Result.h"
#include "framework/files/FolderItem.h"
#include "import/exchange/ResultRecords.h"

#include <cstdint>

namespace movarn::import {

// Appends records to a result file. Each record goes out in one write, the
// first one behind the format version, so a helper killed at any moment
// leaves whole records only; a write that fails is taken back.
class ResultFileWriter final {
public:
    // Opens the file for appending, making it (readable and writable by the
    // user only) when missing. A file that already holds data keeps its
    // version. daylight: whether daylight saving time is in effect now.
    [[nodiscard]] static fw::Result<ResultFileWriter> open(const fw::FolderItem& file, std::int32_t version, bool daylight);

    ResultFileWriter(ResultFileWriter&& other) noexcept;
    ResultFileWriter& operator=(ResultFileWriter&& other) noexcept;
    ~ResultFileWriter();
    ResultFileWriter(const ResultFileWriter&) = delete;
    ResultFileWriter& operator=(const ResultFileWriter&) = delete;

    fw::Result<void> write(const ResultRecord& record);

private:
    ResultFileWriter(int fd, std::int32_t version, bool daylight, bool empty)
        : m_fd(fd), m_version(version), m_daylight(daylight), m_empty(empty) { }

    int m_fd { -1 };
    std::int32_t m_version { 0 };
    bool m_daylight { false };
    bool m_empty { true };
};

}
