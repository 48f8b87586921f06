#include "framework/media/backend/MediaContext.h"

#include "framework/base/Saturate.h"

extern "C" {
#include <libavutil/display.h>
#include <libavutil/encryption_info.h>
}

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace fw::backend {

namespace {

// Packets looked at for encryption: the first ones of every stream.
constexpr int packets_checked_for_encryption = 32;

std::string first_tag(const AVDictionary* tags, std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        if (const AVDictionaryEntry* entry = av_dict_get(tags, key, nullptr, 0); entry && entry->value[0] != '\0')
            return entry->value;
    }
    return {};
}

// "3/12" and "3" give 3; anything else 0.
std::int32_t track_number(const std::string& text)
{
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end != text.data() ? number : 0;
}

// Containers keep texts on the file or, as Ogg does, on a stream.
MediaTags read_tags(const AVFormatContext& format, std::initializer_list<int> streams)
{
    MediaTags tags;
    auto fill = [&](const AVDictionary* dictionary) {
        auto take = [](std::string& field, std::string value) {
            if (field.empty())
                field = std::move(value);
        };
        take(tags.title, first_tag(dictionary, { "title" }));
        take(tags.author, first_tag(dictionary, { "artist", "author", "album_artist", "composer" }));
        take(tags.album, first_tag(dictionary, { "album" }));
        take(tags.genre, first_tag(dictionary, { "genre" }));
        take(tags.notes, first_tag(dictionary, { "comment", "description" }));
        take(tags.keywords, first_tag(dictionary, { "keywords" }));
        if (tags.track == 0)
            tags.track = track_number(first_tag(dictionary, { "track" }));
    };
    fill(format.metadata);
    for (const int stream : streams) {
        if (stream >= 0)
            fill(format.streams[stream]->metadata);
    }
    return tags;
}

// Clockwise degrees the picture is turned for showing, to the nearest
// quarter turn.
int rotation_of(const AVStream& stream)
{
    const std::uint8_t* matrix = av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr);
    if (!matrix)
        return 0;
    const double counterclockwise = av_display_rotation_get(reinterpret_cast<const std::int32_t*>(matrix));
    if (!std::isfinite(counterclockwise))
        return 0;
    const long quarters = std::lround(-counterclockwise / 90.0);
    return static_cast<int>(((quarters % 4) + 4) % 4) * 90;
}

bool sane_size(int width, int height)
{
    return width > 0 && height > 0 && width <= MediaFile::max_picture_side && height <= MediaFile::max_picture_side;
}

bool has_encryption(AVFormatContext& format)
{
    for (unsigned i = 0; i < format.nb_streams; ++i) {
        if (av_stream_get_side_data(format.streams[i], AV_PKT_DATA_ENCRYPTION_INIT_INFO, nullptr))
            return true;
    }
    AVPacket* packet = av_packet_alloc();
    bool encrypted = false;
    for (int n = 0; packet && !encrypted && n < packets_checked_for_encryption; ++n) {
        if (av_read_frame(&format, packet) < 0)
            break;
        encrypted = av_packet_get_side_data(packet, AV_PKT_DATA_ENCRYPTION_INFO, nullptr) != nullptr;
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    return encrypted;
}

double length_of(const AVFormatContext& format, int stream_index)
{
    if (format.duration != AV_NOPTS_VALUE && format.duration > 0)
        return static_cast<double>(format.duration) / AV_TIME_BASE;
    if (stream_index < 0)
        return 0;
    const AVStream& stream = *format.streams[stream_index];
    if (stream.duration == AV_NOPTS_VALUE || stream.duration <= 0)
        return 0;
    return static_cast<double>(stream.duration) * av_q2d(stream.time_base);
}

}

void probe_media(MediaFile::Impl& impl)
{
    AVFormatContext& format = *impl.format;
    for (unsigned i = 0; i < format.nb_streams; ++i) {
        const AVStream& stream = *format.streams[i];
        if (stream.codecpar->codec_type != AVMEDIA_TYPE_VIDEO)
            continue;
        const bool attached = (stream.disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
        if (attached && impl.cover_stream < 0)
            impl.cover_stream = static_cast<int>(i);
        else if (!attached && impl.video_stream < 0 && sane_size(stream.codecpar->width, stream.codecpar->height))
            impl.video_stream = static_cast<int>(i);
    }
    impl.audio_stream = av_find_best_stream(&format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (impl.audio_stream < 0)
        impl.audio_stream = -1;

    MediaInfo& info = impl.info;
    info.has_audio = impl.audio_stream >= 0;
    info.has_cover = impl.cover_stream >= 0;
    info.length = length_of(format, impl.video_stream >= 0 ? impl.video_stream : impl.audio_stream);
    info.tags = read_tags(format, { impl.audio_stream, impl.video_stream });
    if (impl.video_stream >= 0) {
        AVStream& stream = *format.streams[impl.video_stream];
        double width = stream.codecpar->width;
        const AVRational aspect = av_guess_sample_aspect_ratio(&format, &stream, nullptr);
        if (aspect.num > 0 && aspect.den > 0)
            width = width * aspect.num / aspect.den;
        info.width = std::max(1, saturating_round<int>(width));
        info.height = stream.codecpar->height;
        impl.rotation = rotation_of(stream);
        if (impl.rotation % 180 != 0)
            std::swap(info.width, info.height);
    }
    info.encrypted = has_encryption(format);
}

}
