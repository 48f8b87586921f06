#pragma once

#include <cstddef>
#include <cstdint>

namespace movarn::tools {

// Fills the program state (Variables::state()) with a made-up library for
// benchmarks and fuzz seeds: the library row with `videos` videos of
// realistic content (file names, colon paths with alias bytes, authors,
// albums, genres, tags, notes, dates, online addresses, play counts), a
// folder with two playlists, a smart playlist with a group and a Playlist
// rule, an automatic-style row of type 0, and the Trash holding `trashed`
// videos with put-back entries. The same seed gives the same library.
void make_synthetic_library(std::size_t videos, std::size_t trashed, std::uint32_t seed);

}
