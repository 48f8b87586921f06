#include "core/Core_Carbon.h"

#include "framework/io/ByteOrder.h"

#include <algorithm>
#include <cerrno>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace movarn::Core_Carbon {

namespace {

// Reads up to count bytes at offset into buffer and zeroes the rest of the
// count, so bytes the file did not deliver count as zero.
void read_block(int fd, std::uint8_t* buffer, std::uint64_t count, std::uint64_t offset)
{
    std::uint64_t done = 0;
    while (done < count) {
        const ssize_t got = ::pread(fd, buffer + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<std::uint64_t>(got);
    }
    std::fill(buffer + done, buffer + count, std::uint8_t { 0 });
}

// The little-endian 64-bit words at offsets 0, 8, 16, ... below count; the
// last word is completed with zeros (the buffer has room for it).
std::uint64_t sum_words(const std::uint8_t* buffer, std::uint64_t count)
{
    std::uint64_t sum = 0;
    for (std::uint64_t offset = 0; offset < count; offset += 8)
        sum += fw::load_ordered<std::uint64_t>(buffer + offset, true);
    return sum;
}

}

std::uint64_t FSRef_file_hash(const fw::FileReference& file, std::uint64_t size)
{
    if (!file)
        return 0;
    // Non-blocking open, so a named pipe cannot stall the caller. Only a
    // regular file has a fingerprint: a folder or a pipe opens, but 0 says
    // it cannot be read.
    const int fd = ::open(file.path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return 0;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return 0;
    }
    // Room for a final partial word, zeroed past what was read.
    auto buffer = std::make_unique<std::uint8_t[]>(kHashBlockSize + 8);   // zero-initialised
    const std::uint64_t count = std::min(kHashBlockSize, size);
    std::uint64_t sum = size;
    for (const std::uint64_t offset : { std::uint64_t { 0 }, size - count }) {
        read_block(fd, buffer.get(), count, offset);
        sum += sum_words(buffer.get(), count);
    }
    ::close(fd);
    return sum == 0 ? 1 : sum;
}

}
