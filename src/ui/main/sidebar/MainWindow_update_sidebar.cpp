#include "ui/main/MainWindow.h"

#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/SidebarArtwork.h"
#include "ui/main/sidebar/FixedRowVisibility.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/main/sidebar/MembershipPass.h"
#include "ui/main/sidebar/SidebarGroupSteps.h"
#include "ui/main/sidebar/SidebarRebuild.h"

#include <exception>

namespace movarn::ui {

namespace {

constexpr std::int32_t kDateChanged = 2;

std::array<SidebarValueGroup, 4> value_groups(const model::MovieDatabase& library)
{
    const Variables::State& globals = Variables::state();
    model::SidebarArtwork& art = model::sidebar_artwork();
    return { {
        { library.sorted_authors, globals.AuthorsFolder, 201, globals.ShowAuthorsFolder, art.AuthorIcon() },
        { library.sorted_albums, globals.AlbumsFolder, 200, globals.ShowAlbumsFolder, art.AlbumIcon() },
        { library.sorted_genres, globals.GenresFolder, 210, globals.ShowGenresFolder, art.GenreIcon() },
        { library.sorted_keywords, globals.KeywordsFolder, 5, globals.ShowKeywordsFolder, art.TagIcon() },
    } };
}

bool group_changed(const SidebarRebuild& rebuild, const SidebarValueGroup& group)
{
    return rebuild.changes.changed(group.code) && group.values;
}

// Expands the row and every row above it; answers false for a position
// outside the rows.
bool expand_with_ancestors(std::int32_t position)
{
    const auto& rows = Variables::state().MovieData;
    if (position < 0 || static_cast<std::size_t>(position) >= rows.size())
        return false;
    // Parents come before their children, so the walk ends; the step count
    // guards against a damaged link all the same.
    std::size_t steps = rows.size();
    for (std::int32_t p = position; p >= 0 && static_cast<std::size_t>(p) < rows.size() && steps > 0; --steps) {
        model::MovieDatabase& row = *rows[static_cast<std::size_t>(p)];
        row.expanded = true;
        p = row.parent - 1;
    }
    return true;
}

// Puts the browser's redraw hold and CanUpdate back as they were when a
// step (or the switch to a row that a step selects) fails, so that an error
// never leaves the browser frozen.
class RedrawRelease {
public:
    explicit RedrawRelease(BrowserLayoutState& browser)
        : m_browser(browser)
        , m_hold(browser.MainCanvas_can_update)
        , m_can_update(browser.CanUpdate)
        , m_errors(std::uncaught_exceptions())
    {
    }
    ~RedrawRelease()
    {
        if (std::uncaught_exceptions() > m_errors) {
            m_browser.MainCanvas_can_update = m_hold;
            m_browser.CanUpdate = m_can_update;
        }
    }
    RedrawRelease(const RedrawRelease&) = delete;
    RedrawRelease& operator=(const RedrawRelease&) = delete;

private:
    BrowserLayoutState& m_browser;
    std::int32_t m_hold;
    bool m_can_update;
    int m_errors;
};

}

// The sidebar rebuild. The codes say which attributes of the videos
// changed, so that only the steps they feed run: the date rows (2), the
// value groups (their codes), the Duplicates, Missing and Other rows (13,
// 51, 52) and, on a full rebuild, the recent imports. The membership pass
// and the refresh always run. An error in a step ends the rebuild there and
// goes on to the caller; what the steps before it changed stays.
void MainWindow::UpdateSidebar(std::span<const std::int32_t> changed_videos,
    std::span<const std::int32_t> changed_rule_codes, std::int32_t smart_row)
{
    const RedrawRelease release(state.browser);
    SidebarRebuild rebuild(changed_videos, changed_rule_codes, smart_row);
    auto& list = control_as<MainSidebar>("ListBox1");
    SidebarGroupSteps& groups = sidebar_group_steps();

    if (rebuild.changes.changed(kDateChanged))
        groups.UpdateDateRows(rebuild);
    rebuild.value_groups = value_groups(*rebuild.library);
    for (SidebarValueGroup& group : rebuild.value_groups) {
        if (group_changed(rebuild, group))
            groups.UpdateValueRows(rebuild, group);
    }

    MembershipPass(*this, rebuild).run();

    if (rebuild.changes.changed(kDateChanged))
        groups.RemoveEmptyDateRows(rebuild);
    // From the value rows' removal on, only rows hidden by the later steps
    // move the selection to the library row.
    rebuild.selection_lost = false;
    for (SidebarValueGroup& group : rebuild.value_groups) {
        if (group_changed(rebuild, group))
            groups.RemoveEmptyValueRows(rebuild, group);
    }
    show_problem_rows(list, rebuild);
    show_recent_import_rows(list, rebuild);

    list.reload();
    list.update();
    UpdateScrollBar();

    if (Variables::state().SelectNewCategory && rebuild.last_new_row >= 0) {
        const std::int32_t row = rebuild.last_new_row;
        if (expand_with_ancestors(row) && Variables::state().MovieData[static_cast<std::size_t>(row)]->visible) {
            Variables::state().SelectedMovies.clear();
            list.setListIndex(row);
        } else {
            rebuild.selection_lost = true;
        }
    }
    if (rebuild.selection_lost)
        list.setListIndex(0);
}

}
