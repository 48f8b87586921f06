#include "framework/io/BinaryStream.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fw {

namespace {

std::uint64_t file_length(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return 0;
    return static_cast<std::uint64_t>(info.st_size);
}

}

BinaryStream::BinaryStream(std::string_view bytes)
    : m_window(bytes.begin(), bytes.end())
{
    m_length = m_window_valid = m_window.size();
}

BinaryStream::BinaryStream(const MemoryBlock& block)
    : BinaryStream(std::string_view(reinterpret_cast<const char*>(block.bytes().data()), block.bytes().size()))
{
}

BinaryStream::BinaryStream(int fd, std::uint64_t length, bool writable)
    : m_fd(fd)
    , m_writable(writable)
    , m_length(length)
{
    m_window.resize(kWindowCapacity);
}

std::unique_ptr<BinaryStream> BinaryStream::open_file(const std::string& path, Access access)
{
    const bool writable = access == Access::ReadWrite;
    const int fd = ::open(path.c_str(), (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
        ::close(fd);
        errno = error;
        return nullptr;
    }
    return std::unique_ptr<BinaryStream>(new BinaryStream(fd, static_cast<std::uint64_t>(info.st_size), writable));
}

std::unique_ptr<BinaryStream> BinaryStream::create_file(const std::string& path, Create how)
{
    const int flags = how == Create::Exclusive ? O_EXCL : O_TRUNC;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | flags | O_CLOEXEC, 0644);
    if (fd < 0)
        return nullptr;
    return std::unique_ptr<BinaryStream>(new BinaryStream(fd, file_length(fd), true));
}

BinaryStream::~BinaryStream()
{
    Close();
}

void BinaryStream::note_error(int error)
{
    if (m_last_error == 0)
        m_last_error = error ? error : EIO;
}

bool BinaryStream::flush_window()
{
    if (!is_file() || m_dirty_end <= m_dirty_begin)
        return true;
    std::uint64_t done = m_dirty_begin;
    while (done < m_dirty_end) {
        const ssize_t written = ::pwrite(m_fd, m_window.data() + done, m_dirty_end - done, static_cast<off_t>(m_window_start + done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            note_error(written < 0 ? errno : ENOSPC);
            break;
        }
        done += static_cast<std::uint64_t>(written);
    }
    m_dirty_begin = m_dirty_end = 0;
    return done >= m_dirty_end;
}

void BinaryStream::move_window(std::uint64_t position)
{
    flush_window();
    m_window_start = position;
    m_window_valid = 0;
    while (position < m_length && m_window_valid < kWindowCapacity) {
        const ssize_t got = ::pread(m_fd, m_window.data() + m_window_valid, kWindowCapacity - m_window_valid,
            static_cast<off_t>(position + m_window_valid));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        m_window_valid += static_cast<std::uint64_t>(got);
    }
}

void BinaryStream::read_into(std::uint8_t* into, std::uint64_t count)
{
    while (count > 0) {
        const bool in_window = m_position >= m_window_start && m_position - m_window_start < m_window_valid;
        if (in_window) {
            const std::uint64_t offset = m_position - m_window_start;
            const std::uint64_t n = std::min(count, m_window_valid - offset);
            std::memcpy(into, m_window.data() + offset, n);
            into += n;
            count -= n;
            m_position += n;
            continue;
        }
        if (!is_file() || m_closed || m_position >= m_length)
            break;
        move_window(m_position);
        if (m_window_valid == 0)
            break;
    }
    // Past the end: zeros, and the position still moves.
    std::memset(into, 0, count);
    m_position += count;
}

std::string BinaryStream::Read(std::uint64_t count)
{
    if (m_position >= m_window_start && m_position - m_window_start + count <= m_window_valid) {
        const auto* from = reinterpret_cast<const char*>(m_window.data() + (m_position - m_window_start));
        m_position += count;
        return std::string(from, count);
    }
    const std::uint64_t available = m_position < m_length ? m_length - m_position : 0;
    std::string bytes(std::min(count, available), '\0');
    read_into(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size());
    m_position += count - bytes.size();
    return bytes;
}

void BinaryStream::Write(std::string_view bytes)
{
    write_bytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

void BinaryStream::write_bytes_buffered(const std::uint8_t* bytes, std::uint64_t count)
{
    if (m_closed || !m_writable) {
        note_error(EBADF);
        return;
    }
    // An empty memory stream has no buffer yet, and memcpy may not be given
    // a null pointer even for no bytes.
    if (count == 0)
        return;
    if (!is_file()) {
        const std::uint64_t end = m_position + count;
        if (end > m_window.size()) {
            if (end > m_window.capacity())
                m_window.reserve(std::max<std::uint64_t>(end, m_window.capacity() * 2));
            m_window.resize(end);
        }
        std::memcpy(m_window.data() + m_position, bytes, count);
        m_position = end;
        m_length = m_window_valid = m_window.size();
        return;
    }
    while (count > 0) {
        const bool writable_here = m_position >= m_window_start && m_position - m_window_start <= m_window_valid
            && m_position - m_window_start < kWindowCapacity;
        if (!writable_here) {
            move_window(m_position);
            continue;
        }
        const std::uint64_t offset = m_position - m_window_start;
        const std::uint64_t n = std::min(count, kWindowCapacity - offset);
        std::memcpy(m_window.data() + offset, bytes, n);
        if (m_dirty_end <= m_dirty_begin) {
            m_dirty_begin = offset;
            m_dirty_end = offset + n;
        } else {
            m_dirty_begin = std::min(m_dirty_begin, offset);
            m_dirty_end = std::max(m_dirty_end, offset + n);
        }
        m_window_valid = std::max(m_window_valid, offset + n);
        bytes += n;
        count -= n;
        m_position += n;
        m_length = std::max(m_length, m_position);
    }
}

void BinaryStream::SetLength(std::uint64_t length)
{
    if (m_closed || !m_writable) {
        note_error(EBADF);
        return;
    }
    if (!is_file()) {
        m_window.resize(length);
        m_length = m_window_valid = length;
        return;
    }
    flush_window();
    if (::ftruncate(m_fd, static_cast<off_t>(length)) != 0) {
        note_error(errno);
        return;
    }
    m_length = length;
    m_window_valid = 0;
}

bool BinaryStream::Flush()
{
    flush_window();
    return m_last_error == 0;
}

bool BinaryStream::Sync()
{
    if (!Flush())
        return false;
    if (is_file() && !m_closed && ::fsync(m_fd) != 0)
        note_error(errno);
    return m_last_error == 0;
}

bool BinaryStream::Close()
{
    if (m_closed)
        return m_last_error == 0;
    flush_window();
    if (is_file()) {
        if (::close(m_fd) != 0)
            note_error(errno);
        m_window.clear();
        m_window.shrink_to_fit();
        m_window_valid = 0;
        m_length = 0;
    }
    m_closed = true;
    return m_last_error == 0;
}

std::string BinaryStream::memory_contents() const
{
    if (is_file())
        return {};
    return std::string(m_window.begin(), m_window.end());
}

}
