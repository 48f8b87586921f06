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

std::vector<std::byte> made_content()
{
    std::vector<std::byte> bytes(kFileSize, std::byte { 0 });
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

fw::Result<JobFile> JobFile::create(const fw::FolderItem& file)
{
    const int fd = ::open(file.NativePath().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return system_error("cannot make " + file.NativePath());
    // A file that was there keeps its mode through O_CREAT.
    fw::Result<void> written = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 ? write_all(fd, made_content())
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
    std::memcpy(m_file.bytes().data() + offset, bytes, length);
    return m_file.sync(offset, length);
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
    if (auto encoded = encode_job_slot(slot, m_file.bytes().subspan(slot_offset(index), kSlotSize)); !encoded)
        return encoded;
    return m_file.sync(slot_offset(index), kSlotSize);
}

fw::Result<void> JobFile::set_status(int index, std::int16_t status)
{
    if (!valid_index(index))
        return index_error(index);
    return write(slot_offset(index) + kStatusOffset, &status, sizeof status);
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
