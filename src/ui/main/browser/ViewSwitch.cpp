#include "ui/main/browser/ViewSwitch.h"

#include "ui/artwork/Artwork.h"

namespace movarn::ui {

std::int32_t pressed_view_segment(int x)
{
    if (x < kViewSegmentWidth)
        return 1;
    if (x < 2 * kViewSegmentWidth)
        return 2;
    if (x < 3 * kViewSegmentWidth)
        return 3;
    return 4;
}

bool in_view_segment(std::int32_t segment, int x, int control_width)
{
    const int left = (segment - 1) * kViewSegmentWidth;
    const int right = segment == kViewSegmentCount ? control_width : left + kViewSegmentWidth;
    return x >= left && x < right;
}

std::optional<std::array<fw::Picture, kViewSegmentCount>> view_switch_pictures(
    bool active, bool player_shown, std::int32_t view_type)
{
    using namespace artwork;
    if (!active) {
        return std::array { NewViewSwitchThumbnailsDisabled(), NewViewSwitchListDisabled(),
            NewViewSwitchGalleryDisabled(), player_shown ? NewViewSwitchBackDisabled() : NewViewSwitchWatchDisabled() };
    }
    if (player_shown)
        return std::array { NewViewSwitchThumbnails(), NewViewSwitchList(), NewViewSwitchGallery(),
            NewViewSwitchBackSelected() };
    switch (view_type) {
    case 0:
        return std::array { NewViewSwitchThumbnailsSelected(), NewViewSwitchList(), NewViewSwitchGallery(),
            NewViewSwitchWatch() };
    case 1:
        return std::array { NewViewSwitchThumbnails(), NewViewSwitchListSelected(), NewViewSwitchGallery(),
            NewViewSwitchWatch() };
    case 2:
        return std::array { NewViewSwitchThumbnails(), NewViewSwitchList(), NewViewSwitchGallerySelected(),
            NewViewSwitchWatch() };
    default:
        return std::nullopt;
    }
}

std::optional<std::string> view_switch_help_tag(
    int x, int control_width, bool browser_shown, const std::string& play_tag)
{
    if (x < kViewSegmentWidth)
        return "View as thumbnails";
    if (x < 2 * kViewSegmentWidth)
        return "View as list";
    if (x < 3 * kViewSegmentWidth)
        return "View as gallery";
    if (x >= control_width)
        return std::nullopt;
    if (!browser_shown)
        return play_tag;
    if (play_tag == "Play Videos")
        return "Play these videos";
    if (play_tag == "Play Video")
        return "Play this video";
    if (play_tag == "Play Playlist")
        return "Play this playlist";
    return play_tag;
}

}
