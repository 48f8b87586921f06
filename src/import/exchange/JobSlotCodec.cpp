#include "import/exchange/JobFileLayout.h"
#include "import/exchange/JobSlot.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace movarn::import {

namespace {

template<typename T>
T load(std::span<const std::byte> bytes, std::size_t offset)
{
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

template<typename T>
void store(std::span<std::byte> bytes, std::size_t offset, T value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

void store_text(std::span<std::byte> bytes, std::size_t length_offset, std::size_t text_offset, const std::string& text)
{
    store(bytes, length_offset, static_cast<std::uint16_t>(text.size()));
    std::memcpy(bytes.data() + text_offset, text.data(), text.size());
}

fw::Result<std::string> load_text(std::span<const std::byte> bytes, std::size_t length_offset, std::size_t text_offset,
    std::size_t max_bytes, const char* what)
{
    const std::size_t length = load<std::uint16_t>(bytes, length_offset);
    if (length > max_bytes)
        return fw::Error { EINVAL, std::string("the slot's ") + what + " is longer than its area" };
    return std::string(reinterpret_cast<const char*>(bytes.data() + text_offset), length);
}

fw::Error layout_error(const std::string& what)
{
    return fw::Error { EINVAL, "not a job file of this program: " + what };
}

}

fw::Result<void> encode_job_slot(const JobSlot& slot, std::span<std::byte> bytes)
{
    using namespace job;
    if (bytes.size() != kSlotSize)
        return fw::Error { EINVAL, "a slot is " + std::to_string(kSlotSize) + " bytes" };
    if (slot.path.size() > kMaxPathBytes)
        return fw::Error { ENAMETOOLONG, "the path does not fit a slot: " + slot.path };
    if (slot.free_name.size() > kMaxFreeNameBytes)
        return fw::Error { ENAMETOOLONG, "the name does not fit a slot: " + slot.free_name };
    std::fill(bytes.begin(), bytes.end(), std::byte { 0 });
    const FileIdentity& id = slot.identity;
    std::size_t offset = kIdentityOffset;
    for (const std::uint64_t value : { id.device, id.inode, id.size, static_cast<std::uint64_t>(id.modification_seconds),
             static_cast<std::uint64_t>(id.modification_nanoseconds) }) {
        store(bytes, offset, value);
        offset += sizeof value;
    }
    store(bytes, kFileHashOffset, slot.file_hash);
    store(bytes, kStatusOffset, slot.status);
    store(bytes, kNameNumberOffset, slot.name_number);
    store(bytes, kTypeAndExtensionOffset, slot.type_and_extension);
    store(bytes, kNameCutOffset, slot.name_cut);
    store(bytes, kSourceLibraryOffset, slot.source_library);
    store(bytes, kSourceEntryOffset, slot.source_entry);
    store_text(bytes, kPathLengthOffset, kPathOffset, slot.path);
    store_text(bytes, kFreeNameLengthOffset, kFreeNameOffset, slot.free_name);
    return {};
}

fw::Result<JobSlot> decode_job_slot(std::span<const std::byte> bytes)
{
    using namespace job;
    if (bytes.size() != kSlotSize)
        return fw::Error { EINVAL, "a slot is " + std::to_string(kSlotSize) + " bytes" };
    JobSlot slot;
    FileIdentity& id = slot.identity;
    id.device = load<std::uint64_t>(bytes, kIdentityOffset);
    id.inode = load<std::uint64_t>(bytes, kIdentityOffset + 8);
    id.size = load<std::uint64_t>(bytes, kIdentityOffset + 16);
    id.modification_seconds = static_cast<std::int64_t>(load<std::uint64_t>(bytes, kIdentityOffset + 24));
    id.modification_nanoseconds = static_cast<std::int64_t>(load<std::uint64_t>(bytes, kIdentityOffset + 32));
    slot.file_hash = load<std::uint64_t>(bytes, kFileHashOffset);
    slot.status = load<std::int16_t>(bytes, kStatusOffset);
    slot.name_number = load<std::int16_t>(bytes, kNameNumberOffset);
    slot.type_and_extension = load<std::uint8_t>(bytes, kTypeAndExtensionOffset);
    slot.name_cut = load<std::int8_t>(bytes, kNameCutOffset);
    slot.updater_pid = load<std::int32_t>(bytes, kUpdaterPidOffset);
    slot.source_library = load<std::uint8_t>(bytes, kSourceLibraryOffset);
    slot.source_entry = load<std::int32_t>(bytes, kSourceEntryOffset);
    auto path = load_text(bytes, kPathLengthOffset, kPathOffset, kMaxPathBytes, "path");
    if (!path)
        return path.error();
    auto name = load_text(bytes, kFreeNameLengthOffset, kFreeNameOffset, kMaxFreeNameBytes, "name");
    if (!name)
        return name.error();
    slot.path = std::move(path.value());
    slot.free_name = std::move(name.value());
    return slot;
}

fw::Result<void> check_job_layout(std::span<const std::byte> file)
{
    using namespace job;
    if (file.size() < kHeaderSize)
        return layout_error("too short for its header");
    if (std::memcmp(file.data() + kMagicOffset, kMagic.data(), kMagic.size()) != 0)
        return layout_error("no \"MvJb\"");
    if (const auto version = load<std::uint16_t>(file, kVersionOffset); version != kVersion)
        return layout_error("version " + std::to_string(version));
    if (const auto count = load<std::uint16_t>(file, kSlotCountOffset); count != kSlotCount)
        return layout_error(std::to_string(count) + " slots");
    if (const auto size = load<std::uint32_t>(file, kSlotSizeOffset); size != kSlotSize)
        return layout_error("slots of " + std::to_string(size) + " bytes");
    if (file.size() < kFileSize)
        return layout_error("shorter than its slots");
    return {};
}

}
