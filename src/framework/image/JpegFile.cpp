#include "framework/image/JpegFile.h"

#include "framework/files/FolderItem.h"
#include "framework/gui/Picture.h"
#include "framework/gui/backend/PictureBackend.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>

#include <cerrno>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace fw {

namespace {

Error system_error(const FolderItem& file)
{
    const int code = errno;
    return Error { code, "cannot write " + file.NativePath() + ": " + std::strerror(code) };
}

// The bytes go to the file by its own path, whatever bytes its name holds.
Result<void> write_file(const FolderItem& file, const QByteArray& bytes)
{
    const int fd = ::open(file.NativePath().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return system_error(file);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            if (wrote == 0)
                errno = ENOSPC;
            const Error failure = system_error(file);
            ::close(fd);
            return failure;
        }
        done += wrote;
    }
    if (::close(fd) != 0)
        return system_error(file);
    return {};
}

}

Result<void> SaveJPEG(const Picture& picture, const FolderItem& file, int quality, int dots_per_inch)
{
    if (!picture)
        return Error { 0, "no picture to write to " + file.NativePath() };
    QImage image = backend::PictureAccess::rgb(picture);
    const int dots_per_meter = static_cast<int>(std::lround(dots_per_inch / 0.0254));
    image.setDotsPerMeterX(dots_per_meter);
    image.setDotsPerMeterY(dots_per_meter);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image))
        return Error { 0, "cannot write " + file.NativePath() + ": " + writer.errorString().toStdString() };
    return write_file(file, bytes);
}

}
