#include "import/scanning/LocationRefresh.h"

#include "core/Core_Carbon.h"
#include "framework/base/Exceptions.h"
#include "framework/runtime/Thread.h"
#include "model/FileLocation.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/SidebarRows.h"

namespace movarn::import {

namespace {

constexpr std::int32_t kLocationRule = 13;

// One holder row, last video first; false when canceled.
bool refresh_videos(model::MovieDatabase& row, bool in_trash, core::SortedCFStringList& known,
    const std::function<bool()>& canceled)
{
    for (auto video = row.itemMovs.rbegin(); video != row.itemMovs.rend(); ++video) {
        model::MovieObject* movie = video->get();
        if (!movie)
            continue;
        movie->found = movie->folderItem(in_trash, false).has_value();
        movie->missing = movie->url.empty() && !movie->found;
        if (canceled())
            return false;
        if (movie->url.empty() && movie->found) {
            for (auto location = movie->locations.rbegin(); location != movie->locations.rend(); ++location) {
                if (location->alias.Size() > 0) {
                    const fw::FileReference file = Core_Carbon::AliasRecord_resolve_to_FSRef(location->alias, false);
                    if (file)
                        known.add_string(file.path);
                }
                if (canceled())
                    return false;
                fw::yield();
            }
        }
        if (canceled())
            return false;
        fw::yield();
    }
    return true;
}

// The folders of enabled smart playlists' location rules, followed to where
// they are now.
void refresh_location_rules(const std::vector<std::shared_ptr<model::MovieDatabase>>& rows)
{
    std::size_t first = 0;
    try {
        first = static_cast<std::size_t>(Variables::getNumberOfDefaultPlaylists());
    } catch (const fw::NilObjectException&) {
        return;   // no library rows to hold playlists
    }
    model::FileLocation scratch;
    for (std::size_t index = first; index + 1 < rows.size(); ++index) {
        model::MovieDatabase* row = rows[index].get();
        if (row && row->type == 2 && row->smart_enable_rules) {
            for (auto rule = row->smartClass.rbegin(); rule != row->smartClass.rend(); ++rule) {
                if (rule->act == kLocationRule && rule->crit >= 1 && rule->crit <= 4 && !rule->dat.empty()) {
                    scratch.path = rule->dat;
                    scratch.alias = rule->alias;
                    (void)scratch.folderItem(false, 0);
                    if (scratch.updated)
                        rule->dat = scratch.path;
                }
                fw::yield();
            }
        }
        fw::yield();
    }
}

}

bool refresh_locations(core::SortedCFStringList& known, const std::function<bool()>& canceled)
{
    const auto& rows = Variables::state().MovieData;
    if (rows.empty())
        return true;
    if (rows.front() && !refresh_videos(*rows.front(), false, known, canceled))
        return false;
    if (rows.size() > 1 && rows.back() && !refresh_videos(*rows.back(), true, known, canceled))
        return false;
    refresh_location_rules(rows);
    return true;
}

}
