#include "ui/main/adding/MainWindowDialogs.h"

#include "ui/main/MainWindow.h"

namespace movarn::ui {

void MainWindowDialogs::ImportNewMovie()
{
    m_window.ImportNewMovie();
}

void MainWindowDialogs::find_files(bool update_scan)
{
    m_window.find_files(update_scan);
}

bool MainWindowDialogs::MenuUpdateLibrary()
{
    return m_window.MenuUpdateLibrary();
}

}
