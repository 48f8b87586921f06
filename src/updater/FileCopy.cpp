#include "updater/FileCopy.h"

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace movarn::updater {

namespace {

constexpr std::size_t kChunk = 1 << 20;

// Closes both files and keeps the errno of the failure that came first.
class OpenFiles final {
public:
    ~OpenFiles()
    {
        const int saved = errno;
        if (source >= 0)
            ::close(source);
        if (target >= 0)
            ::close(target);
        errno = saved;
    }
    int source { -1 };
    int target { -1 };
};

// In the kernel where the file systems allow it, else through a buffer.
bool copy_data(int source, int target, off_t size)
{
    off_t done = 0;
    while (done < size) {
        const ssize_t copied = ::copy_file_range(source, nullptr, target, nullptr, static_cast<std::size_t>(size - done), 0);
        if (copied > 0) {
            done += copied;
            continue;
        }
        if (copied < 0 && errno == EINTR)
            continue;
        if (copied == 0 || errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)
            break;
        return false;
    }
    std::vector<char> buffer(kChunk);
    for (;;) {
        ssize_t got = ::read(source, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        for (ssize_t written = 0; written < got;) {
            const ssize_t wrote = ::write(target, buffer.data() + written, static_cast<std::size_t>(got - written));
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote <= 0) {
                if (wrote == 0)
                    errno = ENOSPC;
                return false;
            }
            written += wrote;
        }
    }
}

}

bool is_out_of_space(int error)
{
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

bool copy_file_synced(const std::string& source, const std::string& target)
{
    OpenFiles files;
    files.source = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (files.source < 0)
        return false;
    struct stat status {};
    if (::fstat(files.source, &status) != 0)
        return false;
    if (!S_ISREG(status.st_mode)) {
        errno = EINVAL;
        return false;
    }
    files.target = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (files.target < 0)
        return false;
    const timespec times[2] = { status.st_atim, status.st_mtim };
    const bool copied = copy_data(files.source, files.target, status.st_size) && ::futimens(files.target, times) == 0
        && ::fsync(files.target) == 0;
    if (!copied) {
        const int saved = errno;
        ::unlink(target.c_str());
        errno = saved;
    }
    return copied;
}

}
