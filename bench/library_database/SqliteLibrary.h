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

// How SQLite keeps a file safe, as a user of it would choose: its default
// (a rollback journal deleted after each transaction, every commit synced
// in full), or the write-ahead log with normal syncing.
struct SqliteModes {
    const char* name;
    const char* journal_mode;
    const char* synchronous;
};
inline constexpr SqliteModes kSqliteDefault { "journal=delete,sync=full", "DELETE", "FULL" };
inline constexpr SqliteModes kSqliteWal { "journal=wal,sync=normal", "WAL", "NORMAL" };

// The videos of the library row and the Trash of Variables::state().
[[nodiscard]] std::vector<VideoRow> rows_of_current_library();

// Writes the videos of the library in Variables::state() into a new
// database file in those modes: the rows made from the model, then one
// transaction of prepared inserts.
void write_sqlite(const std::string& path, const SqliteModes& modes);
// Reads every row back (SELECT *) into the library row and the Trash of
// Variables::state(), as videos with their authors, albums, genres and tags
// in the rows' lists, as a program keeping its library there would. Answers
// the number of videos read.
std::size_t read_sqlite_into_library(const std::string& path);

}
