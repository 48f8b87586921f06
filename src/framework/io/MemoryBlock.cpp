#include "framework/io/MemoryBlock.h"

#include "framework/base/Exceptions.h"
#include "framework/io/ByteOrder.h"

#include <algorithm>

namespace fw {

MemoryBlock::MemoryBlock(std::int64_t size)
    : m_storage(std::make_shared<Storage>())
{
    if (size < 0)
        m_storage->unbounded = true;
    else
        m_storage->bytes.resize(static_cast<std::size_t>(size));
}

MemoryBlock MemoryBlock::from_bytes(std::span<const std::uint8_t> bytes)
{
    MemoryBlock block(0);
    block.m_storage->bytes.assign(bytes.begin(), bytes.end());
    return block;
}

MemoryBlock MemoryBlock::from_string(std::string_view bytes)
{
    return from_bytes({ reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size() });
}

MemoryBlock MemoryBlock::unbounded()
{
    return MemoryBlock(-1);
}

std::int64_t MemoryBlock::Size() const
{
    if (!m_storage)
        return 0;
    if (m_storage->unbounded)
        return -1;
    return static_cast<std::int64_t>(m_storage->bytes.size());
}

void MemoryBlock::SetSize(std::int64_t size)
{
    if (!m_storage)
        throw NilObjectException("MemoryBlock.SetSize on nil");
    if (size < 0)
        throw OutOfBoundsException("negative MemoryBlock size");
    m_storage->unbounded = false;
    m_storage->bytes.resize(static_cast<std::size_t>(size));
}

void MemoryBlock::check_range(std::int64_t offset, std::int64_t length) const
{
    if (!m_storage)
        throw NilObjectException("MemoryBlock access on nil");
    const auto size = static_cast<std::int64_t>(m_storage->bytes.size());
    if (offset < 0 || length < 0 || offset > size || length > size - offset)
        throw OutOfBoundsException("MemoryBlock offset " + std::to_string(offset) + " length " + std::to_string(length));
}

template<typename T>
T MemoryBlock::read_value(std::int64_t offset) const
{
    check_range(offset, sizeof(T));
    return load_ordered<T>(m_storage->bytes.data() + offset, m_little_endian);
}

template<typename T>
void MemoryBlock::write_value(std::int64_t offset, T value)
{
    check_range(offset, sizeof(T));
    store_ordered<T>(m_storage->bytes.data() + offset, value, m_little_endian);
}

std::uint8_t MemoryBlock::Byte(std::int64_t offset) const { return read_value<std::uint8_t>(offset); }
void MemoryBlock::SetByte(std::int64_t offset, std::uint8_t value) { write_value(offset, value); }
std::int8_t MemoryBlock::Int8Value(std::int64_t offset) const { return read_value<std::int8_t>(offset); }
std::int16_t MemoryBlock::Int16Value(std::int64_t offset) const { return read_value<std::int16_t>(offset); }
std::uint16_t MemoryBlock::UInt16Value(std::int64_t offset) const { return read_value<std::uint16_t>(offset); }
std::int32_t MemoryBlock::Int32Value(std::int64_t offset) const { return read_value<std::int32_t>(offset); }
std::uint32_t MemoryBlock::UInt32Value(std::int64_t offset) const { return read_value<std::uint32_t>(offset); }
std::int64_t MemoryBlock::Int64Value(std::int64_t offset) const { return read_value<std::int64_t>(offset); }
std::uint64_t MemoryBlock::UInt64Value(std::int64_t offset) const { return read_value<std::uint64_t>(offset); }
double MemoryBlock::DoubleValue(std::int64_t offset) const { return read_value<double>(offset); }
void MemoryBlock::SetInt8Value(std::int64_t offset, std::int8_t value) { write_value(offset, value); }
void MemoryBlock::SetInt16Value(std::int64_t offset, std::int16_t value) { write_value(offset, value); }
void MemoryBlock::SetUInt16Value(std::int64_t offset, std::uint16_t value) { write_value(offset, value); }
void MemoryBlock::SetInt32Value(std::int64_t offset, std::int32_t value) { write_value(offset, value); }
void MemoryBlock::SetUInt32Value(std::int64_t offset, std::uint32_t value) { write_value(offset, value); }
void MemoryBlock::SetInt64Value(std::int64_t offset, std::int64_t value) { write_value(offset, value); }
void MemoryBlock::SetUInt64Value(std::int64_t offset, std::uint64_t value) { write_value(offset, value); }
void MemoryBlock::SetDoubleValue(std::int64_t offset, double value) { write_value(offset, value); }

std::string MemoryBlock::StringValue(std::int64_t offset, std::int64_t length) const
{
    check_range(offset, length);
    const auto* start = reinterpret_cast<const char*>(m_storage->bytes.data()) + offset;
    return std::string(start, static_cast<std::size_t>(length));
}

void MemoryBlock::SetStringValue(std::int64_t offset, std::string_view bytes)
{
    check_range(offset, static_cast<std::int64_t>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), m_storage->bytes.begin() + offset);
}

std::span<const std::uint8_t> MemoryBlock::bytes() const
{
    if (!m_storage)
        return {};
    return m_storage->bytes;
}

std::span<std::uint8_t> MemoryBlock::mutable_bytes()
{
    if (!m_storage)
        return {};
    return m_storage->bytes;
}

std::string MemoryBlock::to_string() const
{
    const auto b = bytes();
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

MemoryBlock MemoryBlock::Clone() const
{
    if (!m_storage)
        return {};
    MemoryBlock copy;
    copy.m_storage = std::make_shared<Storage>(*m_storage);
    copy.m_little_endian = m_little_endian;
    return copy;
}

bool MemoryBlock::equal_bytes(const MemoryBlock& other) const
{
    if (is_nil() || other.is_nil())
        return is_nil() == other.is_nil();
    const auto a = bytes();
    const auto b = other.bytes();
    return Size() == other.Size() && std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}
