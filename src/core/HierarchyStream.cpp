#include "core/HierarchyStream.h"

namespace movarn::core {

namespace {

constexpr std::uint64_t kHeaderSize = 16;

}

void HierarchyStream::pushHierarchy(std::uint32_t tag)
{
    fw::BinaryStream& out = checked();
    if (!write_hierarchy_count.empty())
        ++write_hierarchy_count.back();
    write_hierarchy_position.push_back(out.Position());
    write_hierarchy_count.push_back(0);
    out.WriteUInt64(0);
    out.WriteUInt32(tag);
    out.WriteInt32(0);
}

void HierarchyStream::popHierarchy()
{
    if (write_hierarchy_position.empty())
        throw fw::OutOfBoundsException("popHierarchy without an open chunk");
    fw::BinaryStream& out = checked();
    const std::uint64_t end = out.Position();
    const std::uint64_t start = write_hierarchy_position.back();
    out.SetPosition(start);
    out.WriteUInt64(end - start);
    out.SetPosition(out.Position() + 4);
    out.WriteInt32(write_hierarchy_count.back());
    out.SetPosition(end);
    write_hierarchy_position.pop_back();
    write_hierarchy_count.pop_back();
}

void HierarchyStream::readHierarchy(std::uint32_t& tag, std::int32_t& count)
{
    fw::BinaryStream& in = checked();
    const std::uint64_t start = in.Position();
    const std::uint64_t size = in.ReadUInt64();
    if (size < kHeaderSize || size > UINT64_MAX - start)
        throw StringBinaryStreamException();
    const std::uint64_t end = start + size;
    if (end > file_size)
        throw StringBinaryStreamException();
    if (!read_hierarchy_end_positions.empty() && end > read_hierarchy_end_positions.back())
        throw StringBinaryStreamException();
    tag = in.ReadUInt32();
    count = in.ReadInt32();
    read_hierarchy_end_positions.push_back(end);
}

void HierarchyStream::skipHierarchy()
{
    if (read_hierarchy_end_positions.empty())
        throw fw::OutOfBoundsException("skipHierarchy without an entered chunk");
    checked().SetPosition(read_hierarchy_end_positions.back());
    read_hierarchy_end_positions.pop_back();
}

bool HierarchyStream::endOfHierarchy() const
{
    if (read_hierarchy_end_positions.empty())
        return true;
    return checked().Position() >= read_hierarchy_end_positions.back();
}

std::uint64_t HierarchyStream::bytes_left_in_hierarchy() const
{
    const std::uint64_t position = checked().Position();
    const std::uint64_t end = read_hierarchy_end_positions.empty() ? file_size : read_hierarchy_end_positions.back();
    return position < end ? end - position : 0;
}

bool HierarchyStream::write_complete() const
{
    return stream && write_hierarchy_position.empty() && stream->LastErrorCode() == 0;
}

}
