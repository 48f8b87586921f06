#include "framework/media/MediaFile.h"

#include "framework/media/backend/FrameDecode.h"
#include "framework/media/backend/MediaContext.h"

extern "C" {
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fw {

namespace {

constexpr int io_buffer_size = 64 * 1024;
// An attached picture larger than this is not decoded.
constexpr int max_cover_bytes = 32 * 1024 * 1024;

// FFmpeg reports every oddity of a damaged file on standard error; the
// callers see what matters through the results.
void quieten_ffmpeg()
{
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

int interrupt_when_late(void* opaque)
{
    return static_cast<const MediaFile::Impl*>(opaque)->timed_out() ? 1 : 0;
}

int read_file(void* opaque, std::uint8_t* buffer, int size)
{
    auto& impl = *static_cast<MediaFile::Impl*>(opaque);
    if (impl.timed_out())
        return AVERROR_EXIT;
    ssize_t got = 0;
    do {
        got = ::read(impl.fd, buffer, static_cast<std::size_t>(size));
    } while (got < 0 && errno == EINTR);
    if (got < 0)
        return AVERROR(errno);
    return got == 0 ? AVERROR_EOF : static_cast<int>(got);
}

std::int64_t seek_file(void* opaque, std::int64_t offset, int whence)
{
    auto& impl = *static_cast<MediaFile::Impl*>(opaque);
    if (whence & AVSEEK_SIZE)
        return impl.file_size;
    const off_t position = ::lseek(impl.fd, static_cast<off_t>(offset), whence & ~AVSEEK_FORCE);
    return position < 0 ? AVERROR(errno) : position;
}

// A container that names other files or addresses (playlists, references)
// gets none of them opened.
int refuse_nested_open(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**)
{
    return AVERROR(EPERM);
}

Error system_error(const std::string& what)
{
    const int code = errno;
    return Error { code, what + ": " + std::strerror(code) };
}

}

MediaFile::Impl::~Impl()
{
    if (format)
        avformat_close_input(&format);
    if (io) {
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
    if (fd >= 0)
        ::close(fd);
}

namespace backend {

Error media_error(const MediaFile::Impl& impl, const std::string& what, int averror)
{
    if (impl.timed_out())
        return Error { ETIMEDOUT, what + ": the time for the file ran out" };
    char text[AV_ERROR_MAX_STRING_SIZE] {};
    av_strerror(averror, text, sizeof text);
    return Error { averror < 0 && averror > -4096 ? -averror : 0, what + ": " + text };
}

}

Result<MediaFile> MediaFile::open(const std::string& path, std::chrono::steady_clock::time_point deadline)
{
    quieten_ffmpeg();
    auto impl = std::make_unique<Impl>();
    impl->deadline = deadline;
    // Non-blocking, so that a named pipe cannot hold the open.
    impl->fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (impl->fd < 0)
        return system_error("cannot open " + path);
    struct stat status {};
    if (::fstat(impl->fd, &status) != 0)
        return system_error("cannot read " + path);
    if (!S_ISREG(status.st_mode))
        return Error { EINVAL, path + " is not a file" };
    impl->file_size = status.st_size;

    auto* buffer = static_cast<std::uint8_t*>(av_malloc(io_buffer_size));
    if (!buffer)
        return Error { ENOMEM, "no memory to read " + path };
    impl->io = avio_alloc_context(buffer, io_buffer_size, 0, impl.get(), read_file, nullptr, seek_file);
    if (!impl->io) {
        av_free(buffer);
        return Error { ENOMEM, "no memory to read " + path };
    }
    impl->format = avformat_alloc_context();
    if (!impl->format)
        return Error { ENOMEM, "no memory to read " + path };
    impl->format->pb = impl->io;
    impl->format->flags |= AVFMT_FLAG_CUSTOM_IO;
    impl->format->interrupt_callback = { interrupt_when_late, impl.get() };
    impl->format->io_open = refuse_nested_open;
    // Containers that open what they name in a context of their own (a
    // concat list) find no protocol allowed.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "none", 0);
    const int opened = avformat_open_input(&impl->format, path.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) {
        impl->format = nullptr;   // freed by the failed open
        return backend::media_error(*impl, "not a media file: " + path, opened);
    }
    if (const int result = avformat_find_stream_info(impl->format, nullptr); result < 0)
        return backend::media_error(*impl, "cannot read the streams of " + path, result);
    backend::probe_media(*impl);
    if (impl->video_stream < 0 && impl->audio_stream < 0)
        return Error { EINVAL, "neither picture nor sound in " + path };
    return MediaFile(std::move(impl));
}

MediaFile::MediaFile(std::unique_ptr<Impl> impl)
    : m_impl(std::move(impl))
{
}

MediaFile::MediaFile(MediaFile&& other) noexcept = default;
MediaFile& MediaFile::operator=(MediaFile&& other) noexcept = default;
MediaFile::~MediaFile() = default;

const MediaInfo& MediaFile::info() const
{
    return m_impl->info;
}

Result<RgbImage> MediaFile::keyframe_before(double seconds, int width, int height)
{
    if (m_impl->video_stream < 0)
        return Error { EINVAL, "no picture to take a frame of" };
    const double wanted = std::max(seconds, 0.0);
    auto frame = backend::decode_frame(*m_impl, m_impl->video_stream, wanted, true);
    // A seek that lands past the only keyframe before the time finds no
    // keyframe to decode: the frames from the start lead up to it.
    if (!frame && !m_impl->timed_out())
        frame = backend::decode_from_start(*m_impl, m_impl->video_stream, wanted);
    if (!frame)
        return frame.error();
    return backend::to_rgb(*frame.value(), width, height, m_impl->rotation);
}

Result<RgbImage> MediaFile::cover(int width, int height)
{
    if (m_impl->cover_stream < 0)
        return Error { EINVAL, "no cover" };
    if (m_impl->format->streams[m_impl->cover_stream]->attached_pic.size > max_cover_bytes)
        return Error { EFBIG, "the cover is too large" };
    auto frame = backend::decode_frame(*m_impl, m_impl->cover_stream, std::nullopt, false);
    if (!frame)
        return frame.error();
    return backend::to_rgb(*frame.value(), width, height, 0);
}

int MediaFile::cover_width() const
{
    return m_impl->cover_stream < 0 ? 0 : m_impl->format->streams[m_impl->cover_stream]->codecpar->width;
}

int MediaFile::cover_height() const
{
    return m_impl->cover_stream < 0 ? 0 : m_impl->format->streams[m_impl->cover_stream]->codecpar->height;
}

bool MediaFile::audio_decodes()
{
    return m_impl->audio_stream >= 0 && backend::decode_frame(*m_impl, m_impl->audio_stream, 0.0, false).ok();
}

}
