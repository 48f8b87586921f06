#pragma once

#include "framework/base/Result.h"
#include "framework/files/FolderItem.h"

#include <cstddef>
#include <span>

namespace fw {

// A whole file mapped into memory, readable, writable and shared with every
// other process that maps it. Writes reach the file (and the other
// processes' view of it) through the mapping; sync flushes a range to the
// file before returning. Values are stored in the host's byte order by the
// callers. The mapping stays until close or destruction; the file may be
// deleted meanwhile.
class MappedFile final {
public:
    // Maps the existing file at its current length; an empty file cannot be
    // mapped.
    [[nodiscard]] static Result<MappedFile> open(const FolderItem& file);

    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    [[nodiscard]] bool is_open() const { return m_data != nullptr; }
    [[nodiscard]] std::size_t size() const { return m_size; }
    [[nodiscard]] std::span<std::byte> bytes() { return { m_data, m_size }; }
    [[nodiscard]] std::span<const std::byte> bytes() const { return { m_data, m_size }; }

    // Writes the bytes of the range back to the file synchronously.
    Result<void> sync(std::size_t offset, std::size_t length);
    // Unmaps; a second call does nothing.
    void close();

private:
    MappedFile(std::byte* data, std::size_t size) : m_data(data), m_size(size) { }

    std::byte* m_data { nullptr };
    std::size_t m_size { 0 };
};

}
