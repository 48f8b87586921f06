#include "framework/media/backend/FrameDecode.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace fw::backend {

namespace {

// Packets read after a seek before giving up on a picture.
constexpr int max_packets_per_frame = 4'000;
// Rows of the scaler's output are padded for its vector instructions.
constexpr int row_alignment = 64;

struct CodecDeleter {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct PacketDeleter {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScalerDeleter {
    void operator()(SwsContext* context) const { sws_freeContext(context); }
};

Result<std::unique_ptr<AVCodecContext, CodecDeleter>> open_decoder(const MediaFile::Impl& impl,
    const AVStream& stream, bool keyframes_only)
{
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec)
        return Error { ENOSYS, "no decoder for the stream" };
    std::unique_ptr<AVCodecContext, CodecDeleter> context(avcodec_alloc_context3(codec));
    if (!context)
        return Error { ENOMEM, "no memory for a decoder" };
    if (const int result = avcodec_parameters_to_context(context.get(), stream.codecpar); result < 0)
        return media_error(impl, "bad stream parameters", result);
    // One picture is wanted: threads would only add start-up work.
    context->thread_count = 1;
    context->max_pixels = static_cast<std::int64_t>(MediaFile::max_picture_side) * MediaFile::max_picture_side / 4;
    if (keyframes_only)
        context->skip_frame = AVDISCARD_NONKEY;
    if (const int result = avcodec_open2(context.get(), codec, nullptr); result < 0)
        return media_error(impl, "cannot open the decoder", result);
    return context;
}

Result<void> seek_before(MediaFile::Impl& impl, const AVStream& stream, double seconds)
{
    std::int64_t target = static_cast<std::int64_t>(seconds / av_q2d(stream.time_base));
    if (stream.start_time != AV_NOPTS_VALUE)
        target += stream.start_time;
    if (const int result = av_seek_frame(impl.format, stream.index, target, AVSEEK_FLAG_BACKWARD); result < 0)
        return media_error(impl, "cannot seek", result);
    return {};
}

// Feeds a decoder the packets of one stream, a frame at a time, within the
// file's deadline and a bounded number of packets.
class FrameReader {
public:
    FrameReader(MediaFile::Impl& impl, AVCodecContext& codec, int stream_index)
        : m_impl(impl)
        , m_codec(codec)
        , m_stream_index(stream_index)
    {
    }

    // True with the next frame in frame, false at the end of the stream.
    Result<bool> next(AVFrame& frame)
    {
        if (!m_packet)
            return Error { ENOMEM, "no memory for decoding" };
        for (; m_packets_left > 0; --m_packets_left) {
            if (m_impl.timed_out())
                return media_error(m_impl, "cannot decode a picture", AVERROR_EXIT);
            const int received = avcodec_receive_frame(&m_codec, &frame);
            if (received == 0)
                return true;
            if (received == AVERROR_EOF)
                return false;
            if (received != AVERROR(EAGAIN))
                return media_error(m_impl, "cannot decode a picture", received);
            if (m_draining)
                return false;
            const int read = av_read_frame(m_impl.format, m_packet.get());
            if (read < 0) {
                if (read == AVERROR_EXIT)
                    return media_error(m_impl, "cannot read", read);
                m_draining = true;
                avcodec_send_packet(&m_codec, nullptr);
                continue;
            }
            if (m_packet->stream_index == m_stream_index)
                avcodec_send_packet(&m_codec, m_packet.get());
            av_packet_unref(m_packet.get());
        }
        return false;
    }

private:
    MediaFile::Impl& m_impl;
    AVCodecContext& m_codec;
    int m_stream_index;
    std::unique_ptr<AVPacket, PacketDeleter> m_packet { av_packet_alloc() };
    bool m_draining { false };
    int m_packets_left { max_packets_per_frame };
};

// Turns the packed RGB pixels clockwise by a quarter, half or three
// quarters.
RgbImage rotated(const RgbImage& image, int rotation)
{
    if (rotation == 0)
        return image;
    const int w = image.width;
    const int h = image.height;
    RgbImage turned;
    turned.width = rotation == 180 ? w : h;
    turned.height = rotation == 180 ? h : w;
    turned.pixels.resize(image.pixels.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int tx = 0;
            int ty = 0;
            if (rotation == 90) {
                tx = h - 1 - y;
                ty = x;
            } else if (rotation == 180) {
                tx = w - 1 - x;
                ty = h - 1 - y;
            } else {
                tx = y;
                ty = w - 1 - x;
            }
            std::memcpy(&turned.pixels[(static_cast<std::size_t>(ty) * turned.width + tx) * 3],
                &image.pixels[(static_cast<std::size_t>(y) * w + x) * 3], 3);
        }
    }
    return turned;
}

}

