#include "ui/main/rules/SmartRules.h"

#include "framework/base/Saturate.h"
#include "framework/runtime/Thread.h"
#include "framework/text/Text.h"
#include "model/ModelState.h"
#include "model/RowAccess.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/SmartDataClass.h"
#include "ui/main/rules/OnlineDomains.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace movarn::ui::smart_rules {

namespace {

constexpr double kDay = 86400;
// Size rules take a tenth of their unit as one value.
constexpr double kSizeStep = 0.1;

// The comparison codes of the rule editor.
enum Crit : std::int32_t {
    Contains = 1,
    DoesNotContain = 2,
    Is = 3,
    IsNot = 4,
    StartsWith = 5,
    EndsWith = 6,
    GreaterThan = 7,
    LessThan = 8,
    Before = 9,
    NotOnWebsite = 9,
    After = 10,
    OnWebsite = 10,
    InRange = 20,
};

// Texts are compared in their case-folded forms.
struct FoldedText {
    std::string value;
    explicit FoldedText(std::string_view text) : value(fw::text::fold_case(text)) { }
};

// nullopt: the comparison is not one of the text comparisons.
std::optional<bool> compare_text(std::string_view value, const FoldedText& text, std::int32_t crit)
{
    const std::string& t = text.value;
    switch (crit) {
    case Contains: return fw::text::contains_folded(value, t);
    case DoesNotContain: return !fw::text::contains_folded(value, t);
    default: break;
    }
    const std::string v = fw::text::fold_case(value);
    switch (crit) {
    case Is: return v == t;
    case IsNot: return v != t;
    case StartsWith: return v.starts_with(t);
    case EndsWith: return v.ends_with(t);
    default: return std::nullopt;
    }
}

// Whether some item passes; stops at the first that does and gives the
// event loop a turn after each that does not.
template <class Items, class Test>
bool any_item(const Items& items, Test&& test)
{
    for (const auto& item : items) {
        if (test(item))
            return true;
        fw::yield();
    }
    return false;
}

std::optional<bool> compare_tags(const model::MovieObject& movie, const FoldedText& text, std::int32_t crit)
{
    const auto& tags = movie.keyword_items;
    auto some_tag = [&](std::int32_t tag_crit) {
        return any_item(tags, [&](const core::SortedItemRef& tag) {
            return tag && compare_text(tag->value, text, tag_crit).value_or(false);
        });
    };
    switch (crit) {
    case Contains: return some_tag(Contains);
    case DoesNotContain: return !some_tag(Contains);
    case Is: return some_tag(Is) || (tags.empty() && text.value.empty());
    case IsNot: return text.value.empty() ? !tags.empty() : !some_tag(Is);
    case StartsWith: return some_tag(StartsWith);
    case EndsWith: return some_tag(EndsWith);
    default: return std::nullopt;
    }
}

std::optional<bool> compare_location(model::MovieObject& movie, const model::SmartDataClass& rule)
{
    const FoldedText text(rule.dat);
    if (text.value.empty())
        return false;
    auto some_path = [&](std::int32_t path_crit) {
        return any_item(movie.locations, [&](const model::FileLocation& location) {
            return compare_text(location.path, text, path_crit).value_or(false);
        });
    };
    switch (rule.crit) {
    case Is: return some_path(StartsWith);
    case IsNot: return !some_path(StartsWith);
    case Contains: return some_path(Contains);
    case DoesNotContain: return !some_path(Contains);
    case OnWebsite: return online_domains().movie_is_on_domain(movie, rule.dat2);
    case NotOnWebsite: return !online_domains().movie_is_on_domain(movie, rule.dat2);
    default: return std::nullopt;
    }
}

std::optional<bool> compare_number(double x, const model::SmartDataClass& rule)
{
    switch (rule.crit) {
    case Is: return x == rule.num;
    case IsNot: return x != rule.num;
    case GreaterThan: return x > rule.num;
    case LessThan: return x < rule.num;
    case InRange: return rule.num <= x && x <= rule.num2;
    default: return std::nullopt;
    }
}

std::optional<bool> compare_date(double d, const model::SmartDataClass& rule)
{
    switch (rule.crit) {
    case Is: return rule.num <= d && d < rule.num + kDay;
    case IsNot: return d < rule.num || d >= rule.num + kDay;
    case Before: return d < rule.num;
    case After: return d >= rule.num + kDay;
    case InRange: return rule.num <= d && d < rule.num2 + kDay;
    default: return std::nullopt;
    }
}

std::optional<bool> compare_size(double s, const model::SmartDataClass& rule)
{
    switch (rule.crit) {
    case Is: return rule.num <= s && s < rule.num + kSizeStep;
    case IsNot: return s < rule.num || s >= rule.num + kSizeStep;
    case GreaterThan: return s >= rule.num + kSizeStep;
    case LessThan: return s < rule.num;
    case InRange: return rule.num <= s && s < rule.num2 + kSizeStep;
    default: return std::nullopt;
    }
}

std::optional<bool> compare_batch(double batch, const model::SmartDataClass& rule)
{
    if (rule.crit != Is && rule.crit != GreaterThan && rule.crit != LessThan)
        return std::nullopt;
    return compare_number(batch, rule);
}

std::optional<bool> compare_kind(const model::MovieObject& movie, const model::SmartDataClass& rule)
{
    bool holds = false;
    switch (fw::saturating_cast<std::int32_t>(rule.num)) {
    case 0: holds = movie.width > 0 || movie.height > 0; break;
    case 1: holds = movie.width == 0 && movie.height == 0; break;
    case 2: holds = !movie.url.empty(); break;
    default: return std::nullopt;
    }
    return rule.crit == Is ? holds : !holds;
}

bool is_playlist_member(std::int32_t movie_number, double id, std::span<const std::int32_t> row_for_id)
{
    if (id < 0 || id >= static_cast<double>(row_for_id.size()))
        return false;
    const std::int32_t row = row_for_id[static_cast<std::size_t>(id)];
    const auto& rows = Variables::state().MovieData;
    if (row <= 0 || static_cast<std::size_t>(row) >= rows.size() || !rows[static_cast<std::size_t>(row)])
        return false;
    const std::vector<bool>& contains = rows[static_cast<std::size_t>(row)]->contains;
    return movie_number >= 0 && static_cast<std::size_t>(movie_number) < contains.size()
        && contains[static_cast<std::size_t>(movie_number)];
}

bool is_online(const model::MovieObject& movie) { return !movie.url.empty(); }

std::optional<bool> evaluate(model::MovieObject& movie, const model::SmartDataClass& rule, std::int32_t movie_number,
    std::span<const std::int32_t> row_for_id)
{
    const auto text_of = [&](std::string_view value) { return compare_text(value, FoldedText(rule.dat), rule.crit); };
    switch (rule.act) {
    case 1: return text_of(movie.display_name);
    case 4: return text_of(movie.notes);
    case 200: return text_of(movie.album());
    case 201: return text_of(movie.author());
    case 210: return text_of(movie.genre());
    case 5: return compare_tags(movie, FoldedText(rule.dat), rule.crit);
    case 13: return compare_location(movie, rule);
    case 2: return compare_date(movie.date, rule);
    case 3: return compare_date(movie.date_added, rule);
    case 6: return compare_number(movie.rating, rule);
    case 7:
    case 8:
        if (movie.width == 0 && movie.height == 0 && is_online(movie))
            return false;
        return compare_number(rule.act == 7 ? movie.width : movie.height, rule);
    case 207: return compare_number(movie.play_count, rule);
    case 11:
        if (movie.time == 0 && is_online(movie) && rule.num == 0)
            return false;
        return compare_number(std::floor(movie.time), rule);
    case 10:
        if (movie.size == 0 && is_online(movie))
            return false;
        return compare_size(rule.bool_ ? movie.size / 1024 : movie.size, rule);
    case 12: return compare_batch(movie.batchImportNum, rule);
    case 9:
        if (rule.crit != Is && rule.crit != IsNot)
            return std::nullopt;
        return (movie.type == rule.num) == (rule.crit == Is);
    case 14: return compare_kind(movie, rule);
    case 212: return is_playlist_member(movie_number, rule.num, row_for_id) != (rule.crit == IsNot);
    case 50: return movie.locations.size() > 1;
    case 51: return movie.missing == (rule.crit == Is);
    case 52: return movie.unsupported == (rule.crit == Is);
    case 213: return movie.is_protected == rule.bool_;
    default: return std::nullopt;
    }
}

}

