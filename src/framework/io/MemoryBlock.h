#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// The framework's byte buffer. Like the framework's, it is a reference: copies
// share the same bytes (use Clone for a separate copy). It keeps three states
// apart: nil (no block at all), a block of Size 0, and an unbounded block of
// Size -1 whose length is not known. Every access is bounds-checked and
// throws OutOfBoundsException; an unbounded block has no bytes to read.
class MemoryBlock final {
public:
    // A nil block.
    MemoryBlock() = default;
    // A block of size zeroed bytes; a negative size makes an unbounded block.
    explicit MemoryBlock(std::int64_t size);
    [[nodiscard]] static MemoryBlock from_bytes(std::span<const std::uint8_t> bytes);
    [[nodiscard]] static MemoryBlock from_string(std::string_view bytes);
    [[nodiscard]] static MemoryBlock unbounded();

    [[nodiscard]] bool is_nil() const { return !m_storage; }
    explicit operator bool() const { return !is_nil(); }
    // The byte count, -1 for an unbounded block, 0 for nil.
    [[nodiscard]] std::int64_t Size() const;
    // Resizes, keeping the leading bytes and zeroing new ones.
    void SetSize(std::int64_t size);

    [[nodiscard]] bool LittleEndian() const { return m_little_endian; }
    void SetLittleEndian(bool little) { m_little_endian = little; }

    [[nodiscard]] std::uint8_t Byte(std::int64_t offset) const;
    void SetByte(std::int64_t offset, std::uint8_t value);
    [[nodiscard]] std::int8_t Int8Value(std::int64_t offset) const;
    [[nodiscard]] std::int16_t Int16Value(std::int64_t offset) const;
    [[nodiscard]] std::uint16_t UInt16Value(std::int64_t offset) const;
    [[nodiscard]] std::int32_t Int32Value(std::int64_t offset) const;
    [[nodiscard]] std::uint32_t UInt32Value(std::int64_t offset) const;
    [[nodiscard]] std::int64_t Int64Value(std::int64_t offset) const;
    [[nodiscard]] std::uint64_t UInt64Value(std::int64_t offset) const;
    [[nodiscard]] double DoubleValue(std::int64_t offset) const;
    void SetInt8Value(std::int64_t offset, std::int8_t value);
    void SetInt16Value(std::int64_t offset, std::int16_t value);
    void SetUInt16Value(std::int64_t offset, std::uint16_t value);
    void SetInt32Value(std::int64_t offset, std::int32_t value);
    void SetUInt32Value(std::int64_t offset, std::uint32_t value);
    void SetInt64Value(std::int64_t offset, std::int64_t value);
    void SetUInt64Value(std::int64_t offset, std::uint64_t value);
    void SetDoubleValue(std::int64_t offset, double value);

    // length bytes from offset, as a byte string.
    [[nodiscard]] std::string StringValue(std::int64_t offset, std::int64_t length) const;
    void SetStringValue(std::int64_t offset, std::string_view bytes);

    [[nodiscard]] std::span<const std::uint8_t> bytes() const;
    [[nodiscard]] std::span<std::uint8_t> mutable_bytes();
    [[nodiscard]] std::string to_string() const;
    [[nodiscard]] MemoryBlock Clone() const;

    // Same bytes object (the framework compares blocks by identity).
    [[nodiscard]] bool same_block(const MemoryBlock& other) const { return m_storage == other.m_storage; }
    // Same size and content.
    [[nodiscard]] bool equal_bytes(const MemoryBlock& other) const;

private:
    struct Storage {
        std::vector<std::uint8_t> bytes;
        bool unbounded { false };
    };

    template<typename T>
    [[nodiscard]] T read_value(std::int64_t offset) const;
    template<typename T>
    void write_value(std::int64_t offset, T value);
    void check_range(std::int64_t offset, std::int64_t length) const;

    std::shared_ptr<Storage> m_storage;
    bool m_little_endian { true };
};

}
