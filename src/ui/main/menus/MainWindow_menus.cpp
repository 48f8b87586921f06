#include "ui/main/MainWindow.h"

#include "ui/toolkit/menus/CarbonMenuItem.h"

namespace movarn::ui {

// Menus and contextual menus: the handlers of the controls that belong to it.

void MainWindow::MenuBar1_EnableMenuItems(bool /*keyMatching*/)
{
    // FIXME: later
}

void MainWindow::MenuBar1_Action(const std::shared_ptr<ui::CarbonMenuItem>& /*item*/)
{
    // FIXME: later
}

}
