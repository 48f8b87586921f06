#pragma once

#include "model/Forward.h"

#include <cstdint>
#include <vector>

namespace movarn::ui {

class MainWindow;
struct SidebarRebuild;

// The rebuild's pass over the rows' video lists. It visits every row but
// the library row, the Trash and other computers' playlists once, each
// before its parent, and each smart row that tests other rows' members
// after the rows it names: a day or value row takes the videos its step
// computed, a smart row is refilled from its rules and cut to its limit, a
// row with child rows ends up holding what its children hold, and every
// row passes its videos up to its parent. Membership tests are look-ups in
// each row's contains table, kept in step with its itemNums.
//
// The rows whose rules are tested on the changed videos have them tested
// in one pass over the videos before the walk (each video visited once for
// all of them), except rows naming other rows, which wait for their turn.
//
// A video number outside the library's videos, and a row id outside 1 to
// global_playlist_id, is passed over. Smart rows naming themselves or
// each other are still visited once each, after the other rows they name.
class MembershipPass {
public:
    MembershipPass(MainWindow& window, SidebarRebuild& rebuild);

    void run();

    // The row of each row id (0: none), as the rules read it.
    [[nodiscard]] const std::vector<std::int32_t>& row_for_id() const { return m_row_for_id; }

private:
    void make_tables();
    void place_dependent_rows();
    void place_dependent_row(std::int32_t position, std::vector<std::int8_t>& placing);
    void take_turn(std::int32_t position);
    void refill_smart_row(model::MovieDatabase& row, std::int32_t position);
    // Whether the attribute of one of the row's rules changed.
    [[nodiscard]] bool rules_changed(const model::MovieDatabase& row) const;
    // Whether the row is refilled by testing its rules on the changed videos.
    [[nodiscard]] bool tests_changed_videos(const model::MovieDatabase& row, std::int32_t position) const;
    void test_rows_in_one_pass();
    [[nodiscard]] bool good_for_row(model::MovieObject& movie, std::int32_t number, std::size_t changed_index,
        std::int32_t position, std::int32_t rule_count) const;
    // Sets needed(number) and appends the video when the row lacks it.
    void add_needed(model::MovieDatabase& row, std::int32_t number) const;
    [[nodiscard]] std::vector<bool> new_table() const;
    [[nodiscard]] std::vector<std::int32_t> named_rows(const model::MovieDatabase& row) const;

    MainWindow& m_window;
    SidebarRebuild& m_rebuild;
    std::int32_t m_authors_position { 0 };
    std::int32_t m_updates_position { 0 };
    std::vector<std::int32_t> m_row_for_id;
    // Smart rows with a "member of playlist" rule, in descending position.
    std::vector<std::int32_t> m_dependent_rows;
    // The visiting order, starting with the library row, which gets no turn.
    std::vector<std::int32_t> m_walk;
    // Per row position, its verdicts' index in m_verdicts, or -1: not tested
    // ahead. A row's verdicts go by the changed video's index.
    std::vector<std::int32_t> m_verdict_slot;
    std::vector<std::vector<bool>> m_verdicts;
};

}
