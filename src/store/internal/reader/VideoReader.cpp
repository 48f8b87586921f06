// A holder row's 'mvdb': its video records and its value lists, and the
// links between them.
#include "core/SortedList.h"
#include "framework/time/Date.h"
#include "model/MovieObject.h"
#include "model/ModelState.h"
#include "store/internal/ChunkTags.h"
#include "store/internal/StoredCounts.h"
#include "store/internal/reader/DatabaseReader.h"

namespace movarn::store {

namespace {

// The value list property of a row for a list chunk's tag; null for other tags.
std::shared_ptr<core::SortedList>* value_list_for(model::MovieDatabase& row, std::uint32_t list_tag)
{
    switch (list_tag) {
    case tag::acr2:
        return &row.sorted_authors;
    case tag::aca2:
        return &row.sorted_albums;
    case tag::acg2:
        return &row.sorted_genres;
    case tag::ack2:
        return &row.sorted_keywords;
    default:
        return nullptr;
    }
}

// The entry at a stored position of a list, null for a position outside it
// (-2: none stored, -1: the value had no entry).
core::SortedItemRef entry_at(const std::shared_ptr<core::SortedList>& list, std::int32_t position)
{
    if (!list || position < 0 || static_cast<std::size_t>(position) >= list->items.size())
        return nullptr;
    return list->items[static_cast<std::size_t>(position)];
}

}

void DatabaseReader::read_videos_and_lists(std::int32_t count)
{
    model::MovieDatabase& row = current_row();
    for_each_stored_child(m_stream, count, [&](std::uint32_t child_tag, std::int32_t grandchildren) {
        if (child_tag == tag::moba)
            read_videos(row, grandchildren);
        else if (child_tag == tag::mdac)
            read_value_lists(row, grandchildren);
    });
    // The lists may come before or after the videos.
    link_videos(row);
}

void DatabaseReader::read_videos(model::MovieDatabase& row, std::int32_t count)
{
    const std::size_t videos = bounded_count(m_stream, count, kChunkHeaderBytes);
    auto& next_id = Variables::state().global_movie_id;
    std::vector<std::shared_ptr<model::MovieObject>> movies;
    movies.reserve(videos);
    for (std::size_t n = 0; n < videos; ++n) {
        auto movie = std::make_shared<model::MovieObject>();
        movie->id = next_id++;
        m_stream.load_movie_object(*movie, false);
        repair_dates(*movie);
        movies.push_back(std::move(movie));
    }
    row.itemMovs = std::move(movies);
}

void DatabaseReader::read_value_lists(model::MovieDatabase& row, std::int32_t count)
{
    for_each_stored_child(m_stream, count, [&](std::uint32_t child_tag, std::int32_t) {
        if (std::shared_ptr<core::SortedList>* list = value_list_for(row, child_tag)) {
            *list = std::make_shared<core::SortedList>();
            if (!(*list)->read_from(m_stream))
                throw core::StringBinaryStreamException();
        }
    });
}

void DatabaseReader::repair_dates(model::MovieObject& movie) const
{
    // A date past the limit lost its century: 2063 is 1963, 2149 is 2049.
    if (movie.date > m_date_limit) {
        fw::Date date = fw::Date::from_total_seconds(movie.date);
        const int year_in_century = (date.Year() % 100 + 100) % 100;
        date.SetYear(year_in_century < 50 ? 2000 + year_in_century : 1900 + year_in_century);
        movie.date = date.TotalSeconds();
    }
    // An online video without a usable import date takes its date, or now
    // when it has a picture size but no file yet.
    if (!movie.url.empty() && (movie.date_added == 0 || movie.date_added > m_date_limit)) {
        if ((movie.width > 0 || movie.height > 0) && movie.size == 0)
            movie.date_added = fw::Date().TotalSeconds();
        else
            movie.date_added = movie.date;
    }
}

void DatabaseReader::link_videos(model::MovieDatabase& row)
{
    // The records name their entries by position in the lists as stored.
    for (const auto& movie : row.itemMovs) {
        if (auto entry = entry_at(row.sorted_authors, movie->author_load_index))
            movie->author_item = std::move(entry);
        if (auto entry = entry_at(row.sorted_albums, movie->album_load_index))
            movie->album_item = std::move(entry);
        if (auto entry = entry_at(row.sorted_genres, movie->genre_load_index))
            movie->genre_item = std::move(entry);
        if (!row.sorted_keywords)
            continue;
        for (const std::int32_t position : movie->keyword_load_index) {
            if (auto entry = entry_at(row.sorted_keywords, position))
                movie->keyword_items.push_back(std::move(entry));
        }
    }
}

}
