#pragma once

#include "library/MovieFormat.h"

#include <string>
#include <vector>

namespace movarn::Variables {

// The known movie formats, filled at start-up by LoadMovieFormats and
// then only read. An entry's position is its index in every library's
// format_enabled and formats text, and libraries store their choice by
// position: the order is stored data, and new formats only ever go at the end.
extern std::vector<library::MovieFormat> movie_formats;

// The formats text of a library that takes every known format: one "1" per
// entry of movie_formats.
[[nodiscard]] std::string LibraryData_formats_default_build();

}

namespace movarn::library {

// Fills Variables::movie_formats with the program's 19 movie formats, in
// their stored order, replacing what it held. Called by the start-up window,
// after the preferences' version test and before the main window opens.
void LoadMovieFormats();

}
