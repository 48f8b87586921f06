#pragma once

#include "library/MovieFormats.h"

namespace movarn::test {

// Fills the movie format list for a test's lifetime, as start-up does, and
// empties it afterwards.
class LoadedMovieFormats final {
public:
    LoadedMovieFormats()
    {
        Variables::movie_formats.clear();
        library::LoadMovieFormats();
    }
    ~LoadedMovieFormats() { Variables::movie_formats.clear(); }
    LoadedMovieFormats(const LoadedMovieFormats&) = delete;
    LoadedMovieFormats& operator=(const LoadedMovieFormats&) = delete;
};

}
