#pragma once

#include "MainWindowTest.h"

#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/SidebarRows.h"
#include "model/SmartDataClass.h"
#include "store/library_store/FixedRows.h"
#include "store/library_store/NewLibraryRows.h"
#include "ui/main/sidebar/MainSidebar.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace movarn::test {

// A main window over a library made as the library store makes one: the
// library row, the fixed rows (Authors, Albums, Genres, Tags, Updates with
// ten recent-import rows, Duplicates, Missing, Other) and the Trash. Tests
// add videos, then make the fixed rows, then add their own rows.
class RebuildTest : public MainWindowTest {
protected:
    using Numbers = std::vector<std::int32_t>;

    RebuildTest()
    {
        made();
        store::start_empty_library();
    }

    // The fixed rows, made (and filled) by the library store.
    static void make_fixed_rows() { store::make_missing_fixed_rows(false); }

    static std::vector<std::shared_ptr<model::MovieDatabase>>& rows() { return Variables::state().MovieData; }
    static model::MovieDatabase& row(std::int32_t position) { return *rows().at(static_cast<std::size_t>(position)); }
    static model::MovieDatabase& library() { return row(0); }

    // Appends a video to the library row; answers it.
    static model::MovieObject& add_video(const std::string& name)
    {
        auto movie = std::make_shared<model::MovieObject>();
        movie->display_name = name;
        movie->name = name;
        library().itemMovs.push_back(movie);
        library().itemNums.push_back(static_cast<std::int32_t>(library().itemMovs.size()) - 1);
        return *movie;
    }
    static void add_videos(int count)
    {
        for (int i = 0; i < count; ++i)
            add_video("v" + std::to_string(i));
    }

    // Inserts a user row before the Trash; answers its position. The
    // parent is a position (-1 for the top level).
    static std::int32_t add_row(std::int32_t type, const Numbers& videos, std::int32_t parent = -1)
    {
        auto added = std::make_shared<model::MovieDatabase>(false);
        added->type = type;
        added->id = Variables::GetNewPlaylistID();
        added->itemNums = videos;
        added->parent = parent + 1;
        const auto position = static_cast<std::int32_t>(rows().size()) - 1;
        rows().insert(rows().begin() + position, added);
        return position;
    }

    // A live smart row with its rules on, matching all or any of the rules.
    static std::int32_t add_smart_row(const std::vector<model::SmartDataClass>& rules, const Numbers& videos = {},
        bool any = false)
    {
        const std::int32_t position = add_row(2, videos);
        model::MovieDatabase& smart = row(position);
        smart.smartClass = rules;
        smart.smartAny = any ? 1 : 2;
        smart.smart_enable_rules = true;
        smart.smart_live_update = true;
        return position;
    }

    static model::SmartDataClass rule(std::int32_t act, std::int32_t crit, double num)
    {
        model::SmartDataClass made;
        made.act = act;
        made.crit = crit;
        made.num = num;
        return made;
    }
    static constexpr std::int32_t kIs = 3;
    static constexpr std::int32_t kMemberOf = 212;
    static constexpr std::int32_t kRating = 6;

    void rebuild(const Numbers& videos, const Numbers& codes, std::int32_t smart_row = -1)
    {
        window->UpdateSidebar(videos, codes, smart_row);
    }
    void full_rebuild() { rebuild(library().itemNums, { -1 }); }

    [[nodiscard]] ui::MainSidebar& list() const { return window->control_as<ui::MainSidebar>("ListBox1"); }
};

}
