#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The status line under the browser: what the shown row holds, what the
// search found, or how far a shared playlist has arrived.
namespace movarn::ui::status_line {

struct Inputs {
    // A shared playlist of another computer still arriving: the videos
    // received so far of those announced.
    bool loading { false };
    std::size_t received { 0 };
    std::size_t announced { 0 };
    std::string search;   // empty for no search
    std::size_t found { 0 };   // the videos shown while searching
    std::string playlist_size;   // "No videos", "1 video", "3 videos"
    double playlist_length { 0 };   // seconds
};

[[nodiscard]] std::string compose(const Inputs& inputs);

// Whether the text counts videos: not while a playlist arrives, nor for
// "No videos found" and "No videos available".
[[nodiscard]] bool shows_count(std::string_view text);

}
