#pragma once

#include "framework/base/Result.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fw {

// The texts a video or audio file carries about itself.
struct MediaTags {
    std::string title;
    std::string author;     // the artist, else the author, album artist or composer
    std::string album;
    std::string genre;
    std::string notes;      // the comment, else the description
    std::string keywords;
    std::int32_t track { 0 };   // the number of a "3/12" track tag; 0 without one
};

struct MediaInfo {
    double length { 0 };    // seconds
    // The picture as it is shown: its sample aspect and rotation applied.
    // 0 by 0 for a file without a picture of its own (a cover does not count).
    int width { 0 };
    int height { 0 };
    MediaTags tags;
    bool has_audio { false };
    bool has_cover { false };   // an attached picture, as audio files carry album art
    bool encrypted { false };
};

// Pixels as three bytes each (red, green, blue), rows one after the other.
struct RgbImage {
    int width { 0 };
    int height { 0 };
    std::vector<std::uint8_t> pixels;
};

// A video or audio file opened for reading. Hostile files are expected:
// only the file itself is read (a playlist or reference inside it is never
// followed), pictures larger than max_picture_side are not decoded, and
// every read gives up once the deadline has passed, answering an error
// whose code is ETIMEDOUT. Not thread-safe; one file per object.
class MediaFile final {
public:
    static constexpr int max_picture_side = 16'384;
    // Output pictures are at most this wide and high.
    static constexpr int max_output_side = 4'096;

    // Fails for what is not a regular file or not a media file FFmpeg reads.
    [[nodiscard]] static Result<MediaFile> open(const std::string& path,
        std::chrono::steady_clock::time_point deadline);

    MediaFile(MediaFile&& other) noexcept;
    MediaFile& operator=(MediaFile&& other) noexcept;
    ~MediaFile();

    [[nodiscard]] const MediaInfo& info() const;

    // The first keyframe at or before the time (seconds), scaled to width by
    // height as shown (the rotation applied). Where the seek finds none (the
    // stream's only keyframe lies before the place it lands), the picture
    // shown at that time, decoded from the start of the stream.
    [[nodiscard]] Result<RgbImage> keyframe_before(double seconds, int width, int height);
    // The attached cover picture scaled to width by height, and its own size.
    [[nodiscard]] Result<RgbImage> cover(int width, int height);
    [[nodiscard]] int cover_width() const;
    [[nodiscard]] int cover_height() const;
    // Whether a frame of the audio decodes.
    [[nodiscard]] bool audio_decodes();

    struct Impl;

private:
    explicit MediaFile(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

}
