// A row's view settings ('plvw'): its view and sort types, show flags and
// list columns, completed with the program's current columns.
#include "model/ModelState.h"
#include "model/SidebarRows.h"
#include "store/MainWindowServices.h"
#include "store/internal/ChunkTags.h"
#include "store/internal/StoredCounts.h"
#include "store/internal/ViewFlagLayout.h"
#include "store/internal/reader/DatabaseReader.h"

#include <algorithm>

namespace movarn::store {

namespace {

// The sort types a row falls back to when neither its own nor the window's is valid.
constexpr std::int32_t kManualOrder = 6;
constexpr std::int32_t kFileNameOrder = 2;

}

void DatabaseReader::build_default_columns()
{
    m_default_row = std::make_unique<model::MovieDatabase>(false);
    const auto& columns = m_default_row->list_headings;
    m_default_column_of_sort.clear();
    // From the last to the first, so the first column of a sort type wins.
    for (std::size_t position = columns.size(); position-- > 0;) {
        const auto sort = static_cast<std::size_t>(std::max(columns[position].sort_type, 0));
        if (sort >= m_default_column_of_sort.size())
            m_default_column_of_sort.resize(sort + 1, -1);
        m_default_column_of_sort[sort] = static_cast<std::int32_t>(position);
    }
}

void DatabaseReader::read_view_settings(std::int32_t count)
{
    model::MovieDatabase& row = current_row();
    for_each_stored_child(m_stream, count, [&](std::uint32_t child_tag, std::int32_t grandchildren) {
        if (child_tag == tag::head)
            read_view_head(row);
        else if (child_tag == tag::pcla)
            read_columns(row, grandchildren);
    });
    check_view_types(row);
}

void DatabaseReader::read_view_head(model::MovieDatabase& row)
{
    // The oldest form keeps the view and sort types in one byte each.
    row.view_type = m_data.ReadInt8();
    row.thumbnail_sort_type = m_data.ReadInt8();
    row.list_sort_type = m_data.ReadInt8();
    row.gallery_sort_type = m_data.ReadInt8();
    row.thumbnail_size = m_data.ReadInt16();
    std::size_t flag = 0;
    for (; flag < kOldestViewFlags; ++flag)
        row.*kStoredViewFlags[flag] = m_stream.readBooleanByte();
    if (m_stream.endOfHierarchy())
        return;
    for (; flag < kOlderViewFlags; ++flag)
        row.*kStoredViewFlags[flag] = m_stream.readBooleanByte();
    if (m_stream.endOfHierarchy())
        return;
    for (; flag < kStoredViewFlags.size(); ++flag)
        row.*kStoredViewFlags[flag] = m_stream.readBooleanByte();
    (void)m_stream.readBooleanByte();   // retired
    if (m_stream.endOfHierarchy())
        return;
    row.view_type = m_data.ReadInt32();
    row.thumbnail_sort_type = m_data.ReadInt32();
    row.list_sort_type = m_data.ReadInt32();
    row.gallery_sort_type = m_data.ReadInt32();
}

void DatabaseReader::read_columns(model::MovieDatabase& row, std::int32_t count)
{
    row.list_headings.clear();
    row.list_headings.reserve(bounded_count(m_stream, count, kChunkHeaderBytes) + m_default_row->list_headings.size());
    for_each_stored_child(m_stream, count, [&](std::uint32_t, std::int32_t) {
        const std::int32_t type = m_data.ReadInt32();
        const std::int32_t width = m_data.ReadInt16();
        const bool visible = m_stream.readBooleanByte();
        row.list_headings.emplace_back(type, width, visible);
    });
    add_missing_default_columns(row);
}

void DatabaseReader::add_missing_default_columns(model::MovieDatabase& row) const
{
    // Columns the program has gained since the file was written follow the
    // stored ones, hidden, in rising order of their sort type.
    std::vector<bool> stored(m_default_column_of_sort.size(), false);
    for (const model::ListBoxHeading& column : row.list_headings) {
        if (column.sort_type >= 0 && static_cast<std::size_t>(column.sort_type) < stored.size())
            stored[static_cast<std::size_t>(column.sort_type)] = true;
    }
    for (std::size_t sort = 0; sort < m_default_column_of_sort.size(); ++sort) {
        const std::int32_t position = m_default_column_of_sort[sort];
        if (position < 0 || stored[sort])
            continue;
        row.list_headings.push_back(m_default_row->list_headings[static_cast<std::size_t>(position)]);
        row.list_headings.back().visible = false;
    }
}

void DatabaseReader::check_view_types(model::MovieDatabase& row)
{
    if (!Variables::valid_view_type(row.view_type))
        row.view_type = Variables::valid_view_type(Variables::state().ViewType) ? Variables::state().ViewType : 0;

    using WindowSort = std::int32_t (store::MainWindowServices::*)() const;
    const struct {
        std::int32_t& sort;
        WindowSort window_sort;
        std::int32_t last_resort;
    } sorts[] = {
        { row.thumbnail_sort_type, &store::MainWindowServices::ThumbnailSortType, kManualOrder },
        { row.list_sort_type, &store::MainWindowServices::ListSortType, kFileNameOrder },
        { row.gallery_sort_type, &store::MainWindowServices::GallerySortType, kManualOrder },
    };
    for (const auto& s : sorts) {
        if (Variables::valid_sort_type(s.sort))
            continue;
        const std::int32_t window_sort = (store::main_window().*s.window_sort)();
        s.sort = Variables::valid_sort_type(window_sort) ? window_sort : s.last_resort;
    }
}

}
