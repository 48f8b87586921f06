#include "ui/main/MainWindow.h"

#include "model/ModelState.h"

#include <algorithm>

namespace movarn::ui {

// FIXME: later: the browser's selection rules, the thumbnail files and the
// format names bring their own forms of these; until then the list asks
// them through these plain answers.

bool MainWindow::MovieSelected(std::int32_t position) const
{
    const auto& selection = Variables::state().SelectedMovies;
    return std::find(selection.begin(), selection.end(), position) != selection.end();
}

void MainWindow::LoadPreview(const std::string& /*kind*/, std::int32_t /*index*/)
{
}

std::string MainWindow::GetFileTypeName(std::int32_t /*type*/, bool /*long_form*/) const
{
    return {};
}

}
