#include "framework/runtime/MappedFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fw {

namespace {

Error system_error(const std::string& what)
{
    const int code = errno;
    return Error { code, what + ": " + std::strerror(code) };
}

}

Result<MappedFile> MappedFile::open(const FolderItem& file)
{
    const int fd = ::open(file.NativePath().c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return system_error("cannot open " + file.NativePath());
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        Error error = system_error("cannot read the size of " + file.NativePath());
        ::close(fd);
        return error;
    }
    if (info.st_size <= 0) {
        ::close(fd);
        return Error { EINVAL, "cannot map the empty file " + file.NativePath() };
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    void* data = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    // The mapping keeps the file; the descriptor is not needed any more.
    Error error = data == MAP_FAILED ? system_error("cannot map " + file.NativePath()) : Error {};
    ::close(fd);
    if (data == MAP_FAILED)
        return error;
    return MappedFile(static_cast<std::byte*>(data), size);
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_size(std::exchange(other.m_size, 0))
{
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept
{
    if (this != &other) {
        close();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

MappedFile::~MappedFile()
{
    close();
}

Result<void> MappedFile::sync(std::size_t offset, std::size_t length)
{
    if (!m_data)
        return Error { EBADF, "the file is not mapped" };
    if (offset > m_size || length > m_size - offset)
        return Error { EINVAL, "the range lies outside the mapping" };
    if (length == 0)
        return {};
    // msync wants a page-aligned start.
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t start = offset / page * page;
    if (::msync(m_data + start, offset + length - start, MS_SYNC) != 0)
        return system_error("cannot write the mapping back");
    return {};
}

void MappedFile::close()
{
    if (!m_data)
        return;
    ::munmap(m_data, m_size);
    m_data = nullptr;
    m_size = 0;
}

}
