#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace movarn::model {
class MovieObject;
}

// Which videos a search text finds.
namespace movarn::ui::search {

// The scope codes of the search bar: 0 every field, else one field.
enum Scope : std::int32_t {
    AllFields = 0,
    NameField = 1,
    AuthorField = 2,
    AlbumField = 3,
    GenreField = 4,
    TagsField = 5,
    NotesField = 6,
    LocationField = 7,
};

// The search text as the fields are compared with it: letter case ignored.
[[nodiscard]] std::string searched_form(std::string_view text);

// Whether one of the scope's fields contains the text (in searched_form):
// the name, author, album, genre, notes, the first location's path (the web
// address when the video has none) and the tags, in that order. received_tags
// takes the tag texts a shared playlist's video came with.
[[nodiscard]] bool movie_matches(const model::MovieObject& movie, const std::string& searched, std::int32_t scope,
    bool received_tags);

// Sets every video's matches_search, then every row's found_results: how
// many of its own videos match.
void test_every_video(const std::string& searched, std::int32_t scope, bool received_tags);

}
