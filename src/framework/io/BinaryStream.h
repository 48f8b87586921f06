#pragma once

#include "framework/io/ByteOrder.h"
#include "framework/io/MemoryBlock.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// The framework's binary stream over a file or over bytes in memory, in
// either byte order. Reads past the end yield zero bytes and still move the
// position, without raising: callers that need to know test Position against
// Length. Write failures (a full disk, an I/O error) are kept in
// LastErrorCode and make Close report failure, so a short file is never
// taken for a complete one.
//
// File streams are buffered: sequential reads and writes cost a memcpy, and
// going back to fill in a header costs one small positioned write.
class BinaryStream final {
public:
    enum class Access { ReadOnly, ReadWrite };

    // A stream over a copy of the given bytes, writable and growing as written.
    explicit BinaryStream(std::string_view bytes = {});
    explicit BinaryStream(const MemoryBlock& block);
    // Opens an existing file; nullptr (with errno set) when it cannot be opened.
    [[nodiscard]] static std::unique_ptr<BinaryStream> open_file(const std::string& path, Access access);
    enum class Create { Replace, Exclusive };
    // Creates a file for reading and writing; Replace empties an existing
    // file, Exclusive fails (EEXIST) when one exists. nullptr (errno set) on failure.
    [[nodiscard]] static std::unique_ptr<BinaryStream> create_file(const std::string& path, Create how = Create::Replace);

    ~BinaryStream();
    BinaryStream(const BinaryStream&) = delete;
    BinaryStream& operator=(const BinaryStream&) = delete;

    [[nodiscard]] bool LittleEndian() const { return m_little_endian; }
    void SetLittleEndian(bool little) { m_little_endian = little; }
    [[nodiscard]] std::uint64_t Position() const { return m_position; }
    void SetPosition(std::uint64_t position) { m_position = position; }
    [[nodiscard]] std::uint64_t Length() const { return m_length; }
    // Truncates or extends (with zeros).
    void SetLength(std::uint64_t length);
    // The framework's EOF (a C macro name here).
    [[nodiscard]] bool EndOfFile() const { return m_position >= m_length; }
    // errno of the first failed write, flush or close; 0 while all went well.
    [[nodiscard]] int LastErrorCode() const { return m_last_error; }

    // Writes buffered data to the file. Answers false on a write error.
    bool Flush();
    // Flushes the system's caches of the file to the disk (fsync).
    bool Sync();
    // Flushes and closes; answers false when any write since opening failed.
    // Further calls do nothing and answer the same.
    bool Close();

    [[nodiscard]] std::uint8_t ReadUInt8() { return read<std::uint8_t>(); }
    [[nodiscard]] std::uint8_t ReadByte() { return read<std::uint8_t>(); }
    [[nodiscard]] std::int8_t ReadInt8() { return read<std::int8_t>(); }
    [[nodiscard]] std::int16_t ReadInt16() { return read<std::int16_t>(); }
    [[nodiscard]] std::uint16_t ReadUInt16() { return read<std::uint16_t>(); }
    [[nodiscard]] std::int32_t ReadInt32() { return read<std::int32_t>(); }
    [[nodiscard]] std::uint32_t ReadUInt32() { return read<std::uint32_t>(); }
    [[nodiscard]] std::int64_t ReadInt64() { return read<std::int64_t>(); }
    [[nodiscard]] std::uint64_t ReadUInt64() { return read<std::uint64_t>(); }
    [[nodiscard]] float ReadSingle() { return read<float>(); }
    [[nodiscard]] double ReadDouble() { return read<double>(); }
    // Up to count bytes: a read that reaches the end answers the bytes
    // before it (the position still moves by count).
    [[nodiscard]] std::string Read(std::uint64_t count);
    // Exactly count bytes; those past the end read as zeros.
    void read_into(std::uint8_t* into, std::uint64_t count);

    void WriteUInt8(std::uint8_t v) { write(v); }
    void WriteByte(std::uint8_t v) { write(v); }
    void WriteInt8(std::int8_t v) { write(v); }
    void WriteInt16(std::int16_t v) { write(v); }
    void WriteUInt16(std::uint16_t v) { write(v); }
    void WriteInt32(std::int32_t v) { write(v); }
    void WriteUInt32(std::uint32_t v) { write(v); }
    void WriteInt64(std::int64_t v) { write(v); }
    void WriteUInt64(std::uint64_t v) { write(v); }
    void WriteSingle(float v) { write(v); }
    void WriteDouble(double v) { write(v); }
    void Write(std::string_view bytes);
    void write_bytes(const std::uint8_t* bytes, std::uint64_t count)
    {
        // Inside the window of a file being written (appending, or filling in
        // a header): a memcpy.
        const std::uint64_t offset = m_position - m_window_start;
        if (m_dirty_begin < m_dirty_end && m_position >= m_window_start && offset <= m_window_valid && count != 0
            && count <= kWindowCapacity - offset) {
            std::memcpy(m_window.data() + offset, bytes, count);
            m_position += count;
            m_dirty_begin = std::min(m_dirty_begin, offset);
            m_dirty_end = std::max(m_dirty_end, offset + count);
            m_window_valid = std::max(m_window_valid, offset + count);
            m_length = std::max(m_length, m_position);
            return;
        }
        write_bytes_buffered(bytes, count);
    }

    // The whole content of a memory stream (for a file stream: empty).
    [[nodiscard]] std::string memory_contents() const;

private:
    // The bytes of a file buffered in memory.
    static constexpr std::uint64_t kWindowCapacity = 256 * 1024;

    BinaryStream(int fd, std::uint64_t length, bool writable);
    void write_bytes_buffered(const std::uint8_t* bytes, std::uint64_t count);

    template<typename T>
    T read()
    {
        std::uint8_t bytes[sizeof(T)];
        if (m_position >= m_window_start && m_position - m_window_start + sizeof(T) <= m_window_valid) {
            std::memcpy(bytes, m_window.data() + (m_position - m_window_start), sizeof(T));
            m_position += sizeof(T);
        } else {
            read_into(bytes, sizeof(T));
        }
        return load_ordered<T>(bytes, m_little_endian);
    }

    template<typename T>
    void write(T value)
    {
        std::uint8_t bytes[sizeof(T)];
        store_ordered<T>(bytes, value, m_little_endian);
        write_bytes(bytes, sizeof(T));
    }

    bool is_file() const { return m_fd >= 0; }
    void move_window(std::uint64_t position);
    bool flush_window();
    void note_error(int error);

    int m_fd { -1 };
    bool m_writable { true };
    bool m_closed { false };
    bool m_little_endian { false };
    int m_last_error { 0 };
    std::uint64_t m_position { 0 };
    std::uint64_t m_length { 0 };
    // The buffered part of the content: m_window[0, m_window_valid) holds the
    // bytes at m_window_start. A memory stream's window is its whole content.
    // A file's bytes m_window[m_dirty_begin, m_dirty_end) are not written
    // yet; a non-empty range means the file is open for writing.
    std::vector<std::uint8_t> m_window;
    std::uint64_t m_window_start { 0 };
    std::uint64_t m_window_valid { 0 };
    std::uint64_t m_dirty_begin { 0 };
    std::uint64_t m_dirty_end { 0 };
};

}
