#include "SqliteLibrary.h"

#include "core/SortedList.h"
#include "framework/base/Saturate.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/ModelState.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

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

core::SortedItemRef entry_of(core::SortedList& list, std::string_view text)
{
    std::int32_t position = -1;
    list.add_record(text, position);
    return position >= 0 ? list.items[static_cast<std::size_t>(position)] : nullptr;
}

// The video a row describes, its values linked to the holder's lists.
std::shared_ptr<model::MovieObject> video_of(const VideoRow& row, model::MovieDatabase& holder)
{
    auto movie = std::make_shared<model::MovieObject>();
    movie->name = row.name;
    movie->display_name = row.display_name;
    movie->url = row.url;
    movie->notes = row.notes;
    movie->author_item = entry_of(*holder.sorted_authors, row.author);
    movie->album_item = entry_of(*holder.sorted_albums, row.album);
    movie->genre_item = entry_of(*holder.sorted_genres, row.genre);
    for (std::size_t start = 0; start < row.keywords.size();) {
        const std::size_t end = std::min(row.keywords.find(", ", start), row.keywords.size());
        if (auto tag = entry_of(*holder.sorted_keywords, std::string_view(row.keywords).substr(start, end - start)))
            movie->keyword_items.push_back(std::move(tag));
        start = end + 2;
    }
    if (!row.path.empty() || !row.alias.empty()) {
        model::FileLocation location;
        location.path = row.path;
        if (!row.alias.empty()) {
            location.alias = fw::MemoryBlock(static_cast<std::int64_t>(row.alias.size()));
            location.alias.SetStringValue(0, row.alias);
        }
        movie->locations.push_back(std::move(location));
    }
    movie->date = static_cast<double>(row.date);
    movie->date_added = static_cast<double>(row.date_added);
    movie->last_played_time = static_cast<double>(row.last_played);
    movie->hash = static_cast<std::uint64_t>(row.hash);
    movie->size = row.size;
    movie->time = row.time;
    movie->bookmark_time = row.bookmark;
    movie->width = static_cast<std::int32_t>(row.width);
    movie->height = static_cast<std::int32_t>(row.height);
    movie->rating = static_cast<std::int32_t>(row.rating);
    movie->type = static_cast<std::int32_t>(row.type);
    movie->batchImportNum = static_cast<std::int32_t>(row.batch);
    movie->rotate = static_cast<std::int32_t>(row.rotate);
    movie->sound_track_index = static_cast<std::int32_t>(row.sound_track);
    movie->play_count = static_cast<std::int32_t>(row.play_count);
    movie->is_protected = row.is_protected;
    movie->online_bookmark = row.online_bookmark;
    movie->webloc_exists = row.webloc_exists;
    movie->missing = row.missing;
    movie->unsupported = row.unsupported;
    return movie;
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

void write_sqlite(const std::string& path, const SqliteModes& modes)
{
    const std::vector<VideoRow> rows = rows_of_current_library();
    sqlite3* db = nullptr;
    check(sqlite3_open(path.c_str(), &db), db);
    check(sqlite3_exec(db, (std::string("PRAGMA journal_mode=") + modes.journal_mode).c_str(), nullptr, nullptr, nullptr), db);
    check(sqlite3_exec(db, (std::string("PRAGMA synchronous=") + modes.synchronous).c_str(), nullptr, nullptr, nullptr), db);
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

std::size_t read_sqlite_into_library(const std::string& path)
{
    const auto& holders = Variables::state().MovieData;
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), db);
    sqlite3_stmt* select = nullptr;
    check(sqlite3_prepare_v2(db, "SELECT * FROM videos", -1, &select, nullptr), db);
    std::size_t count = 0;
    VideoRow row;
    while (sqlite3_step(select) == SQLITE_ROW) {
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
        model::MovieDatabase& holder = row.holder == 0 ? *holders.front() : *holders.back();
        holder.itemNums.push_back(static_cast<std::int32_t>(holder.itemMovs.size()));
        holder.itemMovs.push_back(video_of(row, holder));
        ++count;
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return count;
}

}
