#pragma once

// Decoding one picture of an open media file and turning it into RGB
// pixels of a wanted size.

#include "framework/media/backend/MediaContext.h"

#include <memory>
#include <optional>

namespace fw::backend {

struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;

// The first frame the stream decodes after a seek to the keyframe at or
// before `seconds` (no seek when empty); only keyframes are decoded when
// keyframes_only is set. For an attached picture, its one packet.
[[nodiscard]] Result<FramePtr> decode_frame(MediaFile::Impl& impl, int stream_index,
    std::optional<double> seconds, bool keyframes_only);

// The picture shown at `seconds`, decoded from the start of the stream with
// every frame: for a stream whose keyframe before that time a seek does not
// reach (a camera's transport stream with one keyframe). The last frame at
// or before the time, else the first after it.
[[nodiscard]] Result<FramePtr> decode_from_start(MediaFile::Impl& impl, int stream_index, double seconds);

// The frame scaled to width by height as shown, after turning it clockwise
// by rotation degrees (0, 90, 180 or 270).
[[nodiscard]] Result<RgbImage> to_rgb(const AVFrame& frame, int width, int height, int rotation);

}
