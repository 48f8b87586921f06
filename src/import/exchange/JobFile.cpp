#include "import/exchange/JobFile.h"

#include "import/exchange/JobFileLayout.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace movarn::import {

namespace {

using namespace job;

fw::Error system_error(const std::string& what)
{
    const int code = errno;
    return fw::Error { code, what + ": " + std::strerror(code) };
}

fw::Error index_error(int index)
{
    return fw::Error { ERANGE, "no slot " + std::to_string(index) + " in the job file" };
}

bool valid_index(int index)
{
    return index >= 0 && index < kSlotCount;
}

template<typename T>
void put(std::vector<std::byte>& bytes, std::size_t offset, T value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

std::vector<std::byte> made_content(std::int64_t batch_start, bool into_trash)
{
    std::vector<std::byte> bytes(kFileSize, std::byte { 0 });
    put(bytes, kBatchStartOffset, batch_start);
    put(bytes, kTargetOffset, static_cast<std::int16_t>(into_trash ? 1 : 0));
    std::memcpy(bytes.data() + kMagicOffset, kMagic.data(), kMagic.size());
    put(bytes, kVersionOffset, kVersion);
    put(bytes, kSlotCountOffset, kSlotCount);
    put(bytes, kSlotSizeOffset, kSlotSize);
    for (int i = 0; i < kSlotCount; ++i) {
        auto* reference = bytes.data() + slot_offset(i) + kIdentityOffset;
        std::fill(reference, reference + kFileReferenceSize, kUnfilledReferenceByte);
    }
    return bytes;
}

fw::Result<void> write_all(int fd, const std::vector<std::byte>& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return system_error("cannot write the job file");
        done += static_cast<std::size_t>(wrote);
    }
    return {};
}

}

