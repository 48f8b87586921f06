#include "store/library_store/internal/RowEdits.h"

#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/SidebarRows.h"
#include "store/MainWindowServices.h"

#include <iterator>

namespace movarn::store {

namespace {

std::int32_t row_count()
{
    return static_cast<std::int32_t>(Variables::state().MovieData.size());
}

// Whether the row at position descends from ancestor; a broken chain (a
// link outside the array, or a cycle) descends from nothing.
bool descends_from(std::int32_t position, std::int32_t ancestor)
{
    const auto& rows = Variables::state().MovieData;
    const std::int32_t count = row_count();
    std::int32_t link = rows[static_cast<std::size_t>(position)]->parent;
    for (std::int32_t steps = 0; link >= 1 && link <= count && steps < count; ++steps) {
        if (link - 1 == ancestor)
            return true;
        link = rows[static_cast<std::size_t>(link - 1)]->parent;
    }
    return false;
}

}

std::int32_t subtree_size(std::int32_t row)
{
    if (row < 0 || row >= row_count())
        return 0;
    std::int32_t size = 0;
    for (std::int32_t position = 0; position < row_count(); ++position) {
        if (position != row && descends_from(position, row))
            ++size;
    }
    return size;
}

std::int32_t position_after_subtree(const model::MovieDatabase& row)
{
    const std::int32_t position = row.index();
    return position + subtree_size(position) + 1;
}

void insert_row(std::int32_t position, std::shared_ptr<model::MovieDatabase> row)
{
    auto& rows = Variables::state().MovieData;
    const std::int32_t count_before = row_count();
    const model::MovieDatabase* inserted = row.get();
    rows.insert(std::next(rows.begin(), position), std::move(row));
    for (const auto& other : rows) {
        if (other.get() != inserted && other->parent > position && other->parent <= count_before)
            ++other->parent;
    }
    // A row to select outside the rows (a damaged file's) names no row to follow.
    store::MainWindowServices& window = store::main_window();
    if (window.indexNum() >= position && window.indexNum() < count_before)
        window.SetindexNum(window.indexNum() + 1);
}

void remove_rows(std::int32_t position, std::int32_t count)
{
    auto& rows = Variables::state().MovieData;
    const std::int32_t count_before = row_count();
    model::MovieDatabase::setTempParents();
    const auto first = std::next(rows.begin(), position);
    rows.erase(first, std::next(first, count));
    model::MovieDatabase::setParents();
    store::MainWindowServices& window = store::main_window();
    const std::int32_t selected = window.indexNum();
    if (selected >= position + count && selected < count_before)
        window.SetindexNum(selected - count);
    else if (selected >= position && selected < position + count)
        window.SetindexNum(0);
}

void move_row(std::int32_t from, std::int32_t to)
{
    auto& rows = Variables::state().MovieData;
    model::MovieDatabase::setTempParents();
    auto row = rows[static_cast<std::size_t>(from)];
    rows.erase(std::next(rows.begin(), from));
    rows.insert(std::next(rows.begin(), to), std::move(row));
    model::MovieDatabase::setParents();
    store::MainWindowServices& window = store::main_window();
    const std::int32_t selected = window.indexNum();
    if (selected == from)
        window.SetindexNum(to);
    else if (from < selected && selected <= to)
        window.SetindexNum(selected - 1);
    else if (to <= selected && selected < from)
        window.SetindexNum(selected + 1);
}

void set_sort_types(model::MovieDatabase& row, std::int32_t sort_type, bool reversed)
{
    row.thumbnail_sort_type = row.list_sort_type = row.gallery_sort_type = sort_type;
    row.thumbnail_sort_reversed = row.list_sort_reversed = row.gallery_sort_reversed = reversed;
}

model::SmartDataClass make_rule(std::int32_t act, std::int32_t crit, double num)
{
    model::SmartDataClass rule;
    rule.act = act;
    rule.crit = crit;
    rule.num = num;
    return rule;
}

std::shared_ptr<model::MovieDatabase> make_smart_row(std::string name, std::shared_ptr<fw::Picture> pic,
    model::SmartDataClass rule)
{
    auto row = std::make_shared<model::MovieDatabase>(false);
    row->type = 2;
    row->id = Variables::GetNewPlaylistID();
    row->smartClass.push_back(std::move(rule));
    row->smartAny = 2;
    row->smart_enable_rules = true;
    row->smart_live_update = true;
    row->smart_should_limit = false;
    row->smart_limit = 25.0;
    row->smart_limit_type = 3;
    row->smart_selected_by = 2;
    row->smart_limit_sort_opposite = false;
    row->name = std::move(name);
    row->pic = std::move(pic);
    return row;
}

}
