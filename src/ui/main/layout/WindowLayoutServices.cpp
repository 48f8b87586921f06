#include "ui/main/layout/WindowLayoutServices.h"

#include "ui/main/MainWindow.h"

namespace movarn::ui {

void WindowLayoutServices::ClearDrawPictures()
{
    m_window.ClearDrawPictures();
}

}
