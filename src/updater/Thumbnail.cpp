#include "updater/Thumbnail.h"

#include "core/ThumbnailBox.h"
#include "framework/files/FolderItem.h"
#include "framework/gui/Picture.h"
#include "drawing/JpegExport.h"

#include <algorithm>
#include <cerrno>
#include <numeric>

namespace movarn::updater {

namespace {

// A frame darker than this on average shows nothing worth a thumbnail.
constexpr double kBlackBrightness = 16.0;
constexpr double kFallbackFractions[] = { 0.25, 0.5 };
constexpr int kThumbnailQuality = 80;

bool is_black(const fw::RgbImage& image)
{
    return average_brightness(image) < kBlackBrightness;
}

}

double average_brightness(const fw::RgbImage& image)
{
    if (image.pixels.empty())
        return 0;
    const std::uint64_t sum = std::accumulate(image.pixels.begin(), image.pixels.end(), std::uint64_t { 0 });
    return static_cast<double>(sum) / static_cast<double>(image.pixels.size());
}

fw::Result<std::optional<fw::RgbImage>> thumbnail_picture(fw::MediaFile& media, int preview_from)
{
    const fw::MediaInfo& info = media.info();
    if (info.width == 0) {
        if (!info.has_cover)
            return std::optional<fw::RgbImage> {};
        const auto box = core::thumbnail_box(media.cover_width(), media.cover_height(), false);
        auto cover = media.cover(box.width, box.height);
        return cover ? std::optional<fw::RgbImage>(std::move(cover.value())) : std::nullopt;
    }

    const auto box = core::thumbnail_box(info.width, info.height, true);
    const double fraction = std::clamp(preview_from, 0, 100) / 100.0;
    auto chosen = media.keyframe_before(info.length * fraction, box.width, box.height);
    if (!chosen && chosen.error().code != ETIMEDOUT)
        chosen = media.keyframe_before(0, box.width, box.height);
    if (!chosen)
        return chosen.error();
    if (is_black(chosen.value())) {
        std::optional<fw::RgbImage> brightest;
        for (const double later : kFallbackFractions) {
            auto frame = media.keyframe_before(info.length * later, box.width, box.height);
            if (frame && (!brightest || average_brightness(frame.value()) > average_brightness(*brightest)))
                brightest = std::move(frame.value());
        }
        if (brightest)
            return brightest;
    }
    return std::optional<fw::RgbImage>(std::move(chosen.value()));
}

bool write_thumbnail(const fw::RgbImage& image, const fw::FolderItem& file)
{
    const fw::Picture picture = fw::Picture::FromRGB(image.width, image.height, image.pixels);
    return Variables::exportAsMovarnJPEG(file, picture, kThumbnailQuality);
}

}
