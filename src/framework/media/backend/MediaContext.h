#pragma once

// The FFmpeg state of one open media file, shared by the parts of
// MediaFile that probe and decode it.

#include "framework/media/MediaFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <chrono>
#include <cstdint>

namespace fw {

struct MediaFile::Impl {
    Impl() = default;
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    [[nodiscard]] bool timed_out() const { return std::chrono::steady_clock::now() >= deadline; }

    int fd { -1 };
    std::int64_t file_size { 0 };
    std::chrono::steady_clock::time_point deadline;
    AVIOContext* io { nullptr };            // reads fd; nothing else is ever opened
    AVFormatContext* format { nullptr };
    int video_stream { -1 };
    int audio_stream { -1 };
    int cover_stream { -1 };
    int rotation { 0 };                      // clockwise: 0, 90, 180 or 270
    MediaInfo info;
};

namespace backend {

// What the probe reads from an opened file into impl.info and impl.rotation.
void probe_media(MediaFile::Impl& impl);

// The error of an FFmpeg call; ETIMEDOUT once the deadline has passed.
[[nodiscard]] Error media_error(const MediaFile::Impl& impl, const std::string& what, int averror);

}

}
