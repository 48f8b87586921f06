#include "import/exchange/ResultFileWriter.h"

#include "import/exchange/ResultFileCodec.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace movarn::import {

namespace {

fw::Error system_error(const std::string& what)
{
    const int code = errno;
    return fw::Error { code, what + ": " + std::strerror(code) };
}

}

fw::Result<ResultFileWriter> ResultFileWriter::open(const fw::FolderItem& file, std::int32_t version, bool daylight)
{
    const int fd = ::open(file.NativePath().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC,
        S_IRUSR | S_IWUSR);
    if (fd < 0)
        return system_error("cannot open the result file " + file.NativePath());
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        fw::Error error = system_error("cannot read the result file " + file.NativePath());
        ::close(fd);
        return error;
    }
    return ResultFileWriter(fd, version, daylight, status.st_size == 0);
}

ResultFileWriter::ResultFileWriter(ResultFileWriter&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_version(other.m_version)
    , m_daylight(other.m_daylight)
    , m_empty(other.m_empty)
{
}

ResultFileWriter& ResultFileWriter::operator=(ResultFileWriter&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_version = other.m_version;
        m_daylight = other.m_daylight;
        m_empty = other.m_empty;
    }
    return *this;
}

ResultFileWriter::~ResultFileWriter()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

fw::Result<void> ResultFileWriter::write(const ResultRecord& record)
{
    std::vector<std::uint8_t> bytes = m_empty ? encode_result_version(m_version) : std::vector<std::uint8_t> {};
    const std::vector<std::uint8_t> encoded = encode_result_record(record, m_version, m_daylight);
    bytes.insert(bytes.end(), encoded.begin(), encoded.end());

    struct stat before {};
    if (::fstat(m_fd, &before) != 0)
        return system_error("cannot read the result file");
    ssize_t wrote = 0;
    do {
        wrote = ::write(m_fd, bytes.data(), bytes.size());
    } while (wrote < 0 && errno == EINTR);
    if (wrote == static_cast<ssize_t>(bytes.size())) {
        m_empty = false;
        return {};
    }
    fw::Error error = wrote < 0 ? system_error("cannot write the result file")
                                : fw::Error { ENOSPC, "the result file took only part of a record" };
    // A part of a record would be read as a whole one.
    if (::ftruncate(m_fd, before.st_size) != 0)
        return system_error("cannot take back a part of a record");
    return error;
}

}
