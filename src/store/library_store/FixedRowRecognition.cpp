#include "model/SidebarArtwork.h"
#include "model/SidebarServices.h"
#include "store/library_store/FixedRows.h"

#include "model/MovieObject.h"
#include "store/library_store/internal/FixedRowKinds.h"
#include "store/library_store/internal/RowEdits.h"

#include <algorithm>

namespace movarn::store {

namespace {

using model::MovieDatabase;

// The database stores the own shared playlist without a name: a playlist
// the user fills (sharing by hand) or a smart one whose rules the sharing
// settings give (or none yet).
bool is_own_shared_row(const MovieDatabase& row)
{
    return row.parent == 0 && (row.type == 1 || row.type == 2) && row.name.empty() && !row.rendezvous;
}

bool is_other_row(const MovieDatabase& row)
{
    const fixed_rows::Kind& other = fixed_rows::kKinds.back();
    return row.parent == 0 && row.type == other.type && row.name == other.name;
}

// The own shared playlist: the unnamed playlist right after "Other", where
// it belongs; else the first unnamed smart playlist anywhere, which is
// moved there. An unnamed plain playlist elsewhere may be the stray row of
// an older version instead.
std::shared_ptr<MovieDatabase> find_own_shared_row()
{
    const auto& rows = Variables::state().MovieData;
    std::shared_ptr<MovieDatabase> elsewhere;
    for (std::size_t n = 1; n + 1 < rows.size(); ++n) {
        if (!is_own_shared_row(*rows[n]))
            continue;
        if (is_other_row(*rows[n - 1]))
            return rows[n];
        if (!elsewhere && rows[n]->type == 2)
            elsewhere = rows[n];
    }
    return elsewhere;
}

// The fixed row kind that the top-level row is: a group or "Updates" only
// as the next in their order (from `next`); a problem row, once "Updates"
// is known, in any order, each once.
std::optional<std::size_t> kind_of(const MovieDatabase& row, std::size_t next)
{
    const Variables::State& globals = Variables::state();
    for (std::size_t k = next; k < fixed_rows::kKinds.size(); ++k) {
        const fixed_rows::Kind& kind = fixed_rows::kKinds[k];
        if (k > fixed_rows::kUpdates && (!globals.ImportsFolder || globals.*kind.global))
            continue;
        if (row.type == kind.type && row.name == kind.name)
            return k;
    }
    return std::nullopt;
}

void show_full_trash()
{
    const auto& rows = Variables::state().MovieData;
    if (!rows.back()->itemMovs.empty())
        rows.back()->pic = model::sidebar_artwork().FullTrashIconYosemite();
}

// Older versions kept a date tree of five rows, "Earlier" first, right after
// the library row.
void remove_old_date_rows()
{
    const auto& rows = Variables::state().MovieData;
    if (rows.size() < 3 || rows[1]->name != "Earlier" || rows[1]->type != 2)
        return;
    const auto between = static_cast<std::int32_t>(rows.size()) - 2;
    remove_rows(1, std::min(5, between));
    model::sidebar().reload();
}

}

std::shared_ptr<MovieDatabase> recognise_fixed_rows()
{
    Variables::State& globals = Variables::state();
    auto& rows = globals.MovieData;
    show_full_trash();
    remove_old_date_rows();

    for (const auto& kind : fixed_rows::kKinds)
        globals.*kind.global = nullptr;
    const std::shared_ptr<MovieDatabase> own_shared = find_own_shared_row();

    // The fixed rows stand together in their order; the first top-level row
    // that is none of them ends the walk, so that a user's row of the same
    // name further down is never taken for one. One stray unnamed row in
    // front of "Updates", left by older versions, is removed on the way.
    std::size_t next_kind = 0;
    bool stray_removed = false;
    for (std::size_t n = 1; n + 1 < rows.size(); ++n) {
        const MovieDatabase& row = *rows[n];
        if (row.parent != 0)
            continue;
        if (const auto k = kind_of(row, next_kind)) {
            globals.*fixed_rows::kKinds[*k].global = rows[n];
            next_kind = std::min(*k + 1, fixed_rows::kUpdates + 1);
            continue;
        }
        if (row.name.empty() && rows[n] != own_shared && !globals.ImportsFolder && !stray_removed) {
            stray_removed = true;
            remove_rows(static_cast<std::int32_t>(n), 1);
            model::sidebar().reload();
            --n;
            continue;
        }
        break;
    }
    return own_shared;
}

}
