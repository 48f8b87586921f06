#pragma once

#include "model/MovieDatabase.h"
#include "model/ModelState.h"

#include <array>
#include <cstdint>
#include <memory>

// What tells the fixed rows apart; shared by their recognition and their
// creation.
namespace movarn::store::fixed_rows {

using RowGlobal = std::shared_ptr<model::MovieDatabase> Variables::State::*;

struct Kind {
    RowGlobal global;
    const char* name;   // the stored name; "Updates" is stored without one
    std::int32_t type;
};

inline constexpr std::size_t kUpdates = 4;
inline constexpr std::int32_t kRecentImportRows = 10;

inline constexpr std::array<Kind, 8> kKinds { {
    { &Variables::State::AuthorsFolder, "Authors", 3 },
    { &Variables::State::AlbumsFolder, "Albums", 3 },
    { &Variables::State::GenresFolder, "Genres", 3 },
    { &Variables::State::KeywordsFolder, "Tags", 3 },
    { &Variables::State::ImportsFolder, "", 3 },
    { &Variables::State::DuplicatesFolder, "Duplicates", 2 },
    { &Variables::State::MissingFolder, "Missing", 2 },
    { &Variables::State::UnsupportedFolder, "Other", 2 },
} };

// How many rows directly below "Updates" at the position are its children.
[[nodiscard]] inline std::int32_t recent_rows_below(std::int32_t updates)
{
    const auto& rows = Variables::state().MovieData;
    std::int32_t count = 0;
    for (auto n = static_cast<std::size_t>(updates) + 1; n < rows.size() && rows[n]->parent == updates + 1; ++n)
        ++count;
    return count;
}

}
