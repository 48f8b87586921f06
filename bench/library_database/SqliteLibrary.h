#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace movarn::bench {

// One video as a flat row: what a program keeping its library in SQLite
// would store, with the author, album, genre and tags as text.
struct VideoRow {
    std::int64_t holder { 0 };   // 0 library, 1 Trash
    std::string name, display_name, url, notes, author, album, genre, keywords, path;
    std::string alias;
    std::int64_t date { 0 }, date_added { 0 }, last_played { 0 }, hash { 0 };
    double size { 0 }, time { 0 }, bookmark { 0 };
    std::int64_t width { 0 }, height { 0 }, rating { 0 }, type { 0 }, batch { 0 }, rotate { 0 }, sound_track { 0 },
        play_count { 0 };
    bool is_protected { false }, online_bookmark { false }, webloc_exists { false }, missing { false },
        unsupported { false };
};

// The videos of the library row and the Trash of Variables::state().
[[nodiscard]] std::vector<VideoRow> rows_of_current_library();

// Writes the rows into a new database file, one transaction of prepared inserts.
void write_sqlite(const std::string& path, const std::vector<VideoRow>& rows);
// Reads every row back (SELECT *) into structs.
[[nodiscard]] std::vector<VideoRow> read_sqlite(const std::string& path);

}
