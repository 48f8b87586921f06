#pragma once

#include "framework/gui/Color.h"
#include "framework/gui/Picture.h"

#include <string>
#include <vector>

namespace fw {
class Graphics;
}

// The scene shown while a video is about to play and in the overlay panel:
// the current cover with its reflection on the left and, in white, the
// video's title in bold with its author and album below it; without a cover
// the texts stand centred on their own.
namespace movarn::Variables {

// What the scene asks of the player: its background colour, and the
// artwork whose shape the missing cover takes. The main window installs it
// in the program context; until then the background is black and there is
// no missing-cover artwork.
class FrontRowSceneHost {
public:
    virtual ~FrontRowSceneHost() = default;
    [[nodiscard]] virtual fw::Color PLAYBACK_COLOR() { return fw::grey(0); }
    [[nodiscard]] virtual fw::Picture FrontRowMissingCoverMask() { return {}; }
};

// What the scene shows of a video.
struct FrontRowVideo {
    std::string display_name;
    std::string name;          // the title when display_name is empty
    std::string author;
    std::string album;
    bool is_overlay_movie { false };   // the video of the main window's overlay panel
};

// One line of text: where its baseline starts, relative to the area.
struct FrontRowLine {
    std::string text;
    int size { 0 };
    bool bold { false };
    int x { 0 };
    int baseline { 0 };
};

// Where everything goes in an area of width by height, relative to the
// area's top left corner.
struct FrontRowLayout {
    int margin { 0 };
    // The scene box, 2.5 : 1, centred in the area.
    int box_left { 0 };
    int box_top { 0 };
    int box_right { 0 };
    int box_bottom { 0 };
    // The cover; its reflection hangs below it, three quarters as high.
    bool has_cover { false };
    int cover_x { 0 };
    int cover_y { 0 };
    int cover_width { 0 };
    int cover_height { 0 };
    std::vector<FrontRowLine> lines;
};

// The layout of the scene with the cover (nil: the texts alone). Texts are
// measured with core::text_width_measure() and shortened in the middle to
// the room they have; text sizes stay at least 1 however small the area.
[[nodiscard]] FrontRowLayout front_row_layout(const FrontRowVideo& movie, const fw::Picture& cover, int width, int height);

// Draws the scene of the video into the area of g. The cover is the one
// GenerateReflectionPic prepared; without one, the overlay video shows the
// missing-cover picture and any other video its texts alone. Other videos
// than the overlay's get the player's background first. Leaves g white,
// at the small text size, not bold.
void DrawFrontRowScene(fw::Graphics& g, const FrontRowVideo& movie, int left, int top, int width, int height);

}
