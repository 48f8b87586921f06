#pragma once

#include "ui/dialogs/MainWindowServices.h"

namespace movarn::ui {

class MainWindow;

// What the message window's buttons ask of the main window, answered by
// the window; it installs this while it exists.
class MainWindowDialogs final : public dialogs::MainWindowServices {
public:
    explicit MainWindowDialogs(MainWindow& window) : m_window(window) { }

    void ImportNewMovie() override;
    void find_files(bool update_scan) override;
    bool MenuUpdateLibrary() override;

private:
    MainWindow& m_window;
};

}
