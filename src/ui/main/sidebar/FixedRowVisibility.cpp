#include "ui/main/sidebar/FixedRowVisibility.h"

#include "framework/base/Exceptions.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/RowAccess.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/main/sidebar/SidebarRebuild.h"

#include <memory>
#include <string>

namespace movarn::ui {

namespace {

constexpr std::int32_t kLocationPath = 13;
constexpr std::int32_t kMissing = 51;
constexpr std::int32_t kUnsupported = 52;

std::int32_t position_of(const std::shared_ptr<model::MovieDatabase>& fixed_row, const std::string& name)
{
    if (!fixed_row)
        throw fw::NilObjectException("no " + name + " row");
    return fixed_row->index();
}

// Shows or hides the row; answers whether that changed it.
bool set_shown(MainSidebar& list, SidebarRebuild& rebuild, std::int32_t position, bool shown)
{
    model::MovieDatabase& row = model::row_at(position);
    if (row.visible == shown)
        return false;
    row.visible = shown;
    if (!shown && list.listIndex() == position)
        rebuild.selection_lost = true;
    return true;
}

bool shown_by(std::int32_t setting, bool holds_videos)
{
    return setting == 1 || (setting == 2 && holds_videos);
}

}

void show_problem_rows(MainSidebar& list, SidebarRebuild& rebuild)
{
    const Variables::State& globals = Variables::state();
    const struct {
        const std::shared_ptr<model::MovieDatabase>& row;
        const char* name;
        std::int32_t code;
        std::int32_t setting;
    } members[] = {
        { globals.DuplicatesFolder, "Duplicates", kLocationPath, globals.ShowDuplicatesFolder },
        { globals.MissingFolder, "Missing", kMissing, globals.ShowMissingFolder },
        { globals.UnsupportedFolder, "Other", kUnsupported, globals.ShowUnsupportedFolder },
    };
    for (const auto& member : members) {
        if (!rebuild.changes.changed(member.code))
            continue;
        const std::int32_t position = position_of(member.row, member.name);
        const bool holds_videos = !model::row_at(position).itemNums.empty();
        if (set_shown(list, rebuild, position, shown_by(member.setting, holds_videos)))
            list.reload();
    }
}

void show_recent_import_rows(MainSidebar& list, SidebarRebuild& rebuild)
{
    if (!rebuild.changes.all_changed())
        return;
    const Variables::State& globals = Variables::state();
    const std::int32_t updates = position_of(globals.ImportsFolder, "Updates");
    const std::int32_t below = list.numberOfChildren(updates);
    for (std::int32_t position = updates + below; position > updates; --position) {
        const std::int32_t rank = position - updates;
        const bool shown = globals.ShowRecentImports != 0 && rank <= globals.NumRecentImports
            && !model::row_at(position).itemNums.empty();
        if (set_shown(list, rebuild, position, shown))
            list.reload();
    }
    // Counted after the rows below were decided; the rebuild's end reloads.
    set_shown(list, rebuild, updates, shown_by(globals.ShowRecentImports, list.numberOfVisibleChildren(updates) >= 1));
}

}
