#include "ui/main/sidebar/MembershipPass.h"

#include "framework/base/Exceptions.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/SidebarRows.h"
#include "ui/main/MainWindow.h"
#include "ui/main/rules/SmartRules.h"
#include "ui/main/sidebar/SidebarRebuild.h"
#include "ui/main/sidebar/SmartLimit.h"

#include <algorithm>

namespace movarn::ui {

namespace {

constexpr std::int32_t kFilledRow = 1;
constexpr std::int32_t kSmartRow = 2;
constexpr std::int32_t kGroupRow = 3;
constexpr std::int32_t kDateChanged = 2;

// Where a dependent smart row stands while the pass places it.
enum Placing : std::int8_t { kNotDependent, kWaiting, kBeingPlaced, kPlaced };

using Rows = std::vector<std::shared_ptr<model::MovieDatabase>>;

const Rows& rows()
{
    return Variables::state().MovieData;
}

model::MovieDatabase& row_at(std::int32_t position)
{
    return *rows()[static_cast<std::size_t>(position)];
}

bool has(const std::vector<bool>& table, std::int32_t number)
{
    return number >= 0 && static_cast<std::size_t>(number) < table.size() && table[static_cast<std::size_t>(number)];
}

bool covers(const std::vector<bool>& table, std::int32_t number)
{
    return number >= 0 && static_cast<std::size_t>(number) < table.size();
}

void put(std::vector<bool>& table, std::int32_t number, bool value)
{
    if (covers(table, number))
        table[static_cast<std::size_t>(number)] = value;
}

std::int32_t position_of(const std::shared_ptr<model::MovieDatabase>& fixed_row, const char* name)
{
    if (!fixed_row)
        throw fw::NilObjectException(std::string("no ") + name + " row");
    return fixed_row->index();
}

bool names_other_rows(const model::MovieDatabase& row)
{
    return std::any_of(row.smartClass.begin(), row.smartClass.end(),
        [](const model::SmartDataClass& rule) { return rule.act == ChangeTable::kMemberOfPlaylist; });
}

}

MembershipPass::MembershipPass(MainWindow& window, SidebarRebuild& rebuild)
    : m_window(window)
    , m_rebuild(rebuild)
{
}

void MembershipPass::run()
{
    const Variables::State& globals = Variables::state();
    m_authors_position = position_of(globals.AuthorsFolder, "Authors");
    m_updates_position = position_of(globals.ImportsFolder, "Updates");
    make_tables();
    place_dependent_rows();
    test_rows_in_one_pass();
    for (std::size_t step = 1; step < m_walk.size(); ++step)
        take_turn(m_walk[step]);
}

std::vector<bool> MembershipPass::new_table() const
{
    return std::vector<bool>(m_rebuild.videos().size(), false);
}

void MembershipPass::add_needed(model::MovieDatabase& row, std::int32_t number) const
{
    // A table that does not reach the video cannot tell whether the row
    // holds it: the video is passed over rather than appended again.
    if (!m_rebuild.is_video(number) || !covers(row.contains, number))
        return;
    put(row.needed, number, true);
    if (!has(row.contains, number)) {
        put(row.contains, number, true);
        row.itemNums.push_back(number);
    }
}

void MembershipPass::make_tables()
{
    const std::int32_t first_user_row = Variables::getNumberOfDefaultPlaylists();
    const std::int32_t last_id = std::max(0, Variables::state().global_playlist_id);
    m_row_for_id.assign(static_cast<std::size_t>(last_id) + 1, 0);
    m_dependent_rows.clear();
    m_walk.assign(1, 0);

    // The library row (0) and the Trash (the last row) take no part.
    for (auto p = static_cast<std::int32_t>(rows().size()) - 2; p >= 1; --p) {
        model::MovieDatabase& row = row_at(p);
        if (row.rendezvous)
            continue;
        row.contains = new_table();
        for (const std::int32_t number : row.itemNums)
            put(row.contains, number, true);
        if (row.id >= 1 && row.id <= last_id)
            m_row_for_id[static_cast<std::size_t>(row.id)] = p;
        row.temp_index = p;
        row.temp_parent.reset();

        if (row.type == kSmartRow) {
            row.needed = new_table();
            if (names_other_rows(row)) {
                m_dependent_rows.push_back(p);
                continue;
            }
        } else if (row.type == kGroupRow) {
            row.needed = new_table();
        } else if (p >= first_user_row) {
            // A playlist's list is the user's: it is never pruned.
            row.needed.clear();
        }
        m_walk.push_back(p);
    }
}

std::vector<std::int32_t> MembershipPass::named_rows(const model::MovieDatabase& row) const
{
    std::vector<std::int32_t> named;
    for (const model::SmartDataClass& rule : row.smartClass) {
        if (rule.act != ChangeTable::kMemberOfPlaylist)
            continue;
        // An id outside the map names the library row.
        const bool mapped = rule.num >= 0 && rule.num < static_cast<double>(m_row_for_id.size());
        named.push_back(mapped ? m_row_for_id[static_cast<std::size_t>(rule.num)] : 0);
    }
    return named;
}

void MembershipPass::place_dependent_rows()
{
    std::vector<std::int8_t> placing(rows().size(), kNotDependent);
    for (const std::int32_t position : m_dependent_rows)
        placing[static_cast<std::size_t>(position)] = kWaiting;
    for (auto it = m_dependent_rows.rbegin(); it != m_dependent_rows.rend(); ++it) {
        if (placing[static_cast<std::size_t>(*it)] == kWaiting)
            place_dependent_row(*it, placing);
    }
}

// A dependent row goes directly after the named row visited last, so that
// every row it names has its final list by its turn. Dependent rows it
// names are placed first; one that is still being placed (the row itself,
// or a ring of rows naming each other) is not in the walk yet, cannot be
// waited for and is read as it stands. A named row that has no turn (gone,
// the library row, the Trash, another computer's playlist) puts it first.
void MembershipPass::place_dependent_row(std::int32_t position, std::vector<std::int8_t>& placing)
{
    placing[static_cast<std::size_t>(position)] = kBeingPlaced;
    const std::vector<std::int32_t> named = named_rows(row_at(position));
    for (const std::int32_t other : named) {
        if (placing[static_cast<std::size_t>(other)] == kWaiting)
            place_dependent_row(other, placing);
    }
    std::size_t after = 0;
    for (const std::int32_t other : named) {
        const auto found = std::find(m_walk.begin(), m_walk.end(), other);
        if (found != m_walk.end())
            after = std::max(after, static_cast<std::size_t>(found - m_walk.begin()));
    }
    m_walk.insert(m_walk.begin() + static_cast<std::ptrdiff_t>(after) + 1, position);
    placing[static_cast<std::size_t>(position)] = kPlaced;
}

void MembershipPass::take_turn(std::int32_t position)
{
    model::MovieDatabase& row = row_at(position);

    if (position < m_authors_position) {
        // A day row takes its stretch of the date-sorted videos.
        if (m_rebuild.changes.changed(kDateChanged) && row.type == kFilledRow && row.num_start >= 0) {
            row.needed = new_table();
            const std::vector<std::int32_t>& dates = m_rebuild.date_sorted;
            for (std::int32_t k = row.num_end; k >= row.num_start; --k) {
                if (k >= 0 && static_cast<std::size_t>(k) < dates.size())
                    add_needed(row, dates[static_cast<std::size_t>(k)]);
            }
            row.num_start = -1;
            row.num_end = -1;
        }
    } else if (position < m_updates_position && row.type == kFilledRow && !row.num_movs.empty()) {
        // A value row takes the videos its group computed.
        row.needed = new_table();
        for (auto it = row.num_movs.rbegin(); it != row.num_movs.rend(); ++it)
            add_needed(row, *it);
        row.num_movs.clear();
    } else if (row.type == kSmartRow) {
        refill_smart_row(row, position);
    }

    const bool keeps_everything = row.type == kSmartRow && !row.smart_enable_rules;
    if (!row.needed.empty() && !keeps_everything) {
        std::vector<std::int32_t> kept;
        kept.reserve(row.itemNums.size());
        for (const std::int32_t number : row.itemNums) {
            // A number the table does not cover is passed over and stays.
            if (covers(row.needed, number) && !has(row.needed, number))
                put(row.contains, number, false);
            else
                kept.push_back(number);
        }
        row.itemNums = std::move(kept);
    }

    if (!row.needed.empty() && row.type == kSmartRow && row.smart_should_limit)
        cut_to_limit(m_window, row, m_rebuild);

    const std::int32_t parent = row.parent - 1;
    if (parent < 0 || parent == position || static_cast<std::size_t>(parent) >= rows().size())
        return;
    model::MovieDatabase& parent_row = row_at(parent);
    if (parent_row.needed.empty())
        return;
    for (auto it = row.itemNums.rbegin(); it != row.itemNums.rend(); ++it)
        add_needed(parent_row, *it);
}

bool MembershipPass::rules_changed(const model::MovieDatabase& row) const
{
    return std::any_of(row.smartClass.rbegin(), row.smartClass.rend(),
        [&](const model::SmartDataClass& rule) { return m_rebuild.changes.changed(rule.act); });
}

bool MembershipPass::tests_changed_videos(const model::MovieDatabase& row, std::int32_t position) const
{
    return rules_changed(row) && row.smart_enable_rules && (row.smart_live_update || position == m_rebuild.smart_row);
}

void MembershipPass::test_rows_in_one_pass()
{
    m_verdict_slot.assign(rows().size(), -1);
    m_verdicts.clear();
    std::vector<std::int32_t> tested;
    std::vector<std::int32_t> rule_counts;
    for (std::size_t step = 1; step < m_walk.size(); ++step) {
        const std::int32_t position = m_walk[step];
        const model::MovieDatabase& row = row_at(position);
        if (row.type != kSmartRow || names_other_rows(row) || !tests_changed_videos(row, position))
            continue;
        m_verdict_slot[static_cast<std::size_t>(position)] = static_cast<std::int32_t>(tested.size());
        tested.push_back(position);
        rule_counts.push_back(smart_rules::top_level_count(row.smartClass));
    }
    const std::vector<std::int32_t>& videos = m_rebuild.changed_videos;
    m_verdicts.assign(tested.size(), std::vector<bool>(videos.size(), false));
    for (std::size_t k = videos.size(); k-- > 0 && !tested.empty();) {
        const std::int32_t number = videos[k];
        if (!m_rebuild.is_video(number))
            continue;
        const auto& movie = m_rebuild.videos()[static_cast<std::size_t>(number)];
        if (!movie)
            break;   // reported at the row's turn, which tests no further
        for (std::size_t slot = 0; slot < tested.size(); ++slot) {
            m_verdicts[slot][k]
                = m_window.MovieGoodForSmartPlaylist(*movie, tested[slot], number, rule_counts[slot], m_row_for_id);
        }
    }
}

bool MembershipPass::good_for_row(model::MovieObject& movie, std::int32_t number, std::size_t changed_index,
    std::int32_t position, std::int32_t rule_count) const
{
    const std::int32_t slot = m_verdict_slot[static_cast<std::size_t>(position)];
    if (slot >= 0)
        return m_verdicts[static_cast<std::size_t>(slot)][changed_index];
    return m_window.MovieGoodForSmartPlaylist(movie, position, number, rule_count, m_row_for_id);
}

void MembershipPass::refill_smart_row(model::MovieDatabase& row, std::int32_t position)
{
    if (!rules_changed(row)) {
        // Neither pruned nor cut: the row keeps its list.
        row.needed.clear();
        return;
    }

    if (!row.smart_enable_rules) {
        for (auto number = static_cast<std::int32_t>(m_rebuild.videos().size()) - 1; number >= 0; --number)
            add_needed(row, number);
        return;
    }

    for (const std::int32_t number : row.itemNums)
        put(row.needed, number, true);
    if (!row.smart_live_update && position != m_rebuild.smart_row)
        return;
    const std::int32_t rule_count = smart_rules::top_level_count(row.smartClass);
    const std::vector<std::int32_t>& videos = m_rebuild.changed_videos;
    for (std::size_t k = videos.size(); k-- > 0;) {
        const std::int32_t number = videos[k];
        if (!m_rebuild.is_video(number))
            continue;
        const auto& movie = m_rebuild.videos()[static_cast<std::size_t>(number)];
        if (!movie)
            throw fw::NilObjectException("no video to test");
        const bool good = good_for_row(*movie, number, k, position, rule_count);
        put(row.needed, number, good);
        if (good)
            add_needed(row, number);
    }
}

}
