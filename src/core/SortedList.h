#pragma once

#include "core/SortedItem.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace movarn::core {

class HierarchyStream;

// An ordered set of texts (SortedItem entries), compared without regard to
// letter case (fw::text::compare_ci): the vocabulary of authors, albums,
// genres and tags of a library, and a plain sorted set elsewhere. Besides
// look-up and insertion it completes typed text, measures its widest entry
// for a completion menu, drops values no video uses, and reads and writes
// itself as the content of one chunk.
//
// Stored content of the chunk, big-endian: Int32 format (1), Int32 count N,
// N times { Int32 0, Int32 0, Int32 text count K, K times { Int32 0,
// String } }, Int32 previous_content_width, Double time of saving. The last
// two fields may be missing.
class SortedList final {
public:
    std::vector<SortedItemRef> items;
    bool read_from_file { false };
    // The entry last added or found by add_record; favoured by completion.
    SortedItemRef last_item_ref;
    // Results of generate_autocomplete; valid until the list changes.
    std::int32_t autocomplete_best_match_index { 0 };
    std::int32_t autocomplete_first_match_index { 0 };
    std::int32_t autocomplete_num_matches { 0 };
    // The width cache of calculate_new_content_width; 0 means "measure again".
    std::int32_t cached_content_width { 0 };
    std::int32_t cached_text_size { 0 };
    bool cached_bold { false };
    // The completion menu width the metadata fields last used, stored with the list.
    std::int32_t previous_content_width { 0 };

    // Adds the text unless an entry equals it (letter case aside); position
    // receives the entry's position, -1 for an empty text (nothing changes).
    void add_record(std::string_view text, std::int32_t& position);
    // Whether an entry equals the text; position receives where it stands or
    // would be inserted.
    [[nodiscard]] bool record_exists(std::string_view text, std::int32_t& position) const;
    void clear();
    // Replaces the entries with those stored in the current chunk, in stored
    // order. Raises StringBinaryStreamException when the data ends early or
    // a count cannot fit in what is left of the chunk. Answers true.
    bool read_from(HierarchyStream& stream);
    // Writes the content into the open chunk (the caller pushes and pops it).
    void save_to(HierarchyStream& stream) const;
    // Stable merge sort by the list order; duplicates stay.
    void sort_records();
    // Sets the autocomplete_ results for the typed text.
    void generate_autocomplete(std::string_view typed);
    // The width in pixels of the widest entry (at least 1), through
    // text_width_measure(); cached until the entries change.
    std::int32_t calculate_new_content_width(std::int32_t text_size, bool bold);
    // Removes the entries that no video of the row refers to. Row is the
    // sidebar row type of the data model: its itemMovs hold videos whose
    // author_item, album_item, genre_item and keyword_items link to entries
    // of the row's sorted_authors, sorted_albums, sorted_genres and
    // sorted_keywords. Given a row that does not own this list, every entry
    // goes. Indexes are not renumbered (update_index_values does that).
    template<typename Row>
    void clear_unused(const Row& row);
    void update_index_values();
    void clear_flags();

private:
    template<typename List>
    [[nodiscard]] bool is_this_list(const List& list) const;
    void mark_all_unused();
    void remove_unused();
};

template<typename List>
bool SortedList::is_this_list(const List& list) const
{
    if constexpr (std::is_same_v<std::remove_cvref_t<List>, SortedList>)
        return &list == this;
    else
        return std::to_address(list) == this;
}

template<typename Row>
void SortedList::clear_unused(const Row& row)
{
    mark_all_unused();
    const auto mark = [](const auto& link) {
        if (link)
            link->used = true;
    };
    const bool authors = is_this_list(row.sorted_authors);
    const bool albums = is_this_list(row.sorted_albums);
    const bool genres = is_this_list(row.sorted_genres);
    const bool keywords = is_this_list(row.sorted_keywords);
    for (const auto& movie : row.itemMovs) {
        if (!movie)
            continue;
        if (authors)
            mark(movie->author_item);
        if (albums)
            mark(movie->album_item);
        if (genres)
            mark(movie->genre_item);
        if (keywords) {
            for (const auto& keyword : movie->keyword_items)
                mark(keyword);
        }
    }
    remove_unused();
}

}
