#include "ui/main/adding/DialogsMainWindow.h"

#include "ui/main/MainWindow.h"

namespace movarn::ui {

void DialogsMainWindow::ImportNewMovie()
{
    m_window.ImportNewMovie();
}

}
