#include "support/UndeletableFile.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace movarn::test {

namespace {

bool set_immutable(const std::string& path, bool immutable)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

std::string folder_of(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}

UndeletableFile::UndeletableFile(std::string path)
    : m_path(std::move(path))
    , m_folder(folder_of(m_path))
{
    if (::geteuid() == 0) {
        m_immutable = set_immutable(m_path, true);
        return;
    }
    m_read_only_folder = ::chmod(m_folder.c_str(), 0555) == 0;
}

UndeletableFile::~UndeletableFile()
{
    if (m_immutable)
        set_immutable(m_path, false);
    if (m_read_only_folder)
        ::chmod(m_folder.c_str(), 0755);
}

}