Result<FramePtr> decode_frame(MediaFile::Impl& impl, int stream_index, std::optional<double> seconds, bool keyframes_only)
{
    const AVStream& stream = *impl.format->streams[stream_index];
    auto decoder = open_decoder(impl, stream, keyframes_only);
    if (!decoder)
        return decoder.error();
    AVCodecContext& codec = *decoder.value();
    FramePtr frame(av_frame_alloc());
    if (!frame)
        return Error { ENOMEM, "no memory for decoding" };

    if (stream.disposition & AV_DISPOSITION_ATTACHED_PIC) {
        if (const int result = avcodec_send_packet(&codec, &stream.attached_pic); result < 0)
            return media_error(impl, "cannot decode the cover", result);
        avcodec_send_packet(&codec, nullptr);
        if (const int result = avcodec_receive_frame(&codec, frame.get()); result < 0)
            return media_error(impl, "cannot decode the cover", result);
        return frame;
    }

    if (seconds) {
        if (auto sought = seek_before(impl, stream, *seconds); !sought)
            return sought.error();
    }
    FrameReader reader(impl, codec, stream_index);
    auto got = reader.next(*frame);
    if (!got)
        return got.error();
    if (got.value())
        return frame;
    return media_error(impl, "no picture decodes", AVERROR_INVALIDDATA);
}

Result<FramePtr> decode_from_start(MediaFile::Impl& impl, int stream_index, double seconds)
{
    const AVStream& stream = *impl.format->streams[stream_index];
    auto decoder = open_decoder(impl, stream, false);
    if (!decoder)
        return decoder.error();
    FramePtr frame(av_frame_alloc());
    if (!frame)
        return Error { ENOMEM, "no memory for decoding" };
    const std::int64_t start = stream.start_time != AV_NOPTS_VALUE ? stream.start_time : 0;
    const std::int64_t wanted = start + static_cast<std::int64_t>(seconds / av_q2d(stream.time_base));
    if (const int result = avformat_seek_file(impl.format, stream_index, INT64_MIN, start, start, AVSEEK_FLAG_BACKWARD);
        result < 0)
        return media_error(impl, "cannot seek", result);

    FrameReader reader(impl, *decoder.value(), stream_index);
    FramePtr kept;
    for (;;) {
        auto got = reader.next(*frame);
        if (!got)
            return got.error();
        if (!got.value())
            break;
        const std::int64_t shown = frame->best_effort_timestamp;
        if (kept && shown != AV_NOPTS_VALUE && shown > wanted)
            return kept;
        kept.reset(av_frame_clone(frame.get()));
        if (!kept)
            return Error { ENOMEM, "no memory for decoding" };
        av_frame_unref(frame.get());
        if (shown != AV_NOPTS_VALUE && shown >= wanted)
            return kept;
    }
    if (kept)
        return kept;
    return media_error(impl, "no picture decodes", AVERROR_INVALIDDATA);
}

Result<RgbImage> to_rgb(const AVFrame& frame, int width, int height, int rotation)
{
    if (frame.width <= 0 || frame.height <= 0 || frame.width > MediaFile::max_picture_side
        || frame.height > MediaFile::max_picture_side)
        return Error { EINVAL, "the picture has no usable size" };
    width = std::clamp(width, 1, MediaFile::max_output_side);
    height = std::clamp(height, 1, MediaFile::max_output_side);
    const bool sideways = rotation % 180 != 0;
    RgbImage scaled;
    scaled.width = sideways ? height : width;
    scaled.height = sideways ? width : height;

    std::unique_ptr<SwsContext, ScalerDeleter> scaler(sws_getContext(frame.width, frame.height,
        static_cast<AVPixelFormat>(frame.format), scaled.width, scaled.height, AV_PIX_FMT_RGB24, SWS_AREA,
        nullptr, nullptr, nullptr));
    if (!scaler)
        return Error { ENOSYS, "cannot convert the picture's pixels" };
    const int stride = (scaled.width * 3 + row_alignment - 1) / row_alignment * row_alignment;
    std::vector<std::uint8_t> padded(static_cast<std::size_t>(stride) * scaled.height + row_alignment);
    std::uint8_t* planes[4] = { padded.data(), nullptr, nullptr, nullptr };
    const int strides[4] = { stride, 0, 0, 0 };
    sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);

    const auto row_bytes = static_cast<std::size_t>(scaled.width) * 3;
    scaled.pixels.resize(row_bytes * scaled.height);
    for (int y = 0; y < scaled.height; ++y)
        std::memcpy(&scaled.pixels[row_bytes * y], &padded[static_cast<std::size_t>(stride) * y], row_bytes);
    return rotated(scaled, rotation);
}

}
