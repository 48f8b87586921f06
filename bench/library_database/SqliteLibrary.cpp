#include "SqliteLibrary.h"

#include "framework/base/Saturate.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/ModelState.h"

#include <sqlite3.h>

#include <stdexcept>

namespace movarn::bench {

namespace {

constexpr const char* kSchema = "CREATE TABLE videos (id INTEGER PRIMARY KEY, holder INTEGER, name TEXT, display_name TEXT,"
                                " url TEXT, notes TEXT, author TEXT, album TEXT, genre TEXT, keywords TEXT, path TEXT,"
                                " alias BLOB, date INTEGER, date_added INTEGER, last_played INTEGER, hash INTEGER,"
                                " size REAL, time REAL, bookmark REAL, width INTEGER, height INTEGER, rating INTEGER,"
                                " type INTEGER, batch INTEGER, rotate INTEGER, sound_track INTEGER, play_count INTEGER,"
                                " is_protected INTEGER, online_bookmark INTEGER, webloc_exists INTEGER, missing INTEGER,"
                                " unsupported INTEGER)";
constexpr const char* kInsert = "INSERT INTO videos VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
                                " ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

void check(int result, sqlite3* db)
{
    if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW)
        throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db));
}

VideoRow row_of(const model::MovieObject& movie, std::int64_t holder)
{
    VideoRow row;
    row.holder = holder;
    row.name = movie.name;
    row.display_name = movie.display_name;
    row.url = movie.url;
    row.notes = movie.notes;
    row.author = movie.author();
    row.album = movie.album();
    row.genre = movie.genre();
    row.keywords = movie.keywordString();
    if (!movie.locations.empty()) {
        row.path = movie.locations.front().path;
        const auto alias = movie.locations.front().alias.bytes();
        row.alias.assign(alias.begin(), alias.end());
    }
    row.date = fw::saturating_cast<std::int64_t>(movie.date);
    row.date_added = fw::saturating_cast<std::int64_t>(movie.date_added);
    row.last_played = fw::saturating_cast<std::int64_t>(movie.last_played_time);
    row.hash = static_cast<std::int64_t>(movie.hash);
    row.size = movie.size;
    row.time = movie.time;
    row.bookmark = movie.bookmark_time;
    row.width = movie.width;
    row.height = movie.height;
    row.rating = movie.rating;
    row.type = movie.type;
    row.batch = movie.batchImportNum;
    row.rotate = movie.rotate;
    row.sound_track = movie.sound_track_index;
    row.play_count = movie.play_count;
    row.is_protected = movie.is_protected;
    row.online_bookmark = movie.online_bookmark;
    row.webloc_exists = movie.webloc_exists;
    row.missing = movie.missing;
    row.unsupported = movie.unsupported;
    return row;
}

std::string text_column(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

}

std::vector<VideoRow> rows_of_current_library()
{
    const auto& rows = Variables::state().MovieData;
    std::vector<VideoRow> videos;
    for (const auto& movie : rows.front()->itemMovs)
        videos.push_back(row_of(*movie, 0));
    for (const auto& movie : rows.back()->itemMovs)
        videos.push_back(row_of(*movie, 1));
    return videos;
}

void write_sqlite(const std::string& path, const std::vector<VideoRow>& rows)
{
    sqlite3* db = nullptr;
    check(sqlite3_open(path.c_str(), &db), db);
    check(sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr), db);
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt* insert = nullptr;
    check(sqlite3_prepare_v2(db, kInsert, -1, &insert, nullptr), db);
    for (const VideoRow& row : rows) {
        int column = 1;
        sqlite3_bind_int64(insert, column++, row.holder);
        for (const std::string* text : { &row.name, &row.display_name, &row.url, &row.notes, &row.author, &row.album,
                 &row.genre, &row.keywords, &row.path })
            sqlite3_bind_text(insert, column++, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
        sqlite3_bind_blob(insert, column++, row.alias.data(), static_cast<int>(row.alias.size()), SQLITE_STATIC);
        for (const std::int64_t value : { row.date, row.date_added, row.last_played, row.hash })
            sqlite3_bind_int64(insert, column++, value);
        for (const double value : { row.size, row.time, row.bookmark })
            sqlite3_bind_double(insert, column++, value);
        for (const std::int64_t value : { row.width, row.height, row.rating, row.type, row.batch, row.rotate,
                 row.sound_track, row.play_count })
            sqlite3_bind_int64(insert, column++, value);
        for (const bool flag : { row.is_protected, row.online_bookmark, row.webloc_exists, row.missing, row.unsupported })
            sqlite3_bind_int(insert, column++, flag ? 1 : 0);
        check(sqlite3_step(insert), db);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}

std::vector<VideoRow> read_sqlite(const std::string& path)
{
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), db);
    sqlite3_stmt* select = nullptr;
    check(sqlite3_prepare_v2(db, "SELECT * FROM videos", -1, &select, nullptr), db);
    std::vector<VideoRow> rows;
    while (sqlite3_step(select) == SQLITE_ROW) {
        VideoRow& row = rows.emplace_back();
        int column = 1;
        row.holder = sqlite3_column_int64(select, column++);
        for (std::string* text : { &row.name, &row.display_name, &row.url, &row.notes, &row.author, &row.album,
                 &row.genre, &row.keywords, &row.path })
            *text = text_column(select, column++);
        const auto* alias = static_cast<const char*>(sqlite3_column_blob(select, column));
        row.alias.assign(alias ? alias : "", static_cast<std::size_t>(sqlite3_column_bytes(select, column)));
        ++column;
        for (std::int64_t* value : { &row.date, &row.date_added, &row.last_played, &row.hash })
            *value = sqlite3_column_int64(select, column++);
        for (double* value : { &row.size, &row.time, &row.bookmark })
            *value = sqlite3_column_double(select, column++);
        for (std::int64_t* value : { &row.width, &row.height, &row.rating, &row.type, &row.batch, &row.rotate,
                 &row.sound_track, &row.play_count })
            *value = sqlite3_column_int64(select, column++);
        for (bool* flag : { &row.is_protected, &row.online_bookmark, &row.webloc_exists, &row.missing, &row.unsupported })
            *flag = sqlite3_column_int(select, column++) != 0;
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}

}