fw::Result<JobFile> JobFile::create(const fw::FolderItem& file, std::int64_t batch_start, bool into_trash)
{
    const int fd = ::open(file.NativePath().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return system_error("cannot make " + file.NativePath());
    // A file that was there keeps its mode through O_CREAT.
    fw::Result<void> written = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 ? write_all(fd, made_content(batch_start, into_trash))
                                                                  : fw::Result<void>(system_error("cannot protect the job file"));
    ::close(fd);
    if (!written)
        return written.error();
    return open(file);
}

fw::Result<JobFile> JobFile::open(const fw::FolderItem& file)
{
    auto mapped = fw::MappedFile::open(file);
    if (!mapped)
        return mapped.error();
    if (auto checked = check_job_layout(mapped.value().bytes()); !checked)
        return checked.error();
    return JobFile(std::move(mapped.value()));
}

fw::Result<void> JobFile::write(std::size_t offset, const void* bytes, std::size_t length)
{
    if (offset + length > m_file.size())
        return fw::Error { ERANGE, "a write past the job file's end" };
    std::memcpy(m_file.bytes().data() + offset, bytes, length);
    return {};
}

fw::Result<void> JobFile::flush()
{
    return m_file.sync(0, m_file.size());
}

std::int64_t JobFile::batch_start() const
{
    std::int64_t value;
    std::memcpy(&value, m_file.bytes().data() + kBatchStartOffset, sizeof value);
    return value;
}

bool JobFile::into_trash() const
{
    std::int16_t value;
    std::memcpy(&value, m_file.bytes().data() + kTargetOffset, sizeof value);
    return value == 1;
}

std::string JobFile::moving_folder() const
{
    const auto length = std::min<std::size_t>(static_cast<std::size_t>(m_file.bytes()[kMovingFolderLengthOffset]), kMaxMovingFolderBytes);
    return std::string(reinterpret_cast<const char*>(m_file.bytes().data() + kMovingFolderOffset), length);
}

fw::Result<void> JobFile::set_moving_folder(const std::string& name)
{
    if (name.size() > kMaxMovingFolderBytes)
        return fw::Error { ENAMETOOLONG, "the moving folder's name does not fit the job file: " + name };
    std::byte field[1 + kMaxMovingFolderBytes] {};
    field[0] = static_cast<std::byte>(name.size());
    std::memcpy(field + 1, name.data(), name.size());
    return write(kMovingFolderLengthOffset, field, sizeof field);
}

std::int16_t JobFile::queue_command() const
{
    std::int16_t value;
    std::memcpy(&value, m_file.bytes().data() + kQueueCommandOffset, sizeof value);
    return value;
}

std::int16_t JobFile::insert_index() const
{
    std::int16_t value;
    std::memcpy(&value, m_file.bytes().data() + kInsertIndexOffset, sizeof value);
    return value;
}

std::int16_t JobFile::take_index() const
{
    std::int16_t value;
    std::memcpy(&value, m_file.bytes().data() + kTakeIndexOffset, sizeof value);
    return value;
}

fw::Result<void> JobFile::set_queue_command(std::int16_t command)
{
    return write(kQueueCommandOffset, &command, sizeof command);
}

fw::Result<void> JobFile::set_insert_index(std::int16_t index)
{
    if (!valid_index(index))
        return index_error(index);
    return write(kInsertIndexOffset, &index, sizeof index);
}

fw::Result<void> JobFile::reset_indexes()
{
    const std::int16_t zeros[2] = { 0, 0 };
    static_assert(kTakeIndexOffset == kInsertIndexOffset + 2);
    return write(kInsertIndexOffset, zeros, sizeof zeros);
}

fw::Result<JobSlot> JobFile::slot(int index) const
{
    if (!valid_index(index))
        return index_error(index);
    return decode_job_slot(m_file.bytes().subspan(slot_offset(index), kSlotSize));
}

std::int16_t JobFile::status(int index) const
{
    if (!valid_index(index))
        return 0;
    std::int16_t value;
    std::memcpy(&value, m_file.bytes().data() + slot_offset(index) + kStatusOffset, sizeof value);
    return value;
}

fw::Result<void> JobFile::fill_slot(int index, const JobSlot& slot)
{
    if (!valid_index(index))
        return index_error(index);
    return encode_job_slot(slot, m_file.bytes().subspan(slot_offset(index), kSlotSize));
}

fw::Result<void> JobFile::set_status(int index, std::int16_t status)
{
    if (!valid_index(index))
        return index_error(index);
    return write(slot_offset(index) + kStatusOffset, &status, sizeof status);
}

fw::Result<void> JobFile::set_status_and_name(int index, std::int16_t status, const std::string& name)
{
    if (!valid_index(index))
        return index_error(index);
    if (name.size() > kMaxFreeNameBytes)
        return fw::Error { ENAMETOOLONG, "the name does not fit a slot: " + name };
    std::byte field[2 + kMaxFreeNameBytes] {};
    const auto length = static_cast<std::uint16_t>(name.size());
    std::memcpy(field, &length, sizeof length);
    std::memcpy(field + 2, name.data(), name.size());
    static_assert(kFreeNameOffset == kFreeNameLengthOffset + 2);
    if (auto written = write(slot_offset(index) + kFreeNameLengthOffset, field, 2 + name.size()); !written)
        return written;
    return set_status(index, status);
}

fw::Result<void> JobFile::set_path(int index, const std::string& path)
{
    if (!valid_index(index))
        return index_error(index);
    if (path.size() > kMaxPathBytes)
        return fw::Error { ENAMETOOLONG, "the path does not fit a slot: " + path };
    const auto length = static_cast<std::uint16_t>(path.size());
    if (auto written = write(slot_offset(index) + kPathOffset, path.data(), path.size()); !written)
        return written;
    return write(slot_offset(index) + kPathLengthOffset, &length, sizeof length);
}

fw::Result<JobFile::Taken> JobFile::take(std::int32_t pid)
{
    const int index = take_index();
    if (!valid_index(index))
        return index_error(index);
    auto queued = slot(index);
    // The status and the pid after it, in one write.
    static_assert(kUpdaterPidOffset == kStatusOffset + 2);
    std::byte taken[6];
    const std::int16_t reading = slot_status::kReading;
    std::memcpy(taken, &reading, sizeof reading);
    std::memcpy(taken + 2, &pid, sizeof pid);
    if (auto written = write(slot_offset(index) + kStatusOffset, taken, sizeof taken); !written)
        return written.error();
    const auto next = static_cast<std::int16_t>((index + 1) % kSlotCount);
    if (auto written = write(kTakeIndexOffset, &next, sizeof next); !written)
        return written.error();
    return Taken { index, std::move(queued) };
}

}
