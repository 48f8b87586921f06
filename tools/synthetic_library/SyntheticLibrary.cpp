#include "SyntheticLibrary.h"

#include "core/SortedList.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/ModelState.h"
#include "model/SidebarRows.h"

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace movarn::tools {

namespace {

constexpr std::array kFirstNames { "Anna", "Ben", "Carla", "David", "Elif", "Farid", "Greta", "Hugo", "Ines", "Jonas",
    "Kaito", "Lena", "Marco", "Nora", "Oskar", "Priya", "Quentin", "Rosa", "Sven", "Tamar" };
constexpr std::array kLastNames { "Andersen", "Bauer", "Costa", "Dubois", "Eriksson", "Fischer", "García", "Horvat",
    "Ivanova", "Jensen", "Kowalski", "López", "Müller", "Nakamura", "Okafor", "Petrov", "Rossi", "Schmidt", "Tanaka",
    "Weber", "Yilmaz", "Zhang" };
constexpr std::array kPlaces { "Rome", "Lisbon", "Kyoto", "the Alps", "Grandma's garden", "Brighton", "Oslo", "the lake",
    "Marrakesh", "Vancouver", "the office", "school", "Berlin", "the beach" };
constexpr std::array kEvents { "Holiday in", "Birthday at", "Wedding in", "Weekend in", "Concert in", "Day trip to",
    "Recital at", "Hike above", "Dinner in", "Lecture at" };
constexpr std::array kGenres { "Documentary", "Family", "Travel", "Music", "Comedy", "Drama", "Sports", "Lecture",
    "Animation", "Nature", "Vlog", "Tutorial", "Short film", "Home video", "Concert" };
constexpr std::array kTags { "kids", "summer", "winter", "drone", "4K", "favourite", "to edit", "shared", "archive",
    "grandparents", "friends", "school", "sunset", "food", "pets", "snow", "beach", "city", "night", "timelapse" };
constexpr std::array kExtensions { ".mov", ".mp4", ".m4v", ".mkv", ".avi" };
constexpr std::array kSizes { std::array { 640, 480 }, std::array { 1280, 720 }, std::array { 1920, 1080 },
    std::array { 3840, 2160 }, std::array { 720, 576 } };
constexpr std::array kNotes { "", "", "", "Recorded on the old camera; the sound drifts after ten minutes.",
    "Cut from the long version. Ask Anna for the raw files before deleting anything.",
    "Best part starts at 3:20.", "Uploaded to the family album in March." };

// Seconds on the program's date scale (since 1904) of 2000-01-01 and 2024-12-31.
constexpr double kYear2000 = 3'029'529'600.0;
constexpr double kYear2025 = 3'818'448'000.0;

template<typename Array>
const char* pick(std::mt19937& random, const Array& values)
{
    return values[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(random)];
}

core::SortedItemRef value_entry(core::SortedList& list, const std::string& value)
{
    std::int32_t position = 0;
    list.add_record(value, position);
    return list.items[static_cast<std::size_t>(position)];
}

std::shared_ptr<model::MovieObject> make_video(std::mt19937& random, std::size_t number, model::MovieDatabase& holder)
{
    auto movie = std::make_shared<model::MovieObject>();
    std::uniform_real_distribution<double> date(kYear2000, kYear2025);
    const bool online = random() % 20 == 0;

    movie->display_name = std::string(pick(random, kEvents)) + " " + pick(random, kPlaces) + " " + std::to_string(number);
    movie->name = movie->display_name + pick(random, kExtensions);
    movie->date = std::floor(date(random));
    movie->date_added = movie->date + std::floor(std::uniform_real_distribution<double>(0, 86400.0 * 400)(random));
    const auto& size = kSizes[random() % kSizes.size()];
    movie->width = size[0];
    movie->height = size[1];
    movie->time = std::floor(std::uniform_real_distribution<double>(5, 7200)(random) * 100) / 100;
    movie->size = std::floor(movie->time * movie->width * movie->height / 8);
    movie->rating = static_cast<std::int32_t>(random() % 6);
    movie->type = static_cast<std::int32_t>(random() % 40);
    movie->batchImportNum = static_cast<std::int32_t>(random() % 50);
    movie->notes = pick(random, kNotes);
    movie->hash = (static_cast<std::uint64_t>(random()) << 32) | random();
    movie->missing = random() % 50 == 0;
    movie->rotate = random() % 30 == 0 ? 1 : 0;
    if (online) {
        movie->url = "https://video.example.com/watch?v=" + std::to_string(random());
    } else {
        model::FileLocation location;
        location.path = std::string("Macintosh HD:Users:") + pick(random, kFirstNames) + ":Movies:" + pick(random, kPlaces)
            + ":" + movie->name;
        location.alias = fw::MemoryBlock(150 + random() % 100);
        for (std::uint8_t& byte : location.alias.mutable_bytes())
            byte = static_cast<std::uint8_t>(random());
        movie->locations.push_back(std::move(location));
    }

    movie->author_item = value_entry(*holder.sorted_authors,
        std::string(pick(random, kFirstNames)) + " " + pick(random, kLastNames));
    if (random() % 3 != 0)
        movie->album_item = value_entry(*holder.sorted_albums, std::string(pick(random, kPlaces)) + " " + std::to_string(2000 + random() % 25));
    movie->genre_item = value_entry(*holder.sorted_genres, pick(random, kGenres));
    for (std::uint32_t n = random() % 4; n > 0; --n)
        movie->keyword_items.push_back(value_entry(*holder.sorted_keywords, pick(random, kTags)));
    if (random() % 3 == 0) {
        movie->play_count = static_cast<std::int32_t>(1 + random() % 20);
        movie->last_played_time = std::floor(date(random));
        movie->bookmark_time = std::floor(movie->time * (random() % 100)) / 100;
    }
    return movie;
}

std::shared_ptr<model::MovieDatabase> add_row(const std::string& name, std::int32_t type, std::int32_t parent)
{
    auto row = std::make_shared<model::MovieDatabase>(false);
    row->name = name;
    row->type = type;
    row->parent = parent;
    row->id = Variables::GetNewPlaylistID();
    auto& rows = Variables::state().MovieData;
    rows.insert(rows.end() - 1, row);
    return row;
}

}

void make_synthetic_library(std::size_t videos, std::size_t trashed, std::uint32_t seed)
{
    std::mt19937 random(seed);
    auto& globals = Variables::state();
    globals.VersionNumber = 7.02;
    globals.globalBatchImportNum = 49;

    auto library = std::make_shared<model::MovieDatabase>(true);
    library->type = 3;
    library->name = "All Videos";
    library->id = Variables::GetNewPlaylistID();
    auto trash = std::make_shared<model::MovieDatabase>(true);
    trash->type = 1;
    trash->name = "Trash";
    trash->IsTrash = true;
    trash->id = Variables::GetNewPlaylistID();
    globals.MovieData = { library, trash };

    library->itemMovs.reserve(videos);
    for (std::size_t n = 0; n < videos; ++n)
        library->itemMovs.push_back(make_video(random, n, *library));
    for (std::size_t n = 0; n < videos; ++n)
        library->itemNums.push_back(static_cast<std::int32_t>(n));

    auto folder = add_row("Projects", 3, 0);
    folder->expanded = true;
    auto holidays = add_row("Holidays", 1, 2);
    auto family = add_row("Family", 1, 2);
    for (std::size_t n = 0; n < videos; ++n) {
        if (random() % 10 == 0)
            holidays->itemNums.push_back(static_cast<std::int32_t>(n));
        if (random() % 25 == 0)
            family->itemNums.push_back(static_cast<std::int32_t>(n));
    }

    auto smart = add_row("Recent favourites", 2, 0);
    smart->smart_live_update = true;
    smart->smart_enable_rules = true;
    smart->smartAny = 2;
    smart->smart_should_limit = true;
    smart->smart_limit = 25;
    smart->smart_limit_type = 3;
    smart->smart_selected_by = 16;
    model::SmartDataClass rating;
    rating.act = 5;
    rating.crit = 3;
    rating.num = 4;
    model::SmartDataClass group;
    group.act = 27;
    group.crit = 1;
    group.num = 2;
    model::SmartDataClass member;
    member.act = 212;
    member.crit = 1;
    member.num = holidays->id;
    model::SmartDataClass genre;
    genre.act = 11;
    genre.crit = 2;
    genre.dat = "Travel";
    smart->smartClass = { rating, group, member, genre };
    smart->itemNums = { 0 };
    add_row("Untyped", 0, 0);

    for (std::size_t n = 0; n < trashed; ++n) {
        auto movie = make_video(random, videos + n, *trash);
        movie->put_back_order = static_cast<std::int32_t>(n);
        movie->put_back_into_playlists.push_back(
            std::make_shared<model::PutBackIntoPlaylist>(holidays->id, static_cast<std::int32_t>(n)));
        trash->itemMovs.push_back(movie);
        trash->itemNums.push_back(static_cast<std::int32_t>(n));
    }
}

}
