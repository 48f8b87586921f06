#pragma once

#include "framework/base/Result.h"
#include "framework/media/MediaFile.h"

#include <optional>

namespace fw {
class FolderItem;
}

namespace movarn::updater {

// The picture a video's thumbnail is made of, at the thumbnail's size: the
// keyframe before preview_from percent of the length; when that one is
// black, the brighter of the keyframes before 25 % and 50 %. A file without
// a picture of its own gives its cover, or nothing. Fails when no frame of
// the picture decodes (ETIMEDOUT when the file's time ran out).
[[nodiscard]] fw::Result<std::optional<fw::RgbImage>> thumbnail_picture(fw::MediaFile& media, int preview_from);

// Mean of the pixels' red, green and blue, 0 to 255.
[[nodiscard]] double average_brightness(const fw::RgbImage& image);

// Writes the thumbnail file (a JPEG) through the program's thumbnail writer.
bool write_thumbnail(const fw::RgbImage& image, const fw::FolderItem& file);

}
