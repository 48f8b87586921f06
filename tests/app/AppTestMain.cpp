#include "app/App.h"
#include "support/gui/FakeDesktop.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

// The main of the application's tests: the program's own application object
// lives for the whole run, in place of the framework's, on Qt's offscreen
// platform and the fake desktop.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    movarn::app::App app(argc, argv);
    const fw::ScopedOverride desktop(fw::desktop_in_use, movarn::test::gui_test_desktop());
    return RUN_ALL_TESTS();
}
