#include "ui/main/MainWindow.h"

#include "model/ModelState.h"

#include <algorithm>

namespace movarn::ui {

// FIXME: later: the browser's selection rules bring their own form of
// this; until then the list asks it through this plain answer.

bool MainWindow::MovieSelected(std::int32_t position) const
{
    const auto& selection = Variables::state().SelectedMovies;
    return std::find(selection.begin(), selection.end(), position) != selection.end();
}

}
