#include "ui/main/search/SearchMatch.h"

#include "framework/runtime/Thread.h"
#include "framework/text/Text.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/SidebarRows.h"

#include <ranges>

namespace movarn::ui::search {

namespace {

bool field_contains(std::string_view field, const std::string& searched)
{
    return !field.empty() && fw::text::contains_folded(field, searched);
}

bool in_scope(std::int32_t scope, Scope field) { return scope == AllFields || scope == field; }

bool tags_contain(const model::MovieObject& movie, const std::string& searched, bool received_tags)
{
    if (received_tags) {
        for (const std::string& tag : std::views::reverse(movie.keyword_load_value)) {
            if (field_contains(tag, searched))
                return true;
        }
        return false;
    }
    for (const core::SortedItemRef& tag : std::views::reverse(movie.keyword_items)) {
        if (tag && field_contains(tag->value, searched))
            return true;
    }
    return false;
}

// A video's searched texts lie in many places: its fields, and their
// characters on the heap. The search asks for the memory of the videos a
// few steps ahead (the fields first, their characters once the fields are
// in), so that their loads overlap instead of waiting one after another.
constexpr std::size_t kFieldsAhead = 8;
constexpr std::size_t kTextsAhead = 4;

void prefetch_fields(const model::MovieObject* movie)
{
    if (!movie)
        return;
    __builtin_prefetch(&movie->display_name);
    __builtin_prefetch(&movie->notes);
    __builtin_prefetch(&movie->url);
    __builtin_prefetch(&movie->locations);
    __builtin_prefetch(&movie->keyword_items);
    __builtin_prefetch(&movie->author_item);
    __builtin_prefetch(&movie->album_item);
    __builtin_prefetch(&movie->genre_item);
    __builtin_prefetch(&movie->is_rendezvous);
}

void prefetch_texts(const model::MovieObject* movie)
{
    if (!movie)
        return;
    __builtin_prefetch(movie->display_name.data());
    __builtin_prefetch(movie->notes.data());
    __builtin_prefetch(movie->url.data());
    if (!movie->locations.empty())
        __builtin_prefetch(movie->locations.front().path.data());
    __builtin_prefetch(movie->keyword_items.data());
}

}

std::string searched_form(std::string_view text) { return fw::text::fold_case(text); }

bool movie_matches(const model::MovieObject& movie, const std::string& searched, std::int32_t scope,
    bool received_tags)
{
    if (in_scope(scope, NameField) && field_contains(movie.display_name, searched))
        return true;
    if (in_scope(scope, AuthorField) && field_contains(movie.author(), searched))
        return true;
    if (in_scope(scope, AlbumField) && field_contains(movie.album(), searched))
        return true;
    if (in_scope(scope, GenreField) && field_contains(movie.genre(), searched))
        return true;
    if (in_scope(scope, NotesField) && field_contains(movie.notes, searched))
        return true;
    if (in_scope(scope, LocationField)) {
        const std::string_view where = movie.locations.empty() ? std::string_view(movie.url)
                                                               : std::string_view(movie.locations.front().path);
        if (field_contains(where, searched))
            return true;
    }
    return in_scope(scope, TagsField) && tags_contain(movie, searched, received_tags);
}

void test_every_video(const std::string& searched, std::int32_t scope, bool received_tags)
{
    auto& rows = Variables::state().MovieData;
    for (const auto& row : std::views::reverse(rows)) {
        if (!row)
            continue;
        const auto& movies = row->itemMovs;
        for (std::size_t k = movies.size(); k-- > 0;) {
            if (k >= movies.size())
                continue;   // the list shrank while the event loop ran
            if (k >= kFieldsAhead)
                prefetch_fields(movies[k - kFieldsAhead].get());
            if (k >= kTextsAhead)
                prefetch_texts(movies[k - kTextsAhead].get());
            if (const auto& movie = movies[k])
                movie->matches_search = movie_matches(*movie, searched, scope, received_tags);
            fw::yield();
        }
    }
    for (std::size_t index = rows.size(); index-- > 0;) {
        model::MovieDatabase* row = rows[index].get();
        if (!row)
            continue;
        const std::int32_t holder_index = Variables::GetCorrectIndex(static_cast<std::int32_t>(index));
        const model::MovieDatabase* holder = holder_index >= 0 && static_cast<std::size_t>(holder_index) < rows.size()
            ? rows[static_cast<std::size_t>(holder_index)].get()
            : nullptr;
        std::int32_t found = 0;
        for (const std::int32_t number : row->itemNums) {
            if (holder && number >= 0 && static_cast<std::size_t>(number) < holder->itemMovs.size()
                && holder->itemMovs[static_cast<std::size_t>(number)]
                && holder->itemMovs[static_cast<std::size_t>(number)]->matches_search)
                ++found;
        }
        row->found_results = found;
        fw::yield();
    }
}

}
