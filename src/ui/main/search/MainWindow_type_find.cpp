#include "ui/main/MainWindow.h"

#include "framework/runtime/Timer.h"
#include "framework/time/Clock.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/SidebarRows.h"
#include "ui/main/search/TypeFind.h"

#include <algorithm>
#include <cctype>

namespace movarn::ui {

namespace {

// The lookup waits for this pause after the last typed key.
constexpr double kTypingPause = 0.3;

// The file names of the shown videos; empty for a number that names none.
std::vector<std::string> shown_names(const std::vector<std::int32_t>& shown)
{
    const auto& rows = Variables::state().MovieData;
    const std::int32_t holder_index = Variables::GetCorrectIndex();
    const model::MovieDatabase* holder = holder_index >= 0 && static_cast<std::size_t>(holder_index) < rows.size()
        ? rows[static_cast<std::size_t>(holder_index)].get()
        : nullptr;
    std::vector<std::string> names;
    names.reserve(shown.size());
    for (const std::int32_t number : shown) {
        const bool known = holder && number >= 0 && static_cast<std::size_t>(number) < holder->itemMovs.size()
            && holder->itemMovs[static_cast<std::size_t>(number)];
        names.push_back(known ? holder->itemMovs[static_cast<std::size_t>(number)]->name : std::string());
    }
    return names;
}

}

void MainWindow::TypeFind()
{
    std::string& typed = state.selection.FastSearch;
    const auto first_text = std::find_if(typed.begin(), typed.end(),
        [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
    typed.erase(typed.begin(), first_text);
    if (!typed.empty()) {
        const std::vector<std::int32_t>& shown = state.search.SearchNames;
        std::vector<std::int32_t>& selection = Variables::state().SelectedMovies;
        // A selection entry outside the shown list is left out.
        std::vector<bool> selected(shown.size(), false);
        for (const std::int32_t position : selection) {
            if (position >= 1 && static_cast<std::size_t>(position) <= shown.size())
                selected[static_cast<std::size_t>(position) - 1] = true;
        }
        if (const auto found = type_find_position(shown_names(shown), selected, typed)) {
            selection = { static_cast<std::int32_t>(*found) + 1 };
            UpdateMoviesInfo();
            TestScrollMovie(true);
        }
    }
    member_as<fw::Timer>("TypeFindTimer").SetMode(fw::TimerMode::Off);
}

void MainWindow::TypeFindTimer_Action()
{
    if (fw::Microseconds() / 1'000'000 - state.selection.LastKey >= kTypingPause)
        TypeFind();
}

}
