#pragma once

#include "ui/main/layout/MainLayoutServices.h"

namespace movarn::ui {

class MainWindow;

// What the layout passes and the activation ask of the window's areas,
// answered by the window they belong to as each area comes: so far the
// browser's cached pictures. The rest keep the interface's answers.
class WindowLayoutServices final : public MainLayoutServices {
public:
    explicit WindowLayoutServices(MainWindow& window)
        : m_window(window)
    {
    }

    void ClearDrawPictures() override;

private:
    MainWindow& m_window;
};

}
