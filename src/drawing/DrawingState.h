#pragma once

#include "framework/gui/Picture.h"

namespace movarn::Variables {

// The program-wide pictures of the drawing helpers, each with its one home
// here: reached through drawing(), one instance in the program context.
struct DrawingState {
    // The picture last given to GenerateReflectionPic (nil for none).
    fw::Picture ReflectionPicCover;
    // That cover scaled to fit 500 x 500, mirrored top to bottom, with a mask
    // that fades from grey 150 to invisible over its first 133 rows.
    fw::Picture ReflectionPic;
    // The missing-cover picture of the overlay video, made on first need.
    fw::Picture FrontRowMissingCoverImage;
};

[[nodiscard]] DrawingState& drawing();

}