std::int32_t top_level_count(const std::vector<model::SmartDataClass>& rules)
{
    // Walks the groups' spans rather than subtracting their counts, so that a
    // list whose group counts run past its end still counts its first rule.
    std::int32_t count = 0;
    std::vector<std::int32_t> open_groups;   // members still to come, innermost last
    for (const model::SmartDataClass& rule : rules) {
        if (open_groups.empty())
            ++count;
        else
            --open_groups.back();
        if (rule.act == kGroup)
            open_groups.push_back(fw::saturating_cast<std::int32_t>(rule.num));
        while (!open_groups.empty() && open_groups.back() <= 0)
            open_groups.pop_back();
    }
    return count;
}

bool test_rule(model::MovieObject& movie, const model::SmartDataClass& rule, std::int32_t movie_number,
    std::span<const std::int32_t> row_for_id)
{
    return evaluate(movie, rule, movie_number, row_for_id).value_or(false);
}

bool walk_level(model::MovieObject& movie, std::int32_t row_index, std::int32_t movie_number,
    std::int32_t& rule_cursor, std::int32_t rule_count, std::int32_t any_all, bool skip_only,
    std::span<const std::int32_t> row_for_id)
{
    const bool top_level = rule_cursor == -1;
    bool decided = skip_only;
    bool decided_value = false;
    bool last_result = false;
    for (std::int32_t step = 0; step < rule_count; ++step) {
        const bool decided_before = decided;
        // Read afresh: the event loop may have run since the last rule.
        const std::vector<model::SmartDataClass>& rules = model::row_at(row_index).smartClass;
        if (rule_cursor + 1 < 0 || static_cast<std::size_t>(rule_cursor) + 1 >= rules.size()) {
            // A count past the end of the list: the level fails.
            rule_cursor = rules.empty() ? -1 : static_cast<std::int32_t>(rules.size()) - 1;
            return false;
        }
        ++rule_cursor;
        // The rule is read before anything that lets the event loop run.
        const model::SmartDataClass& rule = rules[static_cast<std::size_t>(rule_cursor)];
        if (rule.act == kGroup) {
            last_result = walk_level(movie, row_index, movie_number, rule_cursor,
                fw::saturating_cast<std::int32_t>(rule.num), rule.crit, decided_before, row_for_id);
        } else if (!decided_before) {
            const bool without_text = rule.dat.empty();
            const std::int32_t crit = rule.crit;
            const std::optional<bool> result = evaluate(movie, rule, movie_number, row_for_id);
            last_result = result.value_or(false);
            if (result && without_text && crit == Contains)
                last_result = false;
            else if (result && without_text && crit == DoesNotContain)
                last_result = true;
        }
        if (!decided_before) {
            if ((any_all == kAll && !last_result) || (any_all == kAny && last_result)) {
                decided = true;
                decided_value = last_result;
            }
            if (decided && top_level)
                return decided_value;
        }
        fw::yield();
    }
    if (decided)
        return decided_value;
    return any_all == kAll;
}

bool movie_good(model::MovieObject& movie, std::int32_t row_index, std::int32_t movie_number,
    std::int32_t rule_count, std::span<const std::int32_t> row_for_id)
{
    if (!model::row_at(row_index).smart_enable_rules)
        return true;
    std::int32_t rule_cursor = -1;
    return walk_level(movie, row_index, movie_number, rule_cursor, rule_count, model::row_at(row_index).smartAny,
        false, row_for_id);
}

}
