#include "ui/main/MainWindow.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "model/ModelState.h"

#include <algorithm>

// Interim bodies of what the thumbnail grid calls of the browser's other
// parts, until those parts come: no thumbnail file is read, no format has
// a name, and the selection frame's pieces and the selection test are the
// plainest forms.
namespace movarn::ui {

void MainWindow::LoadPreview(std::string_view /*kind*/, std::int32_t /*index*/) { }

bool MainWindow::MovieSelected(std::int32_t position) const
{
    const auto& selected = Variables::state().SelectedMovies;
    return std::find(selected.rbegin(), selected.rend(), position) != selected.rend();
}

void MainWindow::update_gallery_selectors(fw::Color colour)
{
    auto& p = state.pictures;
    for (fw::Picture* piece : { &p.gallery_selector_top_left_fill, &p.gallery_selector_top_right_fill,
             &p.gallery_selector_top_left, &p.gallery_selector_top_right, &p.gallery_selector_bottom_left,
             &p.gallery_selector_bottom_right }) {
        if (!*piece)
            continue;
        piece->Graphics().SetForeColor(colour);
        piece->Graphics().FillRect(0, 0, piece->Width(), piece->Height());
    }
}

std::string MainWindow::GetFileTypeName(std::int32_t /*formatCode*/, bool /*longForm*/)
{
    return {};
}

}
