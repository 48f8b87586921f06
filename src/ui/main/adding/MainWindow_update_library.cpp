#include "ui/main/MainWindow.h"

namespace movarn::ui {

// The update-library button.

void MainWindow::UpdateLibraryCanvas_Action()
{
    // FIXME: later
}

}
