#pragma once

// The rows every library starts from: the two permanent rows that a load
// makes before reading the file, and the default rows of a new library.
namespace movarn::store {

// Empties Variables::State::MovieData and puts in the library row "All
// Videos" (with a new id) and the Trash row, each with its own empty value
// lists.
void start_empty_library();

// When the sidebar holds nothing but the library row and the Trash, adds the
// default rows of a new library before the Trash: the smart playlists "Top
// Rated" and "Last Played" and, when the user keeps an iTunes, iPhoto or
// Photo Booth library in the home folder, a "Locations" folder with a smart
// playlist for each; the library row is then shared.
void add_default_rows();

}
