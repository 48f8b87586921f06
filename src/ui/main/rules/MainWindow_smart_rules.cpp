#include "ui/main/MainWindow.h"

#include "ui/main/rules/SmartRules.h"

namespace movarn::ui {

// Smart rules: the window's entry points to the rule evaluation.

bool MainWindow::MovieGoodForSmartPlaylist(model::MovieObject& movie, std::int32_t row_index,
    std::int32_t movie_number, std::int32_t rule_count, std::span<const std::int32_t> row_for_id)
{
    return smart_rules::movie_good(movie, row_index, movie_number, rule_count, row_for_id);
}

bool MainWindow::MovieGoodForSmartPlaylist_R(model::MovieObject& movie, std::int32_t row_index,
    std::int32_t movie_number, std::int32_t& rule_cursor, std::int32_t rule_count, std::int32_t any_all,
    bool skip_only, std::span<const std::int32_t> row_for_id)
{
    return smart_rules::walk_level(movie, row_index, movie_number, rule_cursor, rule_count, any_all, skip_only,
        row_for_id);
}

}
