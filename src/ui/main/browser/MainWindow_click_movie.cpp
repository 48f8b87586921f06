#include "ui/main/MainWindow.h"

#include "framework/gui/Desktop.h"
#include "framework/runtime/Thread.h"
#include "model/ModelState.h"

#include <algorithm>
#include <numeric>

// The selection rules of one click in the browser.

namespace movarn::ui {

namespace {

// Every position from first to last, in ascending order.
std::vector<std::int32_t> run_of(std::int32_t first, std::int32_t last)
{
    std::vector<std::int32_t> run(static_cast<std::size_t>(last - first + 1));
    std::iota(run.begin(), run.end(), first);
    return run;
}

}

void MainWindow::ClickMovie(std::int32_t position)
{
    auto& press = state.selection;
    auto& selected = Variables::state().SelectedMovies;
    const auto videos = static_cast<std::int32_t>(state.search.SearchNames.size());
    const bool shift = fw::Keyboard::AsyncShiftKey();
    const bool command = fw::Keyboard::AsyncCommandKey();
    press.ClickedMovie = -1;

    if (position <= 0 || position > videos) {
        if (!shift && !command) {
            selected.clear();
            if (press.SelectedBoxMovies.empty())
                UpdateMoviesInfo();
        }
        return;
    }
    if (selected.empty()) {
        selected = { position };
    } else if (shift) {
        const auto [lo, hi] = std::minmax_element(selected.begin(), selected.end());
        selected = position < *lo ? run_of(position, *hi) : run_of(*lo, position);
    } else if (command) {
        if (MovieSelected(position)) {
            if (press.DoubleClick)
                return UpdateMoviesInfo();
            selected.erase(std::find(selected.begin(), selected.end(), position));
            press.AllowDrag = false;
        } else {
            selected.push_back(position);
        }
    } else if (selected.size() != 1 && MovieSelected(position)) {
        // Kept until the release: a drag carries the whole selection.
        press.ClickedMovie = position;
        return;
    } else {
        selected = { position };
    }
    UpdateMoviesInfo();
}

bool MainWindow::MovieSelected(std::int32_t position) const
{
    const auto& selected = Variables::state().SelectedMovies;
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        fw::yield();
        if (*it == position)
            return true;
    }
    return false;
}

}
