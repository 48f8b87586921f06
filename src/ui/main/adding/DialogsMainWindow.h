#pragma once

#include "ui/dialogs/MainWindowServices.h"

namespace movarn::ui {

class MainWindow;

// What the message window's buttons ask of the main window, answered by it.
class DialogsMainWindow final : public dialogs::MainWindowServices {
public:
    explicit DialogsMainWindow(MainWindow& window) : m_window(window) { }

    void ImportNewMovie() override;

private:
    MainWindow& m_window;
};

}
